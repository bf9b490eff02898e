// The model list of the selection screen: which rows, fan speeds and unit
// counts deliver the required air, as ordered entries that keep their choice
// beside their text.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/power_supply.h"
#include "selection/selection_compute.h"

namespace vs {
namespace {

// The highest required air volume (m3/h) at which the "Low" and "Speed 3"
// steps of type "0" rows are offered whatever their air volume.
constexpr double kSmallAirflow = 54;
constexpr double kMaxSurplus = 1.2;  // an entry may deliver up to 120 % of the requirement
constexpr int kNoFanSpeedKey = 99;   // rows without fan speed sort last

struct Entry {
  int sortCount;  // unit count, or kNoFanSpeedKey
  int number;     // running number: catalogue order within a count
  ModelListItem item;
};

std::string EntryText(const ModelRecord& record, int count) {
  std::string s;
  s.reserve(record.ModelName.size() + record.FanSpeedName.size() + 14);
  s += record.ModelName;
  s += " x";
  s += count < 10 ? ' ' : static_cast<char>('0' + count / 10);
  s += static_cast<char>('0' + count % 10);
  s += "unit , \"";
  s += record.FanSpeedName;
  s += '"';
  return s;
}

void AddEntry(std::vector<Entry>& entries, const ModelRecord& record, int count, int number) {
  ModelListItem item{EntryText(record, count),
                     {record.ModelName, static_cast<std::int16_t>(count), record.FanSpeedName}};
  entries.push_back({record.FanSpeedCode.empty() ? kNoFanSpeedKey : count, number, std::move(item)});
}

// Units of a type "2" row: the air above its threshold in steps of its
// free-blowing air volume. nullopt when the curve cannot count them.
std::optional<int> TypeTwoUnits(const ModelRecord& record, double required) {
  const double c0 = record.AirVolumeCurve[4];
  if (c0 == 0) return std::nullopt;
  const double units = Fix((required - record.AirVolumeThreshold) / c0 + 0.9999);
  // A threshold above the requirement would give no unit at all.
  return units < 1 ? 1 : (units > kMaxEntryUnits ? kMaxEntryUnits + 1 : static_cast<int>(units));
}

}  // namespace

std::vector<ModelListItem> BuildModelList(const SelectionContext& ctx, const OperatingPoint& point) {
  const std::string_view totalText = Trim(point.totalSupplyAir);
  if (totalText.empty()) return {};
  const UnitSettings& units = ctx.units;
  const char sep = ctx.decimalSeparator;
  const ProductCatalogue& catalogue = ctx.catalogue;

  const double typedTotal = ToNumber(totalText, sep);
  const double required = AirflowToInternal(units, typedTotal);
  const SupplyMatch servesSupply(ctx.state.CurrentFrequency, ctx.state.CurrentVoltage);
  // The same pressure serves the curve and the type "1" limit.
  const double pressure = CurvePressure(point, AirSide::Supply, NotApplicablePressure::Stored, units, sep);
  const long long kLimit = static_cast<long long>(catalogue.size());

  std::vector<Entry> entries;
  int number = 0;
  int typeOneEntries = 0;
  double bestSurplus = 9999;
  const ModelRecord* best = nullptr;
  int bestCount = 0;

  for (const ModelRecord& record : catalogue) {
    if (!record.Candidate) continue;
    if (!servesSupply(record)) continue;

    const double v =
        AirflowToInternal(units, AirVolumeAtPressure(record, pressure, typedTotal, VolumeRounding::Whole, units));
    const double typeNumber = ToNumber(record.TypeCode, sep);
    const bool typeZero = record.TypeCode == "0";
    const bool typeOne = record.TypeCode == "1";
    const bool typeTwo = record.TypeCode == "2";

    bool smallAirflow = false;
    if (required <= kSmallAirflow && typeNumber == 0 &&
        (record.FanSpeedCode == "2" || record.FanSpeedCode == "12")) {
      // One unit: the count read back from the entry multiplies the air volume.
      smallAirflow = true;
      AddEntry(entries, record, 1, ++number);
    }
    if (typeNumber == 1 && pressure > record.MaxStaticPressure) continue;
    if (v <= record.AirVolumeThreshold) continue;

    // Counts below the first k with k * v >= required change nothing, so the
    // search starts there rather than at 1.
    long long k = 1;
    if (required > 0) {
      if (!(v > 0)) continue;
      const double estimate = std::ceil(required / v);
      if (!(estimate <= static_cast<double>(kLimit))) continue;
      k = std::max(1LL, static_cast<long long>(estimate));
      while (k > 1 && static_cast<double>(k - 1) * v >= required) --k;
      while (static_cast<double>(k) * v < required) ++k;
    }
    for (; k <= kLimit; ++k) {
      const double delivered = static_cast<double>(k) * v;
      if (required <= delivered && delivered <= kMaxSurplus * required) {
        if (!smallAirflow && !(typeZero && k > 2)) {
          std::optional<int> count = static_cast<int>(std::min<long long>(k, kMaxEntryUnits + 1));
          if (typeTwo) count = TypeTwoUnits(record, required);
          // Counts the entry text cannot carry are not offered.
          if (count && *count <= kMaxEntryUnits) {
            AddEntry(entries, record, *count, ++number);
            if (typeOne) ++typeOneEntries;
          }
          break;
        }
      } else if (typeOne && delivered >= required && delivered - required < bestSurplus) {
        bestSurplus = delivered - required;
        best = &record;
        bestCount = static_cast<int>(std::min<long long>(k, kMaxEntryUnits + 1));
      }
      if (required < delivered) break;
    }
  }
  if (typeOneEntries == 0 && best && bestCount <= kMaxEntryUnits) AddEntry(entries, *best, bestCount, ++number);

  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.sortCount != b.sortCount ? a.sortCount < b.sortCount : a.number < b.number;
  });
  std::vector<ModelListItem> items;
  items.reserve(entries.size());
  for (Entry& e : entries) items.push_back(std::move(e.item));
  return items;
}

void ChooseModelListEntry(SelectionState& state, const ModelListChoice& choice) {
  state.SelectedModel = choice.model;
  state.SelectedFanSpeed = choice.fanSpeedName;
  state.UnitCount = choice.unitCount;
}

}  // namespace vs
