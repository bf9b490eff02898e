// Air volume and efficiencies of a catalogue row, heater power and rise, the
// exhaust saturation limit and the power-supply lookups.
#include "selection/model_performance.h"

#include "core/numbers.h"
#include "core/power_supply.h"
#include "core/psychrometrics.h"

namespace vs {
namespace {

// Air density 1.2 kg/m3 times specific heat 0.24 kcal/(kg K), per 860 kcal/kWh.
constexpr double kSpecificHeat = 0.24;
constexpr double kKcalPerKWh = 860;

}  // namespace

double CurvePressure(const OperatingPoint& point, AirSide side, NotApplicablePressure notApplicable,
                     const UnitSettings& units, char sep) {
  std::string_view supply = Trim(point.supplyPressure);
  if (supply.empty()) return 0;
  double p = 0;
  if (side == AirSide::Supply) {
    if (supply == kNotApplicable)
      p = notApplicable == NotApplicablePressure::Stored ? point.storedSupplyPressure : 0;
    else
      p = ToNumber(supply, sep);
  } else {
    p = ToNumber(point.extractPressure, sep);
  }
  return PressureToInternal(units, p);
}

namespace {

// A quartic in the pressure, highest power first; c[4] is the value at 0 Pa. For example, c = {0,
// 0, 0, -2, 500} at p = 50 gives 400.
double CurveValue(const std::array<double, 5>& c, double p) {
  return c[0] * p * p * p * p + c[1] * p * p * p + c[2] * p * p + c[3] * p + c[4];
}

}  // namespace

double AirVolumeAtPressure(const ModelRecord& record, double pressurePa, double typedTotal, VolumeRounding rounding,
                           const UnitSettings& units) {
  if (record.FanSpeedCode.empty()) return typedTotal;
  // The curve is evaluated in internal units, and only its result is converted to the display
  // airflow unit.
  double q = AirflowToDisplay(units, CurveValue(record.AirVolumeCurve, pressurePa));
  // The clamp comes before the rounding, so Fix(q + 0.5) always rounds a non-negative value half
  // up: 399.5 gives 400.
  if (q < 0) q = 0;
  return rounding == VolumeRounding::Whole ? Fix(q + 0.5) : q;
}

double RealAirVolume(const ModelRecord& record, const OperatingPoint& point, AirSide side, VolumeRounding rounding,
                     NotApplicablePressure notApplicable, const UnitSettings& units, char sep) {
  // A row without a fan-speed code ignores the pressure and the rounding and returns the typed
  // total as parsed.
  if (record.FanSpeedCode.empty()) return ToNumber(point.totalSupplyAir, sep);
  return AirVolumeAtPressure(record, CurvePressure(point, side, notApplicable, units, sep), 0, rounding, units);
}

namespace {

const std::array<double, 4>& EfficiencyCoefficients(EfficiencyCurve curve, const ModelRecord& record) {
  // CoolingEnthalpy breaks out to the return below, as does any value outside the four named ones.
  switch (curve) {
    case EfficiencyCurve::HeatingTemperature: return record.TempEffHeat;
    case EfficiencyCurve::CoolingTemperature: return record.TempEffCool;
    case EfficiencyCurve::HeatingEnthalpy: return record.EnthEffHeat;
    case EfficiencyCurve::CoolingEnthalpy: break;
  }
  return record.EnthEffCool;
}

}  // namespace

double ExchangeEfficiency(EfficiencyCurve curve, const ModelRecord& record, double q) {
  const auto& c = EfficiencyCoefficients(curve, record);
  // A cubic in q, highest power first.
  return c[0] * q * q * q + c[1] * q * q + c[2] * q + c[3];
}

std::optional<std::size_t> FindSelectedRecord(const ProductCatalogue& catalogue, const SelectionState& state) {
  const SupplyKeyMatch servesSupply(state.CurrentFrequency, state.CurrentVoltage);
  const std::string_view model = Trim(state.SelectedModel);
  // Rows are scanned in catalogue order, so only the first match counts. The model text is
  // trimmed, but the fan-speed name must match exactly.
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const ModelRecord& r = catalogue[i];
    if (servesSupply(r) && r.ModelName == model && r.FanSpeedName == state.SelectedFanSpeed)
      return i;
  }
  return std::nullopt;
}

double SelectedAirVolume(const SelectionContext& ctx, const OperatingPoint& point) {
  auto r = FindSelectedRecord(ctx.catalogue, ctx.state);
  if (!r) return 0;
  const ModelRecord& record = ctx.catalogue[*r];
  double v = RealAirVolume(ctx, record, point, AirSide::Supply, VolumeRounding::Whole, NotApplicablePressure::Zero);
  // Only rows that are not type "2" are multiplied by the count. For example, 400 m3/h per unit
  // with UnitCount 3 gives 1200.
  if (record.Type != RowType::Two) v *= ctx.state.UnitCount;
  return AirflowToInternal(ctx.units, v);
}

double HeatingWatts(double airVolumeM3h, double riseK) {
  // For example, 1000 m3/h warmed by 10 K gives 1000 × 1.2 × 0.24 × 10 / 860 × 1000 ≈ 3348.8 W.
  return airVolumeM3h * kAirDensity * kSpecificHeat * riseK / kKcalPerKWh * 1000;
}

double HeaterPower(const SelectionContext& ctx, const OperatingPoint& point, double reachedC, double startC) {
  const double rise = reachedC - startC;
  // Written as !(rise > 0) so that a NaN rise also gives 0.
  if (!(rise > 0)) return 0;
  return Fix(HeatingWatts(SelectedAirVolume(ctx, point), rise) + 0.5);
}

double HeaterTemperatureRise(const SelectionContext& ctx, const OperatingPoint& point, double powerW) {
  const double v = SelectedAirVolume(ctx, point);
  if (v == 0) return 0;
  // This inverts HeatingWatts. For example, 3349 W on 1000 m3/h gives about 10.0005, and
  // Fix(10.5005) gives 10 K. The v == 0 guard keeps the division defined.
  return Fix(powerW / 1000 * kKcalPerKWh / (v * kAirDensity * kSpecificHeat) + 0.5);
}

double ExhaustSaturationLimit(const SelectionState& state) {
  const double tRA = state.RoomAir.t;
  const double hRA = state.RoomAir.h;
  const double x = state.PreheatedAir.x;
  const double etaT = state.TempEfficiency;
  const double etaH = state.EnthalpyEfficiency;
  // T grows by an accumulated 0.1 as it always did; the bound stops the
  // search where the exhaust can never fall to saturation (no efficiency).
  double t = -10;
  while (t <= kSaturationSearchBound) {
    const double h = AirEnthalpy(t, x);
    // Each step follows the exhaust formulas of the computation: the pre-heated humidity ratio
    // stays fixed and the exhaust temperature is rounded to tenths.
    const double tEA = RoundTenth(tRA - (tRA - t) * etaT / 100);
    const double hEA = hRA - (hRA - h) * etaH / 100;
    const double xEA = HumidityFromEnthalpy(tEA, hEA);
    // The first t whose exhaust is at or below 100 % RH is returned. Because the 0.1 steps
    // accumulate, t may differ slightly from an exact tenth.
    if (RelativeHumidity(tEA, xEA) <= 100) return t;
    t += 0.1;
  }
  return kSaturationSearchBound;
}

FanSpeedGroups BuildFanSpeedGroups(const FanSpeedChecks& checks) {
  static const char* const kGroups[4] = {"0,10", "1,11", "2,12", "3,13,14"};
  FanSpeedGroups groups;
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (checks[i] == 1) groups[i] = kGroups[i];
  return groups;
}

std::string PowerSupplyVoltage(const PowerSupplyList& supplies, int position) {
  // The negative test comes before the cast, so -1 cannot wrap to a large size_t.
  if (position < 0 || static_cast<std::size_t>(position) >= supplies.size()) return {};
  return supplies[static_cast<std::size_t>(position)].Voltage;
}

std::string PowerSupplyFrequency(const PowerSupplyList& supplies, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= supplies.size()) return {};
  return supplies[static_cast<std::size_t>(position)].Frequency;
}

double DisplayTemperature(const UnitSettings& units, double celsius) { return TemperatureToDisplay(units, celsius); }

}  // namespace vs
