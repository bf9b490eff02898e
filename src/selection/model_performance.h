// The performance of one catalogue row at an operating point (air volume,
// exchange efficiencies), heater power and rise, the exhaust saturation limit,
// the candidate filter and the power-supply lookups. Used by the selection
// computation, the selection and preference screens and the calculation screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/units.h"
#include "selection/selection_context.h"

namespace vs {

// The screen values the air-volume curve is evaluated at, as the screen holds
// them (display units, user's number format).
struct OperatingPoint {
  std::string totalSupplyAir;        // display airflow unit
  std::string supplyPressure;        // display pressure unit, "N/A" or empty
  double storedSupplyPressure = 0;   // display pressure unit; kept while the field shows "N/A"
  std::string extractPressure;       // display pressure unit
};

inline constexpr std::string_view kNotApplicable = "N/A";

// 1 when the fan-speed class is checked: 0 "Ex. High(1)", 1 "High(2)",
// 2 "Low(3)", 3 "Ex. Low(4)(5)".
using FanSpeedChecks = std::array<std::int16_t, 4>;
// The fan-speed codes of each checked class ("0,10", "1,11", "2,12",
// "3,13,14"); empty for an unchecked class.
using FanSpeedGroups = std::array<std::string, 4>;

enum class AirSide {
  Supply,   // "SA": the supply static pressure
  Exhaust,  // "EA": the extract static pressure
};

// What a supply pressure field showing "N/A" stands for on the curve.
enum class NotApplicablePressure {
  Zero,    // the selected row is rated without external static pressure
  Stored,  // the number the field showed before it said "N/A"
};

// Whether an air volume is whole-rounded.
enum class VolumeRounding { Exact, Whole };

// The pressure in Pa the curve of `side` is evaluated at. An empty supply
// pressure text gives 0 on both sides; "N/A" is read as `notApplicable` says.
double CurvePressure(const OperatingPoint& point, AirSide side, NotApplicablePressure notApplicable,
                     const UnitSettings& units, char sep);

// The air volume of one unit of `record` in the display airflow unit at
// `pressurePa` (see CurvePressure); `typedTotal` is the total supply air as
// typed, delivered by rows without fan-speed code.
double AirVolumeAtPressure(const ModelRecord& record, double pressurePa, double typedTotal, VolumeRounding rounding,
                           const UnitSettings& units);

// The air volume of one unit of `record` in the display airflow unit. A row
// without fan-speed code delivers the typed total supply air, unrounded.
// Negative curve values give 0.
double RealAirVolume(const ModelRecord& record, const OperatingPoint& point, AirSide side, VolumeRounding rounding,
                     NotApplicablePressure notApplicable, const UnitSettings& units, char sep);
inline double RealAirVolume(const SelectionContext& ctx, const ModelRecord& record, const OperatingPoint& point,
                            AirSide side, VolumeRounding rounding, NotApplicablePressure notApplicable) {
  return RealAirVolume(record, point, side, rounding, notApplicable, ctx.units, ctx.decimalSeparator);
}

// The four efficiency curves of a catalogue row.
enum class EfficiencyCurve {
  HeatingTemperature,  // "Temp"
  CoolingTemperature,  // "TempC"
  HeatingEnthalpy,     // "EnthH"
  CoolingEnthalpy,     // "EnthC"
};

// Efficiency in % of `record` at q m3/h per unit on `curve`.
double ExchangeEfficiency(EfficiencyCurve curve, const ModelRecord& record, double q);

// The first row matching the current selection and power supply, or nullopt.
std::optional<std::size_t> FindSelectedRecord(const ProductCatalogue& catalogue, const SelectionState& state);

// The air volume of the current selection, all units together, in m3/h; 0
// when no row matches.
double SelectedAirVolume(const SelectionContext& ctx, const OperatingPoint& point);

// Watts, unrounded, that warm `airVolumeM3h` of air by `riseK` kelvins (air
// density 1.2 kg/m3, specific heat 0.24 kcal/(kg K), 860 kcal per kWh).
double HeatingWatts(double airVolumeM3h, double riseK);

// Whole watts that warm the selected air volume from `startC` to `reachedC`
// (°C); 0 when it would not warm.
double HeaterPower(const SelectionContext& ctx, const OperatingPoint& point, double reachedC, double startC);

// Whole kelvins that `powerW` raises the selected air volume; 0 without one.
double HeaterTemperatureRise(const SelectionContext& ctx, const OperatingPoint& point, double powerW);

// The lowest pre-heated outdoor temperature (°C, from -10 in steps of 0.1) at
// which the exhaust air stays at or below 100 % RH, using the efficiencies and
// air states of the last computation. The search stops at this bound:
inline constexpr double kSaturationSearchBound = 50.0;  // °C
double ExhaustSaturationLimit(const SelectionState& state);

// The group texts of the checked classes.
FanSpeedGroups BuildFanSpeedGroups(const FanSpeedChecks& checks);

// Rebuilds `groups` from `checks` and every row's Candidate mark from the
// model-list marks. Rows without fan-speed code are always candidates.
void ApplyModelFilters(const SelectionContext& ctx, const FanSpeedChecks& checks, FanSpeedGroups& groups);

// Voltage and frequency texts of the power supply at the 0-based position of
// a screen's choice; empty for -1 (no choice) or a position past the end.
std::string PowerSupplyVoltage(const PowerSupplyList& supplies, int position);
std::string PowerSupplyFrequency(const PowerSupplyList& supplies, int position);

// A °C value in the display temperature unit (for the calculation report).
double DisplayTemperature(const UnitSettings& units, double celsius);

}  // namespace vs
