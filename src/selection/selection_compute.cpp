// Reading the selection inputs into air states and computing the results of
// the chosen entry: supply, after-heated and exhaust air, and the comparison
// with a sensible heat exchanger and a conventional ventilator.
#include "selection/selection_compute.h"

#include "core/numbers.h"
#include "core/psychrometrics.h"
#include "selection/selection_texts.h"

namespace vs {
namespace {

constexpr double kSecondsPerHour = 3600;

// Puts the stored number back into a supply pressure field showing "N/A".
void RestoreSupplyPressure(OperatingPoint& point, char sep) {
  if (Trim(point.supplyPressure) == kNotApplicable) point.supplyPressure = PlainText(point.storedSupplyPressure, sep);
}

// t (°C) and relative humidity (%) completed with x and h.
AirState AirFromHumidity(double t, double rh) {
  AirState a;
  a.t = t;
  a.rh = rh;
  a.x = 1000 * HumidityRatio(t, rh / 100);
  a.h = AirEnthalpy(t, a.x);
  return a;
}

// The Aerivo-style enthalpy rows: kJ/kg (or Btu/lb in that unit) and kcal/kg.
void SetEnthalpyTexts(ComparisonColumn& column, const UnitSettings& units, double h, char sep) {
  column.enthalpy = EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb ? EnthalpyText(units, h, sep) : PlainText(RoundTenth(h), sep);
  column.enthalpyKcal = PlainText(RoundTenth(h / kKJPerKcal), sep);
}

// A heat flow in kJ/h as kW and kcal/h texts; negative flows count as 0.
void SetHeatTexts(std::string& kw, std::string& kcalH, double kJPerHour, char sep) {
  if (kJPerHour < 0) kJPerHour = 0;
  kw = PlainText(RoundTenth(kJPerHour / kSecondsPerHour), sep);
  kcalH = PlainText(RoundTenth(kJPerHour / kKJPerKcal), sep);
}

// A power text as the stored whole watts; a figure beyond 32 bits keeps
// its sign at the nearest limit instead of wrapping.
std::int32_t WholePower(const std::string& text, char sep) {
  auto v = ParseNumber(text, sep);
  return v ? ToInt32Saturated(*v) : 0;
}

void SetNoSelection(SelectionResults& r, const SelectionFields& fields) {
  r.heatExchangeEfficiency.clear();
  r.enthalpyExchangeEfficiency.clear();
  r.soundLevel.clear();
  for (ComparisonColumn* c : {&r.aerivo, &r.sensible, &r.conventional}) {
    c->dryBulb = c->absoluteHumidity = c->relativeHumidity = "0";
    c->enthalpy = c->enthalpyKcal = "0";
    c->heatRecoveredKW = c->heatRecoveredKcalH = c->outdoorLoadKW = c->outdoorLoadKcalH = "0";
  }
  r.aerivo.realAirVolume = "0";
  r.exhaustRealAirVolume = "0";
  r.exhaustDryBulb = r.exhaustAbsoluteHumidity = r.exhaustRelativeHumidity = r.exhaustEnthalpy = "0";
  r.sensible.absoluteHumidity = r.outdoorAbsoluteHumidity;
  r.sensible.realAirVolume = r.conventional.realAirVolume = "------";
  r.conventional.dryBulb = fields.preHeater.outletTemp;
  r.conventional.absoluteHumidity = r.outdoorAbsoluteHumidity;
  r.conventional.relativeHumidity = r.preheatedRelativeHumidity;
  r.conventional.outdoorLoadRatio = "100";
  r.aerivo.outdoorLoadRatio = r.sensible.outdoorLoadRatio = "-----";
}

}  // namespace

void ReadSelectionInputs(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;

  s.TotalSupplyAir = ToNumber(fields.point.totalSupplyAir, sep);
  RestoreSupplyPressure(fields.point, sep);
  s.SupplyPressure = ToNumber(fields.point.supplyPressure, sep);

  s.RoomTempDisplay = ToNumber(fields.roomTemp, sep);
  s.RoomAir = AirFromHumidity(TemperatureToInternal(u, s.RoomTempDisplay), ToNumber(fields.roomHumidity, sep));
  results.roomAbsoluteHumidity = HumidityText(u, s.RoomAir.x, sep);
  results.roomEnthalpy = EnthalpyText(u, s.RoomAir.h, sep);

  s.OutdoorTempDisplay = ToNumber(fields.outdoorTemp, sep);
  HeaterFields& pre = fields.preHeater;
  if (pre.mode == HeaterMode::Temperature) {
    s.PreheatedTempDisplay = RoundTenth(ToNumber(pre.outletTemp, sep));
  } else {
    const double power = ToNumber(pre.power, sep);
    if (power == 0) {
      s.PreheatedTempDisplay = s.OutdoorTempDisplay;
    } else {
      // The rise uses the air volume of the selection in force.
      const double rise = HeaterTemperatureRise(ctx, fields.point, power);
      s.PreheatedTempDisplay =
          RoundTenth(TemperatureToDisplay(u, TemperatureToInternal(u, s.OutdoorTempDisplay) + rise));
    }
  }

  s.OutdoorAir =
      AirFromHumidity(TemperatureToInternal(u, s.OutdoorTempDisplay), ToNumber(fields.outdoorHumidity, sep));
  results.outdoorAbsoluteHumidity = HumidityText(u, s.OutdoorAir.x, sep);
  results.outdoorEnthalpy = EnthalpyText(u, s.OutdoorAir.h, sep);

  AirState pa;
  pa.t = TemperatureToInternal(u, s.PreheatedTempDisplay);
  pa.x = s.OutdoorAir.x;
  if (pre.mode == HeaterMode::Power)
    pre.outletTemp = PlainText(s.PreheatedTempDisplay, sep);
  else
    pre.power = PlainText(HeaterPower(ctx, fields.point, pa.t, s.OutdoorAir.t), sep);
  pa.rh = RelativeHumidity(pa.t, pa.x, ctx.prompt);
  pa.h = AirEnthalpy(pa.t, pa.x);
  s.PreheatedAir = pa;
  results.preheatedRelativeHumidity = WholeText(pa.rh);
  results.preheatedEnthalpy = EnthalpyText(u, pa.h, sep);
}

namespace {

// Cooling when the room is no warmer than outdoors: it picks the efficiency
// curves and the sign of the heat flows.
enum class Season { Heating, Cooling };

// No entry chosen: the selection is forgotten and the results show zeros.
// No row decides about the supply pressure: the note says what the field
// shows, which reading the inputs has put back to its number.
void ClearSelection(SelectionState& s, const SelectionFields& fields, SelectionResults& results) {
  s.SelectedModel.clear();
  s.SelectedFanSpeed.clear();
  s.UnitCount = 0;
  s.TempEfficiency = 0;
  s.EnthalpyEfficiency = 0;
  SetNoSelection(results, fields);
  results.supplyPressureApplies = Trim(fields.point.supplyPressure) != kNotApplicable;
}

// Types "0" and "2" are rated without external static pressure: the field
// shows "N/A" and keeps its number for a later row that uses it.
void ShowSupplyPressure(const ModelRecord& rec, OperatingPoint& point, SelectionResults& results, char sep) {
  const bool pressureApplies = rec.Type != RowType::Zero && rec.Type != RowType::Two;
  if (pressureApplies) {
    RestoreSupplyPressure(point, sep);
  } else if (auto shown = ParseNumber(point.supplyPressure, sep)) {
    point.storedSupplyPressure = *shown;
    point.supplyPressure = kNotApplicable;
  }
  results.supplyPressureApplies = pressureApplies;
}

// The air volumes the loads and the efficiencies are computed from, m3/h.
struct ComputedAirVolumes {
  double total = 0;    // all units together, as the real air volume shows
  double perUnit = 0;  // the efficiency curves' q
};

// Real air volume: its text in `results`, the volumes in m3/h.
ComputedAirVolumes ComputeAirVolumes(const SelectionContext& ctx, const ModelRecord& rec, const OperatingPoint& point,
                                     SelectionResults& results) {
  const SelectionState& s = ctx.state;
  const double roundedOne =
      RealAirVolume(ctx, rec, point, AirSide::Supply, VolumeRounding::Whole, NotApplicablePressure::Zero);
  const double exactOne =
      RealAirVolume(ctx, rec, point, AirSide::Supply, VolumeRounding::Exact, NotApplicablePressure::Zero);
  double q = exactOne;
  if (rec.Type != RowType::Two) {
    results.aerivo.realAirVolume = WholeText(roundedOne * s.UnitCount);
  } else {
    results.aerivo.realAirVolume = WholeText(roundedOne);
    // A count below 1 (only from a hand-made state) divides as one unit.
    if (s.UnitCount >= 1) q = exactOne / s.UnitCount;
  }
  // The loads follow the air volume as shown.
  ComputedAirVolumes v;
  v.total = AirflowToInternal(ctx.units, ToNumber(results.aerivo.realAirVolume, ctx.decimalSeparator));
  v.perUnit = AirflowToInternal(ctx.units, q);
  return v;
}

// Temperature and enthalpy exchange efficiencies (%, tenths) of the season.
void ComputeEfficiencies(const SelectionContext& ctx, const ModelRecord& rec, double q, Season season,
                         SelectionResults& results) {
  SelectionState& s = ctx.state;
  const char sep = ctx.decimalSeparator;
  const bool cooling = season == Season::Cooling;
  const EfficiencyCurve temperature =
      cooling ? EfficiencyCurve::CoolingTemperature : EfficiencyCurve::HeatingTemperature;
  const EfficiencyCurve enthalpy = cooling ? EfficiencyCurve::CoolingEnthalpy : EfficiencyCurve::HeatingEnthalpy;
  const double etaT = RoundTenth(ExchangeEfficiency(temperature, rec, q));
  const double etaH = RoundTenth(ExchangeEfficiency(enthalpy, rec, q));
  s.TempEfficiency = etaT;
  s.EnthalpyEfficiency = etaH;
  results.heatExchangeEfficiency = PlainText(etaT, sep);
  results.enthalpyExchangeEfficiency = PlainText(etaH, sep);
}

// A heat flow in kJ/h from an enthalpy difference across the air volume:
// what the air gains heating, what it loses cooling.
double HeatFlow(double airVolume, Season season, double from, double to) {
  const double dh = season == Season::Cooling ? from - to : to - from;
  return dh * kAirDensity * airVolume;
}

// The after-heater warms the supply air: the field the user did not type
// follows the other. Returns the after-heated temperature in °C.
double ComputeAfterHeater(const SelectionContext& ctx, const OperatingPoint& point, double supplyT,
                          HeaterFields& after) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;
  if (after.mode == HeaterMode::Power) {
    const double power = ToNumber(after.power, sep);
    if (power == 0)
      s.ReheatedTempDisplay = s.SupplyTempDisplay;
    else
      s.ReheatedTempDisplay = TemperatureToDisplay(
          u, TemperatureToInternal(u, s.SupplyTempDisplay) + HeaterTemperatureRise(ctx, point, power));
  } else {
    s.ReheatedTempDisplay = RoundTenth(ToNumber(after.outletTemp, sep));
  }
  const double reheatedT = TemperatureToInternal(u, s.ReheatedTempDisplay);
  if (after.mode == HeaterMode::Power)
    after.outletTemp = PlainText(s.ReheatedTempDisplay, sep);
  else
    after.power = PlainText(HeaterPower(ctx, point, reheatedT, supplyT), sep);
  return reheatedT;
}

// Supply air leaving the exchanger, then the after-heater. Returns the
// supply temperature in °C and fills the state's supply air.
double ComputeSupplyAir(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results,
                        double airVolume, Season season) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;
  const double tOA = s.PreheatedAir.t;  // after the pre-heater
  const double hOA = s.PreheatedAir.h;
  const double tRA = s.RoomAir.t;
  const double hRA = s.RoomAir.h;
  const double etaT = s.TempEfficiency;
  const double etaH = s.EnthalpyEfficiency;

  const double supplyT = RoundTenth(tOA - (tOA - tRA) * etaT / 100);
  s.SupplyTempDisplay = TemperatureToDisplay(u, supplyT);
  results.aerivo.dryBulb = PlainText(s.SupplyTempDisplay, sep);

  const double reheatedT = ComputeAfterHeater(ctx, fields.point, supplyT, fields.afterHeater);

  const double supplyH = hOA - (hOA - hRA) * etaH / 100;
  SetEnthalpyTexts(results.aerivo, u, supplyH, sep);
  const double supplyX = HumidityFromEnthalpy(supplyT, supplyH);
  results.aerivo.absoluteHumidity = HumidityText(u, supplyX, sep);
  const double supplyRH = RelativeHumidity(supplyT, supplyX, ctx.prompt);
  results.aerivo.relativeHumidity = WholeText(supplyRH);
  s.SupplyAir = AirState{supplyT, supplyRH, supplyX, supplyH, 0, 0};

  const double reheatedRH = RelativeHumidity(reheatedT, supplyX, ctx.prompt);
  const double reheatedH = AirEnthalpy(reheatedT, supplyX);
  results.reheatedRelativeHumidity = WholeText(reheatedRH);
  results.reheatedEnthalpy = EnthalpyText(u, reheatedH, sep);
  s.ReheatedAir = AirState{reheatedT, reheatedRH, supplyX, reheatedH, 0, 0};

  SetHeatTexts(results.aerivo.heatRecoveredKW, results.aerivo.heatRecoveredKcalH,
               HeatFlow(airVolume, season, hOA, supplyH), sep);
  SetHeatTexts(results.aerivo.outdoorLoadKW, results.aerivo.outdoorLoadKcalH,
               HeatFlow(airVolume, season, supplyH, hRA), sep);
  return supplyT;
}

// Exhaust air leaving the exchanger; its humidity is always in g/kg.
void ComputeExhaustAir(const SelectionContext& ctx, SelectionResults& results) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;
  const double tOA = s.PreheatedAir.t;
  const double hOA = s.PreheatedAir.h;
  const double tRA = s.RoomAir.t;
  const double hRA = s.RoomAir.h;

  const double exhaustT = RoundTenth(tRA - (tRA - tOA) * s.TempEfficiency / 100);
  s.ExhaustTempDisplay = TemperatureToDisplay(u, exhaustT);
  results.exhaustDryBulb = PlainText(s.ExhaustTempDisplay, sep);
  const double exhaustH = hRA - (hRA - hOA) * s.EnthalpyEfficiency / 100;
  results.exhaustEnthalpy = EnthalpyText(u, exhaustH, sep);
  const double exhaustX = HumidityFromEnthalpy(exhaustT, exhaustH);
  results.exhaustAbsoluteHumidity = PlainText(RoundTenth(exhaustX), sep);
  const double exhaustRH = RelativeHumidity(exhaustT, exhaustX, ctx.prompt);
  results.exhaustRelativeHumidity = WholeText(exhaustRH);
  s.ExhaustAir = AirState{exhaustT, exhaustRH, exhaustX, exhaustH, 0, 0};
}

// Sensible heat exchanger: same temperature efficiency, outdoor humidity.
void ComputeSensibleColumn(const SelectionContext& ctx, SelectionResults& results, double airVolume, Season season,
                           double supplyT) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;
  const double hOA = s.PreheatedAir.h;
  const double hRA = s.RoomAir.h;

  ComparisonColumn& sens = results.sensible;
  const double sensX = RoundTenth(s.OutdoorAir.x);
  sens.dryBulb = PlainText(TemperatureToDisplay(u, supplyT), sep);
  sens.absoluteHumidity = results.outdoorAbsoluteHumidity;
  const double sensRH = RelativeHumidity(supplyT, sensX, ctx.prompt);
  sens.relativeHumidity = WholeText(sensRH);
  const double sensH = AirEnthalpy(supplyT, sensX);
  SetEnthalpyTexts(sens, u, sensH, sep);
  SetHeatTexts(sens.heatRecoveredKW, sens.heatRecoveredKcalH, HeatFlow(airVolume, season, hOA, sensH), sep);
  SetHeatTexts(sens.outdoorLoadKW, sens.outdoorLoadKcalH, HeatFlow(airVolume, season, sensH, hRA), sep);
  sens.realAirVolume = "------";
  s.SensibleSupplyAir = AirState{supplyT, sensRH, sensX, sensH, 0, 0};
}

// Conventional ventilator: the pre-heated outdoor air as it is.
void ComputeConventionalColumn(const SelectionContext& ctx, const SelectionFields& fields, SelectionResults& results,
                               double airVolume, Season season) {
  const SelectionState& s = ctx.state;
  const char sep = ctx.decimalSeparator;
  const double hOA = s.PreheatedAir.h;
  ComparisonColumn& conv = results.conventional;
  conv.dryBulb = fields.preHeater.outletTemp;
  conv.absoluteHumidity = results.outdoorAbsoluteHumidity;
  conv.relativeHumidity = results.preheatedRelativeHumidity;
  SetEnthalpyTexts(conv, ctx.units, hOA, sep);
  conv.heatRecoveredKW = "0";
  conv.heatRecoveredKcalH = "0";
  SetHeatTexts(conv.outdoorLoadKW, conv.outdoorLoadKcalH, HeatFlow(airVolume, season, hOA, s.RoomAir.h), sep);
  conv.outdoorLoadRatio = WholeText(100);
  conv.realAirVolume = "------";
}

// The outdoor loads of the exchangers as a share of the conventional one.
void ComputeLoadRatios(SelectionResults& results, char sep) {
  ComparisonColumn& aerivo = results.aerivo;
  ComparisonColumn& sens = results.sensible;
  const double conventionalLoad = ToNumber(results.conventional.outdoorLoadKW, sep);
  if (conventionalLoad != 0) {
    aerivo.outdoorLoadRatio = WholeText(ToNumber(aerivo.outdoorLoadKW, sep) / conventionalLoad * 100);
    sens.outdoorLoadRatio = WholeText(ToNumber(sens.outdoorLoadKW, sep) / conventionalLoad * 100);
  } else {
    aerivo.outdoorLoadRatio = sens.outdoorLoadRatio = "-----";
  }
}

}  // namespace

void ComputeSelection(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results,
                      SelectionToCompute what) {
  SelectionState& s = ctx.state;
  const char sep = ctx.decimalSeparator;

  if (what == SelectionToCompute::NoEntry) {
    ClearSelection(s, fields, results);
    return;
  }
  const auto found = FindSelectedRecord(ctx.catalogue, s);
  if (!found) return;
  const ModelRecord& rec = ctx.catalogue[*found];
  s.SelectedFrequencyText = rec.Frequency;

  OperatingPoint& point = fields.point;
  ShowSupplyPressure(rec, point, results, sep);
  const ComputedAirVolumes volumes = ComputeAirVolumes(ctx, rec, point, results);

  const Season season =
      ToNumber(fields.roomTemp, sep) <= ToNumber(fields.outdoorTemp, sep) ? Season::Cooling : Season::Heating;
  ComputeEfficiencies(ctx, rec, volumes.perUnit, season, results);
  results.soundLevel = rec.SoundLevel;
  results.exhaustRealAirVolume = WholeText(
      RealAirVolume(ctx, rec, point, AirSide::Exhaust, VolumeRounding::Exact, NotApplicablePressure::Zero) *
      s.UnitCount);

  const double supplyT = ComputeSupplyAir(ctx, fields, results, volumes.total, season);
  ComputeExhaustAir(ctx, results);
  ComputeSensibleColumn(ctx, results, volumes.total, season, supplyT);
  ComputeConventionalColumn(ctx, fields, results, volumes.total, season);
  ComputeLoadRatios(results, sep);

  s.SelectedRecord = static_cast<std::int32_t>(*found);
  s.PreHeaterPower = WholePower(fields.preHeater.power, sep);
  s.AfterHeaterPower = WholePower(fields.afterHeater.power, sep);
}

}  // namespace vs
