// The economic engine's steps: reading the inputs, finding the catalogue row,
// the two seasons, savings and annual costs.
#include "economics/calculation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/numbers.h"
#include "core/power_supply.h"
#include "core/psychrometrics.h"
#include "selection/model_performance.h"

namespace vs {

namespace {

constexpr double kSecondsPerHour = 3600;

// Hours, days and months are whole numbers, halves to even; the screen keeps
// them small, anything beyond a 16-bit integer is held at its limit.
std::int16_t WholeCount(double v) {
  // A NaN is answered here; the clamp below passes it through unchanged.
  if (std::isnan(v)) return 0;
  // Clamping first keeps the result inside the 16-bit range before the cast: 40000 gives 32767,
  // 7.5 gives 8 and 6.5 gives 6.
  return static_cast<std::int16_t>(ToIntegerHalfEven(std::clamp(v, -32768.0, 32767.0)));
}

// Only the temperatures are converted from the display unit; humidities, cost and COP are taken as
// typed, and the time counts become whole numbers.
SeasonInput ReadSeason(const SeasonFields& f, const UnitSettings& units) {
  SeasonInput s;
  s.In_Temp = TemperatureToInternal(units, f.In_Temp);
  s.Out_Temp = TemperatureToInternal(units, f.Out_Temp);
  s.In_RH = f.In_RH;
  s.Out_RH = f.Out_RH;
  s.Hour_Day = WholeCount(f.Hour_Day);
  s.Day_Month = WholeCount(f.Day_Month);
  s.Month_Year = WholeCount(f.Month_Year);
  s.Energy_Cost = f.Energy_Cost;
  s.Cop = f.Cop;
  return s;
}

// The air volume q of one unit from the total of all units; a count of 0
// counts as one unit.
double PerUnit(double total, std::int16_t count) { return count != 0 ? total / count : total; }

// The found row's air volume per unit, or nothing when no row qualifies.
std::optional<double> FindRowAndAirVolume(CalculationState& st, CalculationInputs& in,
                                          const ProductCatalogue& catalogue, const UnitSettings& units,
                                          PowerSupplyTexts supply, const ModelRecord*& found) {
  // The first row that serves the supply with the trimmed model name and, for rows with curves,
  // the chosen fan speed decides the result.
  const SupplyMatch servesSupply(supply.Frequency, supply.Voltage);
  const std::string_view model = Trim(st.CalcModel);
  for (const ModelRecord& row : catalogue) {
    if (!servesSupply(row) || row.ModelName != model) continue;
    // Set before the fan-speed test, so when no fan speed matches it holds the frequency of the
    // last row of that model that serves the supply.
    st.CalcFrequencyText = row.Frequency;
    if (row.FanSpeedCode.empty()) {
      // No fan-speed curves: the air volume is typed, or taken over from the
      // selection screen the first time the field is found empty.
      st.CalcFanSpeed.clear();
      // Only a blank field is filled: the total is written in the user's decimal format and then
      // read back exactly as a typed value would be.
      if (Trim(in.AirVolumeText).empty()) in.AirVolumeText = PlainText(in.TotalSupplyAir, in.DecimalSeparator);
      st.CalcAirVolume = AirflowToInternal(units, ToNumber(in.AirVolumeText, in.DecimalSeparator));
      found = &row;
      // The typed volume is the total for all units: 1500 m3/h over 3 units gives q = 500.
      return PerUnit(st.CalcAirVolume, st.CalcUnits);
    }
    if (row.FanSpeedName == st.CalcFanSpeed) {
      // With curves, the per-unit volume comes from the fan curve at the static pressure, and the
      // total is q times the count; with 0 units the total is 0 while q keeps the curve value.
      double q = FanCurveAirVolume(row, st.CalcStaticPressure);
      st.CalcAirVolume = q * st.CalcUnits;
      found = &row;
      return st.CalcUnits != 0 ? st.CalcAirVolume / st.CalcUnits : q;
    }
  }
  return std::nullopt;
}

void TakeEfficienciesAndPrices(CalculationState& st, const ModelRecord& row, double q, const PriceTable& prices) {
  st.HeatingResult.TempEfficiency = ExchangeEfficiency(EfficiencyCurve::HeatingTemperature, row, q);
  st.CoolingResult.TempEfficiency = ExchangeEfficiency(EfficiencyCurve::CoolingTemperature, row, q);
  st.HeatingResult.EnthalpyEfficiency = ExchangeEfficiency(EfficiencyCurve::HeatingEnthalpy, row, q);
  st.CoolingResult.EnthalpyEfficiency = ExchangeEfficiency(EfficiencyCurve::CoolingEnthalpy, row, q);
  // The scan starts at index 1, so entry 0 never matches; the first entry with the model's name
  // wins, and without one the previous prices stay in the state.
  for (std::size_t k = 1; k < prices.size(); ++k) {
    const PriceEntry& e = prices[k];
    if (e.ModelName != row.ModelName) continue;
    st.PriceAerivo = Money::FromDoubleSaturated(e.AerivoPrice * st.CalcUnits);
    st.PriceSensible = Money::FromDoubleSaturated(e.SensiblePrice * st.CalcUnits);
    st.PriceConventional = Money::FromDoubleSaturated(e.ConventionalPrice * st.CalcUnits);
    break;
  }
}

// Energy cost per year of one case, given its heating and cooling supply
// enthalpies; 0 unless both COPs are non-zero.
Money AnnualCost(const CalculationState& st, double hH, double hC) {
  // Each case pays for the enthalpy still to be made up between its supply air and the indoor air,
  // over the total air volume of all units and each season's hours.
  const SeasonInput& sH = st.Inp_Heating;
  const SeasonInput& sC = st.Inp_Cooling;
  if (sH.Cop == 0 || sC.Cop == 0) return Money();
  const double V = st.CalcAirVolume;
  double loadH = LoadKw(st.HeatingResult.IndoorEnthalpy - hH, V);
  double loadC = LoadKw(hC - st.CoolingResult.IndoorEnthalpy, V);
  double cost = st.HeatingResult.OperatingHours * loadH * (sH.Energy_Cost / sH.Cop) +
                st.CoolingResult.OperatingHours * loadC * (sC.Energy_Cost / sC.Cop);
  return Money::FromDoubleSaturated(cost);
}

}  // namespace

// kJ/kg times kg/m3 times m3/h, divided by 3600 s, gives kW: dh 10 with V 3000 gives 10 × 1.2 ×
// 3000 / 3600 = 10 kW.
double LoadKw(double dh, double V) { return dh * kAirDensity * V / kSecondsPerHour; }

double FanCurveAirVolume(const ModelRecord& row, double p) {
  // Rows whose type code reads as 1 give no air beyond their maximum static pressure; otherwise a
  // quartic in p, with a negative result held at 0.
  if (LeadingNumber(row.TypeCode) == 1 && p > row.MaxStaticPressure) return 0;
  const auto& c = row.AirVolumeCurve;
  double q = c[0] * p * p * p * p + c[1] * p * p * p + c[2] * p * p + c[3] * p + c[4];
  return q < 0 ? 0 : q;
}

void ComputeSeason(const SeasonInput& s, SeasonResult& r, double V, Season season) {
  const double To = s.Out_Temp, Ti = s.In_Temp;
  // Humidities are rounded to a tenth of g/kg before the enthalpies, so those enthalpies follow
  // the rounded figures.
  const double xo = RoundTenth(1000 * HumidityRatio(To, s.Out_RH / 100));
  const double xi = RoundTenth(1000 * HumidityRatio(Ti, s.In_RH / 100));
  r.OutdoorEnthalpy = AirEnthalpy(To, xo);
  r.IndoorEnthalpy = AirEnthalpy(Ti, xi);
  const double ho = r.OutdoorEnthalpy, hi = r.IndoorEnthalpy;
  // The supply temperature moves from outdoor toward indoor by the efficiency: To 0, Ti 20 and 70
  // % give 0 + 20 × 0.7 = 14.0.
  r.SupplyTemp = RoundTenth(To - (To - Ti) * r.TempEfficiency / 100);
  r.SupplyEnthalpy = RoundTenth(ho - (ho - hi) * r.EnthalpyEfficiency / 100);
  const double xs = HumidityFromEnthalpy(r.SupplyTemp, r.SupplyEnthalpy);
  r.SupplyRH = RelativeHumidity(r.SupplyTemp, xs);
  // The sign keeps the recovered load positive when the supply lies between outdoor and indoor:
  // above outdoor in heating, below it in cooling.
  const double gain = season == Season::Heating ? r.SupplyEnthalpy - ho : ho - r.SupplyEnthalpy;
  r.RecoveredLoad = RoundTenth(LoadKw(gain, V));
  // Multiplied as doubles, so no integer product can overflow: 24 × 30 × 12 = 8640 hours.
  r.OperatingHours = static_cast<double>(s.Hour_Day) * s.Day_Month * s.Month_Year;
  // The sensible exchanger: the same temperature efficiency, outdoor humidity kept.
  const double ts = RoundTenth(To - (To - Ti) * r.TempEfficiency / 100);
  r.SensibleSupplyEnthalpy = AirEnthalpy(ts, xo);
  // Without an exchanger the supply air is outdoor air.
  r.ConventionalSupplyEnthalpy = ho;
}

Money SeasonMoneySaved(const SeasonInput& s, const SeasonResult& r) {
  if (s.Cop == 0) return Money();
  // Cost per unit of energy over the COP, times the recovered kW and the hours, rounded whole: 0.2
  // / 2.5 × 10 × 1000 = 800.
  return Money::FromDoubleSaturated(RoundWhole(s.Energy_Cost * (r.RecoveredLoad / s.Cop) * r.OperatingHours));
}

Money TotalMoneySaved(const CalculationState& st) {
  // Both COPs must be non-zero for any saving, even though each season could be valued alone.
  if (st.Inp_Heating.Cop == 0 || st.Inp_Cooling.Cop == 0) return Money();
  return SeasonMoneySaved(st.Inp_Heating, st.HeatingResult) + SeasonMoneySaved(st.Inp_Cooling, st.CoolingResult);
}

void Calculate(CalculationState& st, CalculationInputs& in, const ProductCatalogue& catalogue,
               const PriceTable& prices, const UnitSettings& units, PowerSupplyTexts supply) {
  // The order matters: the seasons need the air volume the row search sets, and the annual costs
  // need the indoor enthalpies and hours the seasons fill in.
  st.CalcStaticPressure = PressureToInternal(units, in.StaticPressure);
  st.Inp_Heating = ReadSeason(in.Heating, units);
  st.Inp_Cooling = ReadSeason(in.Cooling, units);

  const ModelRecord* row = nullptr;
  // When no row qualifies, the efficiencies, prices and air volume keep their previous values and
  // the seasons are still computed from them.
  if (auto q = FindRowAndAirVolume(st, in, catalogue, units, supply, row))
    TakeEfficienciesAndPrices(st, *row, *q, prices);

  ComputeSeason(st.Inp_Heating, st.HeatingResult, st.CalcAirVolume, Season::Heating);
  ComputeSeason(st.Inp_Cooling, st.CoolingResult, st.CalcAirVolume, Season::Cooling);

  st.AnnualCostAerivo = AnnualCost(st, st.HeatingResult.SupplyEnthalpy, st.CoolingResult.SupplyEnthalpy);
  st.AnnualCostSensible =
      AnnualCost(st, st.HeatingResult.SensibleSupplyEnthalpy, st.CoolingResult.SensibleSupplyEnthalpy);
  st.AnnualCostConventional =
      AnnualCost(st, st.HeatingResult.ConventionalSupplyEnthalpy, st.CoolingResult.ConventionalSupplyEnthalpy);
}

}  // namespace vs
