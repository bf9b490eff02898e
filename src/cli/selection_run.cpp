// One selection as ventsizer-cli runs it (see selection_run.h).
#include "cli/selection_run.h"

#include "cli/cli_error.h"
#include "core/numbers.h"
#include "selection/heater_bounds.h"
#include "selection/selection_defaults.h"

namespace vs::cli {

namespace {

// Passed as the decimal separator to every ToNumber and PlainText call in this file and to both
// SelectionContext objects.
constexpr char kSep = '.';  // ventsizer-cli reads and writes numbers with "."

}  // namespace

// Option indices in the defaults become flags and modes: 0 means per-person airflow, heaters
// necessary and power mode for each heater. Any other value means total air, no heaters or
// temperature mode.
SelectionRequest DefaultSelectionRequest(const UnitSettings& units) {
  const SelectionDefaults d = NewSelectionDefaults(units);
  SelectionRequest r;
  r.units = units;
  r.powerSupply = d.PowerSupplyPosition;
  r.perPerson = d.Option1 == 0;
  r.airflowPerPerson = d.Airflow_per_person;
  r.persons = d.Number_of_persons;
  r.totalAir = d.Total_supply_air;
  r.supplyPressure = d.Supply_pressure;
  r.extractPressure = d.Extract_pressure;
  r.roomTemp = d.Indoor_Temperature;
  r.roomHumidity = d.Indoor_Relative_humidity;
  r.outdoorTemp = d.Outdoor_Temperature;
  r.outdoorHumidity = d.Outdoor_Relative_humidity;
  r.heatersNecessary = d.optInletHeater == 0;
  r.preHeaterMode = d.optPreHeater == 0 ? HeaterMode::Power : HeaterMode::Temperature;
  r.preHeaterPower = d.Inlet_Heater;
  r.afterHeaterMode = d.optAfterHeater == 0 ? HeaterMode::Power : HeaterMode::Temperature;
  r.afterHeaterPower = d.After_Heater;
  // New sets no outlet temperatures; these stand in until an option gives one.
  r.preHeaterTemp = r.outdoorTemp;
  r.afterHeaterTemp = r.roomTemp;
  r.fanSpeeds = d.FanSpeeds;
  return r;
}

double RequestedTotalAir(const SelectionRequest& request) {
  if (!request.perPerson) return request.totalAir;
  // The product goes through its whole-number text and back, so the result is the number that text
  // shows. For example, 25 × 3 gives "75" and then 75.
  return ToNumber(WholeText(request.airflowPerPerson * request.persons), kSep);
}

// The catalogue and model list are copied, so marking leaves data untouched. supplies points into
// data, so data must outlive the setup and every run made from it.
SelectionSetup PrepareSelection(const CliData& data, const ModelMarks& marks, const FanSpeedChecks& fanSpeeds) {
  SelectionSetup s;
  s.catalogue = data.product.Catalogue;
  s.models = data.product.Models;
  s.supplies = &data.product.Supplies;
  // Every mark is reset first: all models when marks.all is set, and none otherwise, before the
  // named ones are added.
  for (auto& m : s.models) m.Mark = marks.all ? 1 : 0;
  for (const auto& name : marks.names) {
    std::string_view want = Trim(name);
    bool found = false;
    // The search starts at index 1, so entry 0 of the model list is never marked by name. A name
    // found at several entries marks each of them, and a repeated name does no harm.
    for (std::size_t i = 1; i < s.models.size(); ++i)
      if (s.models[i].Name == want) {
        s.models[i].Mark = 1;
        found = true;
      }
    // The partly marked setup is a local, so it is discarded along with the exception.
    if (!found) throw UsageError("--models: the catalogue has no model \"" + std::string(want) + "\"");
  }
  // The state, units and fan-speed groups here only fill the context; what is kept is the marks
  // that ApplyModelFilters leaves in the setup's copies.
  SelectionState scratch;
  UnitSettings units;
  SelectionContext ctx{s.catalogue, s.models, *s.supplies, units, kSep, scratch, nullptr};
  FanSpeedGroups groups;
  ApplyModelFilters(ctx, fanSpeeds, groups);
  return s;
}

SelectionRun RunSelection(SelectionSetup& setup, const SelectionRequest& rq) {
  SelectionRun run;
  SelectionState& st = run.state;
  // Both the current and the chosen supply start from the requested list position.
  st.CurrentVoltage = PowerSupplyVoltage(*setup.supplies, rq.powerSupply);
  st.CurrentFrequency = PowerSupplyFrequency(*setup.supplies, rq.powerSupply);
  st.ChosenVoltage = st.CurrentVoltage;
  st.ChosenFrequency = st.CurrentFrequency;

  // The field texts as the screen holds them after confirming each field.
  SelectionFields& f = run.fields;
  // Temperatures are rounded to tenths before they become text, while humidities and pressures are
  // written as given.
  f.roomTemp = PlainText(RoundTenth(rq.roomTemp), kSep);
  f.roomHumidity = PlainText(rq.roomHumidity, kSep);
  f.point.totalSupplyAir = PlainText(RequestedTotalAir(rq), kSep);
  f.point.supplyPressure = PlainText(rq.supplyPressure, kSep);
  // The supply pressure is kept both as field text and as a number.
  f.point.storedSupplyPressure = rq.supplyPressure;
  f.point.extractPressure = PlainText(rq.extractPressure, kSep);
  f.outdoorTemp = PlainText(RoundTenth(rq.outdoorTemp), kSep);
  f.outdoorHumidity = PlainText(rq.outdoorHumidity, kSep);
  // Without heaters the screen holds both heaters in power mode at 0 W.
  f.preHeater.mode = rq.heatersNecessary ? rq.preHeaterMode : HeaterMode::Power;
  f.preHeater.power = PlainText(rq.heatersNecessary ? rq.preHeaterPower : 0, kSep);
  f.preHeater.outletTemp = PlainText(rq.preHeaterTemp, kSep);
  f.afterHeater.mode = rq.heatersNecessary ? rq.afterHeaterMode : HeaterMode::Power;
  f.afterHeater.power = PlainText(rq.heatersNecessary ? rq.afterHeaterPower : 0, kSep);
  f.afterHeater.outletTemp = PlainText(rq.afterHeaterTemp, kSep);

  SelectionContext ctx{setup.catalogue, setup.models, *setup.supplies, rq.units, kSep, st, nullptr};
  ReadSelectionInputs(ctx, f, run.results);
  // The list is built from the state that ReadSelectionInputs has just filled, so these two calls
  // must stay in this order.
  const std::vector<ModelListItem> items = BuildModelList(ctx, f.point);
  for (const ModelListItem& item : items) run.entries.push_back(item.text);
  if (!run.entries.empty()) {
    // For example, with 4 entries, entry 5 is refused with "allowed 1 to 4", and entry 3 picks
    // items[2].
    if (rq.entry < 1 || rq.entry > static_cast<int>(run.entries.size()))
      throw UsageError("--entry: " + std::to_string(rq.entry) + " is out of range; allowed 1 to " +
                       std::to_string(run.entries.size()) + " (the entries of the model list)");
    ChooseModelListEntry(st, items[static_cast<std::size_t>(rq.entry - 1)].choice);
    run.chosen = rq.entry;
  } else if (rq.entry != 1) {
    throw UsageError("--entry: " + std::to_string(rq.entry) + " cannot be chosen; the model list is empty");
  }
  // The last argument tells ComputeSelection whether an entry was chosen.
  ComputeSelection(ctx, f, run.results, run.chosen > 0);
  // A pre-heater power warms the air volume of the selection in force, which
  // exists only now: the screen reads the inputs again when that field is
  // confirmed after the list was built.
  if (f.preHeater.mode == HeaterMode::Power && ToNumber(f.preHeater.power, kSep) != 0) {
    ReadSelectionInputs(ctx, f, run.results);
    ComputeSelection(ctx, f, run.results, run.chosen > 0);
  }
  return run;
}

// This needs a finished run, because the bounds depend on its real air volume and state. The
// pre-heater is checked in whichever mode it is in, but the after-heater is checked only in
// temperature mode.
void CheckHeaterBounds(const SelectionRequest& rq, const SelectionRun& run) {
  if (!rq.heatersNecessary) return;
  // The outdoor temperature is rounded to tenths, as the field text in RunSelection is.
  const HeaterBounds b = ComputeHeaterBounds(rq.units, RoundTenth(rq.outdoorTemp), true,
                                             run.results.aerivo.realAirVolume, kSep, run.state);
  const std::string t = TemperatureUnitText(rq.units);
  // It always throws, with the value and both bounds written by PlainText followed by the unit.
  auto refuse = [](const std::string& option, double v, double low, double high, const std::string& unit) {
    throw UsageError(option + ": " + PlainText(v) + " is out of range; allowed " + PlainText(low) + " to " +
                     PlainText(high) + " " + unit + " for these conditions");
  };
  if (rq.preHeaterMode == HeaterMode::Power) {
    if (rq.preHeaterPower < b.preHeaterPower.low || rq.preHeaterPower > b.preHeaterPower.high)
      refuse("--pre-heater-power", rq.preHeaterPower, b.preHeaterPower.low, b.preHeaterPower.high, "W");
  } else if (rq.preHeaterTemp < b.preHeaterTemp.low || rq.preHeaterTemp > b.preHeaterTemp.high) {
    refuse("--pre-heater-temp", rq.preHeaterTemp, b.preHeaterTemp.low, b.preHeaterTemp.high, t);
  }
  if (rq.afterHeaterMode == HeaterMode::Temperature &&
      (rq.afterHeaterTemp < b.afterHeaterTemp.low || rq.afterHeaterTemp > b.afterHeaterTemp.high))
    refuse("--after-heater-temp", rq.afterHeaterTemp, b.afterHeaterTemp.low, b.afterHeaterTemp.high, t);
}

}  // namespace vs::cli
