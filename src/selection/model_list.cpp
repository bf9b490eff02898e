// The model list of the selection screen: which rows, fan speeds and unit
// counts deliver the required air, as ordered entries that keep their choice
// beside their text.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue_keys.h"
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

// The entry text "<model> x<nn>unit , \"<fan speed>\"", written over `s`
// so that its storage is reused.
void WriteEntryText(std::string& s, const ModelRecord& record, int count) {
  s.clear();
  s += record.ModelName;
  s += " x";
  s += count < 10 ? ' ' : static_cast<char>('0' + count / 10);
  s += static_cast<char>('0' + count % 10);
  s += "unit , \"";
  s += record.FanSpeedName;
  s += '"';
}

void WriteEntry(ModelListItem& item, const ModelRecord& record, int count) {
  WriteEntryText(item.text, record, count);
  item.choice.model.assign(record.ModelName);
  item.choice.unitCount = static_cast<std::int16_t>(count);
  item.choice.fanSpeedName.assign(record.FanSpeedName);
}

void AddFind(std::vector<ModelListFind>& finds, const ModelRecord& record, std::size_t row, int count,
             int number) {
  finds.push_back({record.FanSpeedCode.empty() ? kNoFanSpeedKey : count, number, static_cast<std::uint32_t>(row),
                   static_cast<std::int16_t>(count)});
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

// The scan: every row that lists, in catalogue order, numbered as it comes.
// The rows' derived keys stand in for their texts (type code, frequency).
void FindEntries(const SelectionContext& ctx, double typedTotal, double pressure, std::vector<ModelListFind>& finds) {
  const UnitSettings& units = ctx.units;
  const char sep = ctx.decimalSeparator;
  const ProductCatalogue& catalogue = ctx.catalogue;
  const double required = AirflowToInternal(units, typedTotal);
  const SupplyKeyMatch servesSupply(ctx.state.CurrentFrequency, ctx.state.CurrentVoltage);
  const long long kLimit = static_cast<long long>(catalogue.size());

  int number = 0;
  int typeOneEntries = 0;
  double bestSurplus = 9999;
  std::size_t best = catalogue.size();
  int bestCount = 0;

  for (std::size_t row = 0; row < catalogue.size(); ++row) {
    const ModelRecord& record = catalogue[row];
    if (!record.Candidate) continue;
    if (!servesSupply(record)) continue;

    const double v =
        AirflowToInternal(units, AirVolumeAtPressure(record, pressure, typedTotal, VolumeRounding::Whole, units));
    const double typeNumber = RowTypeNumber(record, sep);
    const bool typeZero = record.Type == RowType::Zero;
    const bool typeOne = record.Type == RowType::One;
    const bool typeTwo = record.Type == RowType::Two;

    bool smallAirflow = false;
    if (required <= kSmallAirflow && typeNumber == 0 &&
        (record.FanSpeedCode == "2" || record.FanSpeedCode == "12")) {
      // One unit: the count read back from the entry multiplies the air volume.
      smallAirflow = true;
      AddFind(finds, record, row, 1, ++number);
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
            AddFind(finds, record, row, *count, ++number);
            if (typeOne) ++typeOneEntries;
          }
          break;
        }
      } else if (typeOne && delivered >= required && delivered - required < bestSurplus) {
        bestSurplus = delivered - required;
        best = row;
        bestCount = static_cast<int>(std::min<long long>(k, kMaxEntryUnits + 1));
      }
      if (required < delivered) break;
    }
  }
  if (typeOneEntries == 0 && best < catalogue.size() && bestCount <= kMaxEntryUnits)
    AddFind(finds, catalogue[best], best, bestCount, ++number);
}

}  // namespace

void BuildModelList(const SelectionContext& ctx, const OperatingPoint& point, ModelListBuffer& buffer,
                    std::vector<ModelListItem>& items) {
  std::vector<ModelListFind>& finds = buffer.finds;
  finds.clear();
  const std::string_view totalText = Trim(point.totalSupplyAir);
  if (!totalText.empty()) {
    const double typedTotal = ToNumber(totalText, ctx.decimalSeparator);
    // The same pressure serves the curve and the type "1" limit.
    const double pressure =
        CurvePressure(point, AirSide::Supply, NotApplicablePressure::Stored, ctx.units, ctx.decimalSeparator);
    FindEntries(ctx, typedTotal, pressure, finds);
    std::sort(finds.begin(), finds.end(), [](const ModelListFind& a, const ModelListFind& b) {
      return a.sortCount != b.sortCount ? a.sortCount < b.sortCount : a.number < b.number;
    });
  }
  // Only the entries listed get texts, written into the storage they had.
  items.resize(finds.size());
  for (std::size_t i = 0; i < finds.size(); ++i) WriteEntry(items[i], ctx.catalogue[finds[i].row], finds[i].count);
}

std::vector<ModelListItem> BuildModelList(const SelectionContext& ctx, const OperatingPoint& point) {
  ModelListBuffer buffer;
  std::vector<ModelListItem> items;
  BuildModelList(ctx, point, buffer, items);
  return items;
}

void ChooseModelListEntry(SelectionState& state, const ModelListChoice& choice) {
  state.SelectedModel = choice.model;
  state.SelectedFanSpeed = choice.fanSpeedName;
  state.UnitCount = choice.unitCount;
}

}  // namespace vs
