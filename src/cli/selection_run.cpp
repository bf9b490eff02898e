// One selection as ventsizer-cli runs it (see selection_run.h).
#include "cli/selection_run.h"

#include <algorithm>

#include "cli/cli_error.h"
#include "core/numbers.h"
#include "selection/model_performance.h"

namespace vs::cli {

namespace {

constexpr char kSep = '.';  // ventsizer-cli reads and writes numbers with "."

// Internal default -> display value, as the unit switch of the screen converts it.
double TemperatureDefault(const UnitSettings& u, double celsius) {
  return static_cast<double>(ToIntegerHalfEven(TemperatureToDisplay(u, celsius) * 10)) / 10;
}
double PressureDefault(const UnitSettings& u, double pascal) {
  double d = PressureToDisplay(u, pascal);
  if (u.Pressure == 2) return static_cast<double>(ToIntegerHalfEven(d * 100)) / 100;
  return static_cast<double>(ToIntegerHalfEven(d));
}
double AirflowDefault(const UnitSettings& u, double m3h) { return Fix(AirflowToDisplay(u, m3h)); }

}  // namespace

SelectionRequest DefaultSelectionRequest(const UnitSettings& units) {
  SelectionRequest r;
  r.units = units;
  r.airflowPerPerson = AirflowDefault(units, 20);
  r.totalAir = AirflowDefault(units, 400);
  r.supplyPressure = PressureDefault(units, 100);
  r.extractPressure = PressureDefault(units, 150);
  r.roomTemp = TemperatureDefault(units, 24);
  r.outdoorTemp = TemperatureDefault(units, 30);
  r.preHeaterTemp = r.outdoorTemp;
  r.afterHeaterTemp = r.roomTemp;
  return r;
}

double RequestedTotalAir(const SelectionRequest& request) {
  if (!request.perPerson) return request.totalAir;
  return ToNumber(WholeText(request.airflowPerPerson * request.persons), kSep);
}

SelectionSetup PrepareSelection(const CliData& data, const std::vector<std::string>& preferred,
                                const FanSpeedChecks& fanSpeeds) {
  SelectionSetup s;
  s.catalogue = data.catalogue;
  s.models = data.models;
  s.supplies = &data.supplies;
  for (auto& m : s.models) m.Mark = preferred.empty() ? 1 : 0;
  for (const auto& name : preferred) {
    std::string_view want = Trim(name);
    bool found = false;
    for (std::size_t i = 1; i < s.models.size(); ++i)
      if (s.models[i].Name == want) {
        s.models[i].Mark = 1;
        found = true;
      }
    if (!found) throw UsageError("--models: the catalogue has no model \"" + std::string(want) + "\"");
  }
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
  st.CurrentVoltage = PowerSupplyVoltage(*setup.supplies, rq.powerSupply);
  st.CurrentFrequency = PowerSupplyFrequency(*setup.supplies, rq.powerSupply);
  st.ChosenVoltage = st.CurrentVoltage;
  st.ChosenFrequency = st.CurrentFrequency;

  // The field texts as the screen holds them after confirming each field.
  SelectionFields& f = run.fields;
  f.roomTemp = PlainText(RoundTenth(rq.roomTemp), kSep);
  f.roomHumidity = PlainText(rq.roomHumidity, kSep);
  f.point.totalSupplyAir = PlainText(RequestedTotalAir(rq), kSep);
  f.point.supplyPressure = PlainText(rq.supplyPressure, kSep);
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
  run.entries = BuildModelList(ctx, f.point);
  if (!run.entries.empty()) {
    if (rq.entry < 1 || rq.entry > static_cast<int>(run.entries.size()))
      throw UsageError("--entry: " + std::to_string(rq.entry) + " is out of range; allowed 1 to " +
                       std::to_string(run.entries.size()) + " (the entries of the model list)");
    if (ChooseModelListEntry(st, run.entries[static_cast<std::size_t>(rq.entry - 1)])) run.chosen = rq.entry;
  } else if (rq.entry != 1) {
    throw UsageError("--entry: " + std::to_string(rq.entry) + " cannot be chosen; the model list is empty");
  }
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

HeaterBounds ComputeHeaterBounds(const SelectionRequest& rq, const SelectionRun& run) {
  HeaterBounds b;
  const UnitSettings& u = rq.units;
  const double outdoorShown = RoundTenth(rq.outdoorTemp);
  const double tOA = TemperatureToInternal(u, outdoorShown);
  const double S = ExhaustSaturationLimit(run.state);
  constexpr double kNoLimit = -9.9;
  // Power that warms the real air volume Q (m3/h) by dt kelvins.
  auto power = [](double Q, double dt) { return Fix(Q * 1.2 * 0.24 * dt / 860 * 1000); };

  if (rq.heatersNecessary && !run.results.aerivo.realAirVolume.empty()) {
    double Q = AirflowToInternal(u, ToNumber(run.results.aerivo.realAirVolume, kSep));
    if (tOA < kNoLimit) b.preHeaterPowerLow = power(Q, kNoLimit - tOA);
    if (S >= kNoLimit && S >= tOA) b.preHeaterPowerLow = power(Q, S - tOA);
  }

  // Rise of the pre-heater outlet temperature over the outdoor air. The two
  // cases the screen leaves open (no limit while the outdoor air is above
  // -9.9 °C, a limit below the outdoor temperature) need no pre-heating, as
  // the power mode's 0 W says; their rise is 0.
  double g = 0;
  if (tOA < kNoLimit && S < kNoLimit)
    g = kNoLimit - tOA;
  else if (S >= kNoLimit && S >= tOA)
    g = S - tOA;
  if (u.Temperature == 0) {
    b.preHeaterTempLow = Fix(10 * (outdoorShown + g)) / 10;
    b.preHeaterTempHigh = 50;
  } else {
    b.preHeaterTempLow = Fix(10 * TemperatureToDisplay(u, tOA + g)) / 10;
    b.preHeaterTempHigh = 122;
  }

  b.afterHeaterTempLow =
      u.Temperature == 0 ? run.state.SupplyAir.t : RoundTenth(TemperatureToDisplay(u, run.state.SupplyAir.t));
  b.afterHeaterTempHigh = 122;
  return b;
}

void CheckHeaterBounds(const SelectionRequest& rq, const SelectionRun& run) {
  if (!rq.heatersNecessary) return;
  const HeaterBounds b = ComputeHeaterBounds(rq, run);
  const std::string t = TemperatureUnitText(rq.units);
  auto refuse = [](const std::string& option, double v, double low, double high, const std::string& unit) {
    throw UsageError(option + ": " + PlainText(v) + " is out of range; allowed " + PlainText(low) + " to " +
                     PlainText(high) + " " + unit + " for these conditions");
  };
  if (rq.preHeaterMode == HeaterMode::Power) {
    if (rq.preHeaterPower < b.preHeaterPowerLow || rq.preHeaterPower > b.preHeaterPowerHigh)
      refuse("--pre-heater-power", rq.preHeaterPower, b.preHeaterPowerLow, b.preHeaterPowerHigh, "W");
  } else if (rq.preHeaterTemp < b.preHeaterTempLow || rq.preHeaterTemp > b.preHeaterTempHigh) {
    refuse("--pre-heater-temp", rq.preHeaterTemp, b.preHeaterTempLow, b.preHeaterTempHigh, t);
  }
  if (rq.afterHeaterMode == HeaterMode::Temperature &&
      (rq.afterHeaterTemp < b.afterHeaterTempLow || rq.afterHeaterTemp > b.afterHeaterTempHigh))
    refuse("--after-heater-temp", rq.afterHeaterTemp, b.afterHeaterTempLow, b.afterHeaterTempHigh, t);
}

}  // namespace vs::cli
