/*
 * Groups catalogue rows into specification sheets and measures their fan curves. GroupSheets finds
 * each row's sheet by model name and frequency text, and its supply by voltage, with linear
 * searches. New entries are appended, so both keep the order of first appearance. The stored row
 * pointers point into the catalogue passed in, which must outlive the groups.
 */
#include "sheet_groups.h"

#include <algorithm>

#include "core/units.h"
#include "selection/model_performance.h"

namespace docs {

std::vector<SheetGroup> GroupSheets(const vs::ProductCatalogue& catalogue) {
  std::vector<SheetGroup> groups;
  for (const vs::ModelRecord& row : catalogue) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const SheetGroup& g) {
      return g.model == row.ModelName && g.frequency == row.Frequency;
    });
    if (group == groups.end()) group = groups.insert(groups.end(), SheetGroup{row.ModelName, row.Frequency, {}});
    auto supply = std::find_if(group->supplies.begin(), group->supplies.end(),
                               [&](const SheetSupply& s) { return s.voltage == row.Voltage; });
    if (supply == group->supplies.end())
      supply = group->supplies.insert(group->supplies.end(), SheetSupply{row.Voltage, {}});
    supply->rows.push_back(&row);
  }
  return groups;
}

double CurveAirVolume(const vs::ModelRecord& row, double pressurePa) {
  return vs::AirVolumeAtPressure(row, pressurePa, 0, vs::VolumeRounding::Exact, vs::UnitSettings{});
}

std::optional<double> ShutOffPressure(const vs::ModelRecord& row) {
  constexpr double kHighest = 5000;  // Pa; no ventilator of the range comes near
  if (row.FanSpeedCode.empty()) return std::nullopt;
  // A curve that delivers nothing even at 0 Pa shuts off at 0.
  if (CurveAirVolume(row, 0) <= 0) return 0.0;
  double low = 0;
  double high = -1;
  // Whole pascals are scanned for the first one that gives no air. Bisection then narrows the gap
  // between the last pascal that delivered and that one until the two are within 0.05. For
  // example, a curve ending at 312.4 Pa stops the scan at 313 and ends just above 312.4.
  for (double p = 1; p <= kHighest; p += 1) {
    if (CurveAirVolume(row, p) <= 0) {
      high = p;
      break;
    }
    low = p;
  }
  if (high < 0) return std::nullopt;
  while (high - low > 0.05) {
    const double mid = (low + high) / 2;
    (CurveAirVolume(row, mid) <= 0 ? high : low) = mid;
  }
  return high;
}

}  // namespace docs
