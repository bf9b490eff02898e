// What the select command prints (see selection_output.h).
#include "cli/selection_output.h"

#include "cli/command_common.h"
#include "cli/json_writer.h"
#include "cli/text_table.h"
#include "core/numbers.h"

namespace vs::cli {

namespace {

const char* HeaterModeName(HeaterMode m) { return m == HeaterMode::Power ? "power" : "temperature"; }

void WriteAir(JsonWriter& j, const char* key, const AirState& a) {
  j.BeginObject(key);
  j.Number("t", a.t);
  j.Number("rh", a.rh);
  j.Number("x", a.x);
  j.Number("h", a.h);
  j.EndObject();
}


}  // namespace

void WriteSelectionState(JsonWriter& j, const char* key, const SelectionState& s) {
  j.BeginObject(key);
  j.Number("TotalSupplyAir", s.TotalSupplyAir);
  j.Number("SupplyPressure", s.SupplyPressure);
  j.Number("RoomTempDisplay", s.RoomTempDisplay);
  WriteAir(j, "RoomAir", s.RoomAir);
  j.Number("OutdoorTempDisplay", s.OutdoorTempDisplay);
  WriteAir(j, "OutdoorAir", s.OutdoorAir);
  j.Number("PreheatedTempDisplay", s.PreheatedTempDisplay);
  WriteAir(j, "PreheatedAir", s.PreheatedAir);
  j.Number("SupplyTempDisplay", s.SupplyTempDisplay);
  WriteAir(j, "SupplyAir", s.SupplyAir);
  j.Number("ReheatedTempDisplay", s.ReheatedTempDisplay);
  WriteAir(j, "ReheatedAir", s.ReheatedAir);
  j.Number("ExhaustTempDisplay", s.ExhaustTempDisplay);
  WriteAir(j, "ExhaustAir", s.ExhaustAir);
  WriteAir(j, "SensibleSupplyAir", s.SensibleSupplyAir);
  j.Number("TempEfficiency", s.TempEfficiency);
  j.Number("EnthalpyEfficiency", s.EnthalpyEfficiency);
  j.String("SelectedModel", s.SelectedModel);
  j.String("SelectedFanSpeed", s.SelectedFanSpeed);
  j.Integer("UnitCount", s.UnitCount);
  j.Integer("SelectedRecord", s.SelectedRecord);
  j.String("SelectedFrequencyText", s.SelectedFrequencyText);
  j.String("CurrentVoltage", s.CurrentVoltage);
  j.String("CurrentFrequency", s.CurrentFrequency);
  j.String("ChosenVoltage", s.ChosenVoltage);
  j.String("ChosenFrequency", s.ChosenFrequency);
  j.Integer("PreHeaterPower", s.PreHeaterPower);
  j.Integer("AfterHeaterPower", s.AfterHeaterPower);
  j.EndObject();
}

std::string SelectionJson(const SelectionRequest& rq, const std::vector<std::string>& preferredModels,
                          const PowerSupplyList& supplies, const SelectionRun& run) {
  JsonWriter j;
  j.BeginObject();
  j.String("command", "select");
  j.String("decimalSeparator", ".");
  WriteUnits(j, rq.units);

  j.BeginObject("inputs");
  j.String("powerSupply", SupplyLabel(supplies, rq.powerSupply));
  j.String("heaters", rq.heatersNecessary ? "necessary" : "unnecessary");
  j.String("roomConditions", rq.perPerson ? "perPerson" : "totalSupplyAir");
  j.Number("airflowPerPerson", rq.airflowPerPerson);
  j.Number("persons", rq.persons);
  j.Number("totalSupplyAir", RequestedTotalAir(rq));
  j.Number("supplyPressure", rq.supplyPressure);
  j.Number("extractPressure", rq.extractPressure);
  j.Number("roomTemp", RoundTenth(rq.roomTemp));
  j.Number("roomHumidity", rq.roomHumidity);
  j.Number("outdoorTemp", RoundTenth(rq.outdoorTemp));
  j.Number("outdoorHumidity", rq.outdoorHumidity);
  j.BeginArray("fanSpeeds");
  for (std::size_t i = 0; i < rq.fanSpeeds.size(); ++i)
    if (rq.fanSpeeds[i]) j.NumberItem(static_cast<double>(i + 1));
  j.EndArray();
  j.BeginArray("models");
  if (preferredModels.empty()) j.StringItem("ALL");
  for (const auto& m : preferredModels) j.StringItem(m);
  j.EndArray();
  j.Integer("entry", rq.entry);
  j.EndObject();

  j.BeginArray("entries");
  for (const auto& e : run.entries) j.StringItem(e);
  j.EndArray();

  if (run.chosen > 0) {
    j.BeginObject("chosenEntry");
    j.Integer("index", run.chosen);
    j.String("text", run.entries[static_cast<std::size_t>(run.chosen - 1)]);
    j.String("model", run.state.SelectedModel);
    j.Integer("unitCount", run.state.UnitCount);
    j.String("fanSpeed", run.state.SelectedFanSpeed);
    j.EndObject();
  } else {
    j.Null("chosenEntry");
  }

  j.BeginObject("results");
  for (const auto& [name, text] : ResultFields(run.results)) j.String(name, *text);
  j.Bool("supplyPressureApplies", run.results.supplyPressureApplies);
  j.EndObject();

  j.BeginObject("fields");
  j.String("preHeaterMode", HeaterModeName(run.fields.preHeater.mode));
  j.String("preHeaterPower", run.fields.preHeater.power);
  j.String("preHeaterOutletTemp", run.fields.preHeater.outletTemp);
  j.String("afterHeaterMode", HeaterModeName(run.fields.afterHeater.mode));
  j.String("afterHeaterPower", run.fields.afterHeater.power);
  j.String("afterHeaterOutletTemp", run.fields.afterHeater.outletTemp);
  j.String("supplyPressure", run.fields.point.supplyPressure);
  j.EndObject();

  WriteSelectionState(j, "state", run.state);
  j.EndObject();
  return j.Text();
}

std::string SelectionReport(const SelectionRequest& rq, const PowerSupplyList& supplies, const SelectionRun& run) {
  const UnitSettings& u = rq.units;
  const SelectionResults& r = run.results;
  const std::string t = TemperatureUnitText(u), q = AirflowUnitText(u), hx = HumidityUnitText(u),
                    en = EnthalpyUnitOf(u) == EnthalpyUnit::BtuPerLb ? EnthalpyUnitText(u) : "kJ/kg", eh = EnthalpyUnitText(u);
  std::string out;
  out += "Power supply: " + SupplyLabel(supplies, rq.powerSupply) + "   Total supply air: " +
         PlainText(RequestedTotalAir(rq)) + " " + q + "   Supply static pressure: " +
         (run.results.supplyPressureApplies
              ? run.fields.point.supplyPressure + " " + PressureUnitText(u)
              : "N/A (the chosen model ignores it; " + PlainText(rq.supplyPressure) + " " + PressureUnitText(u) +
                    " kept)") +
         "\n\n";

  out += "Selected Aerivo model & Fan Speed\n";
  if (run.entries.empty()) out += "  (no model delivers the required air)\n";
  for (std::size_t i = 0; i < run.entries.size(); ++i)
    out += (static_cast<int>(i + 1) == run.chosen ? "* " : "  ") + std::to_string(i + 1) + "  " + run.entries[i] + "\n";
  out += "\n";

  TextTable air({"Air", "Dry bulb (" + t + ")", "Abs. humidity (" + hx + ")", "RH (%)", "Enthalpy (" + eh + ")"});
  air.Row({"Room air (RA)", run.fields.roomTemp, r.roomAbsoluteHumidity, run.fields.roomHumidity, r.roomEnthalpy});
  air.Row({"Outdoor air (OA)", run.fields.outdoorTemp, r.outdoorAbsoluteHumidity, run.fields.outdoorHumidity,
           r.outdoorEnthalpy});
  air.Row({"Pre heater", run.fields.preHeater.outletTemp, r.outdoorAbsoluteHumidity, r.preheatedRelativeHumidity,
           r.preheatedEnthalpy});
  air.Row({"After heater", run.fields.afterHeater.outletTemp, r.aerivo.absoluteHumidity,
           r.reheatedRelativeHumidity, r.reheatedEnthalpy});
  air.Row({"Exhaust air (EA)", r.exhaustDryBulb, r.exhaustAbsoluteHumidity + " g/kg'", r.exhaustRelativeHumidity,
           r.exhaustEnthalpy});
  out += air.Render() + "\n";

  out += "Pre heater: " + run.fields.preHeater.power + " W   After heater: " + run.fields.afterHeater.power +
         " W\n";
  out += "Heat exchange efficiency: " + r.heatExchangeEfficiency + " %   Enthalpy exchange efficiency: " +
         r.enthalpyExchangeEfficiency + " %   Sound level: " + r.soundLevel + " dB\n\n";

  TextTable cmp({"Supply air (SA)", "Aerivo", "Sensible heat exchanger", "Conventional ventilator"});
  auto row = [&](const std::string& label, std::string ComparisonColumn::*field) {
    cmp.Row({label, r.aerivo.*field, r.sensible.*field, r.conventional.*field});
  };
  row("Dry bulb temperature (" + t + ")", &ComparisonColumn::dryBulb);
  row("Absolute humidity (" + hx + ")", &ComparisonColumn::absoluteHumidity);
  row("Relative humidity (%)", &ComparisonColumn::relativeHumidity);
  row("Enthalpy (" + en + ")", &ComparisonColumn::enthalpy);
  row("Enthalpy (kcal/kg)", &ComparisonColumn::enthalpyKcal);
  row("Total heat recovered (kW)", &ComparisonColumn::heatRecoveredKW);
  row("Total heat recovered (kcal/h)", &ComparisonColumn::heatRecoveredKcalH);
  row("Outdoor air load (kW)", &ComparisonColumn::outdoorLoadKW);
  row("Outdoor air load (kcal/h)", &ComparisonColumn::outdoorLoadKcalH);
  row("Outdoor air load ratio (%)", &ComparisonColumn::outdoorLoadRatio);
  row("Real air volume (" + q + ")", &ComparisonColumn::realAirVolume);
  out += cmp.Render();
  out += "Exhaust real air volume: " + r.exhaustRealAirVolume + " " + q + "\n";
  return out;
}

}  // namespace vs::cli
