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

void ComputeSelection(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results,
                      bool entryChosen) {
  SelectionState& s = ctx.state;
  const UnitSettings& u = ctx.units;
  const char sep = ctx.decimalSeparator;

  if (!entryChosen) {
    s.SelectedModel.clear();
    s.SelectedFanSpeed.clear();
    s.UnitCount = 0;
    s.TempEfficiency = 0;
    s.EnthalpyEfficiency = 0;
    SetNoSelection(results, fields);
    return;
  }
  const auto found = FindSelectedRecord(ctx.catalogue, s);
  if (!found) return;
  const ModelRecord& rec = ctx.catalogue[*found];
  s.SelectedFrequencyText = rec.Frequency;

  // Types "0" and "2" are rated without external static pressure.
  OperatingPoint& point = fields.point;
  const bool pressureApplies = rec.TypeCode != "0" && rec.TypeCode != "2";
  if (pressureApplies) {
    RestoreSupplyPressure(point, sep);
  } else if (auto shown = ParseNumber(point.supplyPressure, sep)) {
    point.storedSupplyPressure = *shown;
    point.supplyPressure = kNotApplicable;
  }
  results.supplyPressureApplies = pressureApplies;

  // Real air volume: A in total, q per unit, both m3/h.
  const double roundedOne = RealAirVolume(ctx, rec, point, AirSide::Supply, true, false);
  const double exactOne = RealAirVolume(ctx, rec, point, AirSide::Supply, false, false);
  double q = exactOne;
  if (rec.TypeCode != "2") {
    results.aerivo.realAirVolume = WholeText(roundedOne * s.UnitCount);
  } else {
    results.aerivo.realAirVolume = WholeText(roundedOne);
    // A count below 1 (only from a hand-made state) divides as one unit.
    if (s.UnitCount >= 1) q = exactOne / s.UnitCount;
  }
  // The loads follow the air volume as shown.
  const double airVolume = AirflowToInternal(u, ToNumber(results.aerivo.realAirVolume, sep));
  q = AirflowToInternal(u, q);

  const bool cooling = ToNumber(fields.roomTemp, sep) <= ToNumber(fields.outdoorTemp, sep);
  const double etaT = RoundTenth(ExchangeEfficiency(cooling ? "TempC" : "Temp", rec, q));
  const double etaH = RoundTenth(ExchangeEfficiency(cooling ? "EnthC" : "EnthH", rec, q));
  s.TempEfficiency = etaT;
  s.EnthalpyEfficiency = etaH;
  results.heatExchangeEfficiency = PlainText(etaT, sep);
  results.enthalpyExchangeEfficiency = PlainText(etaH, sep);
  results.soundLevel = rec.SoundLevel;

  results.exhaustRealAirVolume = WholeText(RealAirVolume(ctx, rec, point, AirSide::Exhaust, false, false) * s.UnitCount);

  const double tOA = s.PreheatedAir.t;  // after the pre-heater
  const double hOA = s.PreheatedAir.h;
  const double tRA = s.RoomAir.t;
  const double hRA = s.RoomAir.h;
  // A heat flow in kJ/h from an enthalpy difference across the air volume.
  auto flow = [&](double dh) { return dh * kAirDensity * airVolume; };

  // Supply air leaving the exchanger.
  const double supplyT = RoundTenth(tOA - (tOA - tRA) * etaT / 100);
  s.SupplyTempDisplay = TemperatureToDisplay(u, supplyT);
  results.aerivo.dryBulb = PlainText(s.SupplyTempDisplay, sep);

  // After-heater.
  HeaterFields& after = fields.afterHeater;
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
               flow(cooling ? hOA - supplyH : supplyH - hOA), sep);
  SetHeatTexts(results.aerivo.outdoorLoadKW, results.aerivo.outdoorLoadKcalH,
               flow(cooling ? supplyH - hRA : hRA - supplyH), sep);

  // Exhaust air leaving the exchanger; its humidity is always in g/kg.
  const double exhaustT = RoundTenth(tRA - (tRA - tOA) * etaT / 100);
  s.ExhaustTempDisplay = TemperatureToDisplay(u, exhaustT);
  results.exhaustDryBulb = PlainText(s.ExhaustTempDisplay, sep);
  const double exhaustH = hRA - (hRA - hOA) * etaH / 100;
  results.exhaustEnthalpy = EnthalpyText(u, exhaustH, sep);
  const double exhaustX = HumidityFromEnthalpy(exhaustT, exhaustH);
  results.exhaustAbsoluteHumidity = PlainText(RoundTenth(exhaustX), sep);
  const double exhaustRH = RelativeHumidity(exhaustT, exhaustX, ctx.prompt);
  results.exhaustRelativeHumidity = WholeText(exhaustRH);
  s.ExhaustAir = AirState{exhaustT, exhaustRH, exhaustX, exhaustH, 0, 0};

  // Sensible heat exchanger: same temperature efficiency, outdoor humidity.
  ComparisonColumn& sens = results.sensible;
  const double sensX = RoundTenth(s.OutdoorAir.x);
  sens.dryBulb = PlainText(TemperatureToDisplay(u, supplyT), sep);
  sens.absoluteHumidity = results.outdoorAbsoluteHumidity;
  const double sensRH = RelativeHumidity(supplyT, sensX, ctx.prompt);
  sens.relativeHumidity = WholeText(sensRH);
  const double sensH = AirEnthalpy(supplyT, sensX);
  SetEnthalpyTexts(sens, u, sensH, sep);
  SetHeatTexts(sens.heatRecoveredKW, sens.heatRecoveredKcalH, flow(cooling ? hOA - sensH : sensH - hOA), sep);
  SetHeatTexts(sens.outdoorLoadKW, sens.outdoorLoadKcalH, flow(cooling ? sensH - hRA : hRA - sensH), sep);
  sens.realAirVolume = "------";
  s.SensibleSupplyAir = AirState{supplyT, sensRH, sensX, sensH, 0, 0};

  // Conventional ventilator: the pre-heated outdoor air as it is.
  ComparisonColumn& conv = results.conventional;
  conv.dryBulb = fields.preHeater.outletTemp;
  conv.absoluteHumidity = results.outdoorAbsoluteHumidity;
  conv.relativeHumidity = results.preheatedRelativeHumidity;
  SetEnthalpyTexts(conv, u, hOA, sep);
  conv.heatRecoveredKW = "0";
  conv.heatRecoveredKcalH = "0";
  SetHeatTexts(conv.outdoorLoadKW, conv.outdoorLoadKcalH, flow(cooling ? hOA - hRA : hRA - hOA), sep);
  conv.outdoorLoadRatio = WholeText(100);
  conv.realAirVolume = "------";

  const double conventionalLoad = ToNumber(conv.outdoorLoadKW, sep);
  if (conventionalLoad != 0) {
    results.aerivo.outdoorLoadRatio = WholeText(ToNumber(results.aerivo.outdoorLoadKW, sep) / conventionalLoad * 100);
    sens.outdoorLoadRatio = WholeText(ToNumber(sens.outdoorLoadKW, sep) / conventionalLoad * 100);
  } else {
    results.aerivo.outdoorLoadRatio = sens.outdoorLoadRatio = "-----";
  }

  s.SelectedRecord = static_cast<std::int32_t>(*found);
  s.PreHeaterPower = WholePower(fields.preHeater.power, sep);
  s.AfterHeaterPower = WholePower(fields.afterHeater.power, sep);
}

}  // namespace vs
