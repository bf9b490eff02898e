// What the select command prints (see selection_output.h).
#include "cli/selection_output.h"

#include <nlohmann/json.hpp>

#include "cli/command_common.h"
#include "cli/text_table.h"
#include "core/numbers.h"

namespace vs::cli {

namespace {

const char* HeaterModeName(HeaterMode m) { return m == HeaterMode::Power ? "power" : "temperature"; }

Json AirJson(const AirState& a) { return Json{{"t", a.t}, {"rh", a.rh}, {"x", a.x}, {"h", a.h}}; }

}  // namespace

Json SelectionStateJson(const SelectionState& s) {
  Json j = Json::object();
  j["TotalSupplyAir"] = s.TotalSupplyAir;
  j["SupplyPressure"] = s.SupplyPressure;
  j["RoomTempDisplay"] = s.RoomTempDisplay;
  j["RoomAir"] = AirJson(s.RoomAir);
  j["OutdoorTempDisplay"] = s.OutdoorTempDisplay;
  j["OutdoorAir"] = AirJson(s.OutdoorAir);
  j["PreheatedTempDisplay"] = s.PreheatedTempDisplay;
  j["PreheatedAir"] = AirJson(s.PreheatedAir);
  j["SupplyTempDisplay"] = s.SupplyTempDisplay;
  j["SupplyAir"] = AirJson(s.SupplyAir);
  j["ReheatedTempDisplay"] = s.ReheatedTempDisplay;
  j["ReheatedAir"] = AirJson(s.ReheatedAir);
  j["ExhaustTempDisplay"] = s.ExhaustTempDisplay;
  j["ExhaustAir"] = AirJson(s.ExhaustAir);
  j["SensibleSupplyAir"] = AirJson(s.SensibleSupplyAir);
  j["TempEfficiency"] = s.TempEfficiency;
  j["EnthalpyEfficiency"] = s.EnthalpyEfficiency;
  j["SelectedModel"] = s.SelectedModel;
  j["SelectedFanSpeed"] = s.SelectedFanSpeed;
  j["UnitCount"] = s.UnitCount;
  j["SelectedRecord"] = s.SelectedRecord;
  j["SelectedFrequencyText"] = s.SelectedFrequencyText;
  j["CurrentVoltage"] = s.CurrentVoltage;
  j["CurrentFrequency"] = s.CurrentFrequency;
  j["ChosenVoltage"] = s.ChosenVoltage;
  j["ChosenFrequency"] = s.ChosenFrequency;
  j["PreHeaterPower"] = s.PreHeaterPower;
  j["AfterHeaterPower"] = s.AfterHeaterPower;
  return j;
}

std::string SelectionJson(const SelectionRequest& rq, const ModelMarks& marks, const PowerSupplyList& supplies,
                          const SelectionRun& run) {
  Json j = Json::object();
  j["command"] = "select";
  j["decimalSeparator"] = ".";
  j["units"] = UnitsJson(rq.units);

  Json in = Json::object();
  in["powerSupply"] = SupplyLabel(supplies, rq.powerSupply);
  in["heaters"] = rq.heatersNecessary ? "necessary" : "unnecessary";
  in["roomConditions"] = rq.perPerson ? "perPerson" : "totalSupplyAir";
  in["airflowPerPerson"] = rq.airflowPerPerson;
  in["persons"] = rq.persons;
  in["totalSupplyAir"] = RequestedTotalAir(rq);
  in["supplyPressure"] = rq.supplyPressure;
  in["extractPressure"] = rq.extractPressure;
  in["roomTemp"] = RoundTenth(rq.roomTemp);
  in["roomHumidity"] = rq.roomHumidity;
  in["outdoorTemp"] = RoundTenth(rq.outdoorTemp);
  in["outdoorHumidity"] = rq.outdoorHumidity;
  Json speeds = Json::array();
  for (std::size_t i = 0; i < rq.fanSpeeds.size(); ++i)
    if (rq.fanSpeeds[i]) speeds.push_back(static_cast<double>(i + 1));
  in["fanSpeeds"] = speeds;
  // The marked models: ["ALL"], the named ones, or none at all.
  Json models = Json::array();
  if (marks.all) models.push_back("ALL");
  for (const auto& m : marks.names) models.push_back(m);
  in["models"] = models;
  in["entry"] = rq.entry;
  j["inputs"] = in;

  j["entries"] = run.entries;

  if (run.chosen > 0) {
    j["chosenEntry"] = Json{{"index", run.chosen},
                            {"text", run.entries[static_cast<std::size_t>(run.chosen - 1)]},
                            {"model", run.state.SelectedModel},
                            {"unitCount", run.state.UnitCount},
                            {"fanSpeed", run.state.SelectedFanSpeed}};
  } else {
    j["chosenEntry"] = nullptr;
  }

  Json results = Json::object();
  for (const auto& [name, text] : ResultFields(run.results)) results[std::string(name)] = *text;
  results["supplyPressureApplies"] = run.results.supplyPressureApplies;
  j["results"] = results;

  j["fields"] = Json{{"preHeaterMode", HeaterModeName(run.fields.preHeater.mode)},
                     {"preHeaterPower", run.fields.preHeater.power},
                     {"preHeaterOutletTemp", run.fields.preHeater.outletTemp},
                     {"afterHeaterMode", HeaterModeName(run.fields.afterHeater.mode)},
                     {"afterHeaterPower", run.fields.afterHeater.power},
                     {"afterHeaterOutletTemp", run.fields.afterHeater.outletTemp},
                     {"supplyPressure", run.fields.point.supplyPressure}};

  j["state"] = SelectionStateJson(run.state);
  return JsonText(j);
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
