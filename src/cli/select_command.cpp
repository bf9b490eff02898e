// The "select" command of ventsizer-cli (see select_command.h).
#include "cli/select_command.h"

#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/input_ranges.h"
#include "cli/option_values.h"
#include "cli/selection_output.h"
#include "core/numbers.h"

namespace vs::cli {

const std::vector<OptionDef>& SelectOptionDefs() {
  static const std::vector<OptionDef> defs = {
      {"data"}, {"json", false}, {"help", false}, {"units"}, {"power-supply"}, {"heaters"},
      {"airflow-per-person"}, {"persons"}, {"total-air"}, {"supply-pressure"}, {"extract-pressure"},
      {"outdoor-temp"}, {"outdoor-rh"}, {"room-temp"}, {"room-rh"}, {"pre-heater-power"},
      {"pre-heater-temp"}, {"after-heater-power"}, {"after-heater-temp"}, {"fan-speeds"}, {"models"},
      {"entry"},
  };
  return defs;
}

FanSpeedChecks ParseFanSpeeds(const std::string& text, const std::string& option) {
  FanSpeedChecks checks{0, 0, 0, 0};
  if (Trim(text) == "all") return {1, 1, 1, 1};
  for (const auto& item : SplitList(text)) {
    int n = static_cast<int>(CheckedNumber(option, item, {1, 4, "(1 Ex. High, 2 High, 3 Low, 4 Ex. Low)", true}));
    checks[static_cast<std::size_t>(n - 1)] = 1;
  }
  if (checks == FanSpeedChecks{0, 0, 0, 0}) throw UsageError(option + ": at least one fan-speed class (1 to 4)");
  return checks;
}

ModelMarks ParseModels(const std::string& text, const std::string& option) {
  const std::string_view v = Trim(text);
  if (v == "ALL") return {};
  if (v == "none") return {false, {}};
  ModelMarks marks{false, SplitList(text)};
  if (marks.names.empty()) throw UsageError(option + ": name at least one model, or ALL, or none");
  return marks;
}

SelectCommandInput ParseSelectOptions(const ParsedArgs& args, const CliData& data) {
  SelectCommandInput in;
  UnitSettings units;
  if (auto u = args.Value("units")) units = ParseUnits(*u);
  SelectionRequest& r = in.request;
  r = DefaultSelectionRequest(units);
  r.powerSupply = PowerSupplyPosition(data.product.Supplies, args.Value("power-supply").value_or(""), "--power-supply");

  if (auto h = args.Value("heaters")) {
    std::string v(Trim(*h));
    if (v == "necessary")
      r.heatersNecessary = true;
    else if (v != "unnecessary")
      throw UsageError("--heaters: \"" + v + "\" must be necessary or unnecessary");
  }

  const bool perPersonGiven = args.Has("airflow-per-person") || args.Has("persons");
  if (perPersonGiven && args.Has("total-air"))
    throw UsageError("--total-air cannot be combined with --airflow-per-person or --persons");
  if (auto v = NumberOption(args, "airflow-per-person", AirflowPerPersonRange(units))) r.airflowPerPerson = *v;
  if (auto v = NumberOption(args, "persons", PersonsRange())) r.persons = *v;
  if (auto v = NumberOption(args, "total-air", TotalAirRange(units))) {
    r.totalAir = *v;
    r.perPerson = false;
  }
  if (r.perPerson) {
    ValueRange total = TotalAirRange(units);
    if (r.airflowPerPerson * r.persons > total.high)
      throw UsageError("--airflow-per-person × --persons: " + PlainText(r.airflowPerPerson) + " × " +
                       PlainText(r.persons) + " is out of range; the total supply air allowed is " + RangeText(total));
  }

  if (auto v = NumberOption(args, "supply-pressure", StaticPressureRange(units))) r.supplyPressure = *v;
  if (auto v = NumberOption(args, "extract-pressure", StaticPressureRange(units))) r.extractPressure = *v;
  if (auto v = NumberOption(args, "outdoor-temp", TemperatureRange(units))) r.outdoorTemp = *v;
  if (auto v = NumberOption(args, "outdoor-rh", HumidityRange())) r.outdoorHumidity = *v;
  if (auto v = NumberOption(args, "room-temp", TemperatureRange(units))) r.roomTemp = *v;
  if (auto v = NumberOption(args, "room-rh", HumidityRange())) r.roomHumidity = *v;

  for (const char* h : {"pre-heater-power", "pre-heater-temp", "after-heater-power", "after-heater-temp"})
    if (args.Has(h) && !r.heatersNecessary) throw UsageError(std::string("--") + h + " needs --heaters necessary");
  if (args.Has("pre-heater-power") && args.Has("pre-heater-temp"))
    throw UsageError("--pre-heater-power and --pre-heater-temp exclude each other (power given or outlet temperature given)");
  if (args.Has("after-heater-power") && args.Has("after-heater-temp"))
    throw UsageError("--after-heater-power and --after-heater-temp exclude each other");
  if (auto v = NumberOption(args, "pre-heater-power", HeaterPowerRange())) r.preHeaterPower = *v;
  if (auto v = NumberOption(args, "pre-heater-temp", TemperatureRange(units))) {
    r.preHeaterMode = HeaterMode::Temperature;
    r.preHeaterTemp = *v;
  }
  if (auto v = NumberOption(args, "after-heater-power", HeaterPowerRange())) r.afterHeaterPower = *v;
  if (auto v = NumberOption(args, "after-heater-temp", AfterHeaterTempRange(units))) {
    r.afterHeaterMode = HeaterMode::Temperature;
    r.afterHeaterTemp = *v;
  }

  if (auto v = args.Value("fan-speeds")) r.fanSpeeds = ParseFanSpeeds(*v, "--fan-speeds");
  if (auto v = args.Value("models")) in.models = ParseModels(*v, "--models");
  if (auto v = NumberOption(args, "entry", {1, 99, "", true})) r.entry = static_cast<int>(*v);
  return in;
}

int RunSelectCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, SelectOptionDefs());
  if (args.Flag("help")) {
    out << SelectHelp();
    return kExitOk;
  }
  if (!args.positional.empty()) throw UsageError("select takes no argument \"" + args.positional.front() + "\"");
  CliData data = LoadData(args, err, false);
  SelectCommandInput in = ParseSelectOptions(args, data);
  SelectionSetup setup = PrepareSelection(data, in.models, in.request.fanSpeeds);
  SelectionRun run = RunSelection(setup, in.request);
  CheckHeaterBounds(in.request, run);
  if (args.Flag("json"))
    out << SelectionJson(in.request, in.models, *setup.supplies, run);
  else
    out << SelectionReport(in.request, *setup.supplies, run);
  return kExitOk;
}

}  // namespace vs::cli
