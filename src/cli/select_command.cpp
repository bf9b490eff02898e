// The "select" command of ventsizer-cli (see select_command.h).
#include "cli/select_command.h"

#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/field_option.h"
#include "cli/option_values.h"
#include "cli/report_pdf.h"
#include "cli/selection_output.h"
#include "core/numbers.h"
#include "reports/content/selection_report.h"

namespace vs::cli {

namespace {

// Links a field to its option name. SelectFieldOption searches kFieldOptions for a field, and
// ParseSelectOptions reads the fields in the table's order.
struct FieldOption {
  SelField field;
  std::string_view option;
};

// In the order the options are checked.
constexpr FieldOption kFieldOptions[] = {
    {SelField::AirflowPerPerson, "airflow-per-person"},
    {SelField::Persons, "persons"},
    {SelField::TotalAir, "total-air"},
    {SelField::SupplyPressure, "supply-pressure"},
    {SelField::ExtractPressure, "extract-pressure"},
    {SelField::OutdoorTemp, "outdoor-temp"},
    {SelField::OutdoorHumidity, "outdoor-rh"},
    {SelField::RoomTemp, "room-temp"},
    {SelField::RoomHumidity, "room-rh"},
    {SelField::PreHeaterPower, "pre-heater-power"},
    {SelField::PreHeaterTemp, "pre-heater-temp"},
    {SelField::AfterHeaterPower, "after-heater-power"},
    {SelField::AfterHeaterTemp, "after-heater-temp"},
};

// The field's value from its option, checked; nothing when it was not given.
void ReadFieldOption(const ParsedArgs& args, const UnitSettings& units, SelField field, SelectionEntryValues& in) {
  // The option name is looked up from the field, and "--" plus that name is the `what` in value
  // error messages. For example, a bad OutdoorTemp is reported as "--outdoor-temp".
  const std::string name(SelectFieldOption(field));
  const auto text = args.Value(name);
  if (!text) return;
  in[field] = FieldOptionValue("--" + name, *text, SelectionFieldDef(field), units,
                               field == SelField::Persons ? "persons" : "");
}

}  // namespace

const std::vector<OptionDef>& SelectOptionDefs() {
  // Built once, at first call. The command's own options are followed by the two that
  // AddReportPdfOptions appends.
  static const std::vector<OptionDef> defs = [] {
    std::vector<OptionDef> s = {
        {"data"}, {"json", false}, {"help", false}, {"units"}, {"power-supply"}, {"heaters"},
        {"airflow-per-person"}, {"persons"}, {"total-air"}, {"supply-pressure"}, {"extract-pressure"},
        {"outdoor-temp"}, {"outdoor-rh"}, {"room-temp"}, {"room-rh"}, {"pre-heater-power"},
        {"pre-heater-temp"}, {"after-heater-power"}, {"after-heater-temp"}, {"fan-speeds"}, {"models"},
        {"entry"},
    };
    AddReportPdfOptions(s);
    return s;
  }();
  return defs;
}

std::string_view SelectFieldOption(SelField field) {
  // A field missing from kFieldOptions gives an empty view.
  for (const FieldOption& f : kFieldOptions)
    if (f.field == field) return f.option;
  return {};
}

FanSpeedChecks ParseFanSpeeds(const std::string& text, const std::string& option) {
  FanSpeedChecks checks{0, 0, 0, 0};
  // Only the exact word "all" (blanks trimmed) checks every class. Otherwise each listed number
  // must be a whole number from 1 to 4.
  if (Trim(text) == "all") return {1, 1, 1, 1};
  for (const auto& item : SplitList(text)) {
    int n = static_cast<int>(CheckedNumber(option, item, {1, 4, "(1 Ex. High, 2 High, 3 Low, 4 Ex. Low)", true}));
    // For example, "1,4" gives {1,0,0,1}. A repeated number sets the same slot again, so "2,2"
    // gives {0,1,0,0}.
    checks[static_cast<std::size_t>(n - 1)] = 1;
  }
  // A list that yields no number leaves all four slots at 0 and is refused.
  if (checks == FanSpeedChecks{0, 0, 0, 0}) throw UsageError(option + ": at least one fan-speed class (1 to 4)");
  return checks;
}

ModelMarks ParseModels(const std::string& text, const std::string& option) {
  const std::string_view v = Trim(text);
  // The match is case-sensitive: "ALL" returns the default marks, while "all" is taken as a model
  // name. "none" gives no marks and no names.
  if (v == "ALL") return {};
  if (v == "none") return {false, {}};
  ModelMarks marks{false, SplitList(text)};
  // The names are not checked here; RequireKnownModels checks them after the data is loaded.
  if (marks.names.empty()) throw UsageError(option + ": name at least one model, or ALL, or none");
  return marks;
}

SelectCommandInput ParseSelectOptions(const ParsedArgs& args, const CliData& data) {
  SelectCommandInput c;
  // Units are parsed first because every field value below is converted with c.units.
  if (auto u = args.Value("units")) c.units = ParseUnits(*u);
  SelectionEntryValues& in = c.inputs;
  // An absent --power-supply is passed on as an empty string.
  in.powerSupply = PowerSupplyPosition(data.product.Supplies, args.Value("power-supply").value_or(""), "--power-supply");

  if (auto h = args.Value("heaters")) {
    std::string v(Trim(*h));
    if (v == "necessary")
      in.heatersNecessary = true;
    else if (v != "unnecessary")
      throw UsageError("--heaters: \"" + v + "\" must be necessary or unnecessary");
  }

  const bool perPersonGiven = args.Has("airflow-per-person") || args.Has("persons");
  if (perPersonGiven && args.Has("total-air"))
    throw UsageError("--total-air cannot be combined with --airflow-per-person or --persons");
  // Per-person entry is used unless --total-air is given.
  in.perPerson = !args.Has("total-air");

  for (const FieldOption& f : kFieldOptions) {
    // The heater rules run when the loop reaches PreHeaterPower. By then every earlier field
    // option has been read, so an error in those values is reported before a heater rule error.
    if (f.field == SelField::PreHeaterPower) {
      // The heater options' own rules come before their values.
      for (const char* h : {"pre-heater-power", "pre-heater-temp", "after-heater-power", "after-heater-temp"})
        if (args.Has(h) && !in.heatersNecessary) throw UsageError(std::string("--") + h + " needs --heaters necessary");
      if (args.Has("pre-heater-power") && args.Has("pre-heater-temp"))
        throw UsageError(
            "--pre-heater-power and --pre-heater-temp exclude each other (power given or outlet temperature given)");
      if (args.Has("after-heater-power") && args.Has("after-heater-temp"))
        throw UsageError("--after-heater-power and --after-heater-temp exclude each other");
    }
    ReadFieldOption(args, c.units, f.field, in);
  }
  // Giving an outlet temperature switches that heater to temperature mode. Without it the mode
  // stays as the struct holds it.
  if (in[SelField::PreHeaterTemp]) in.preHeaterMode = HeaterMode::Temperature;
  if (in[SelField::AfterHeaterTemp]) in.afterHeaterMode = HeaterMode::Temperature;

  if (auto v = args.Value("fan-speeds")) c.fanSpeeds = ParseFanSpeeds(*v, "--fan-speeds");
  if (auto v = args.Value("models")) c.models = ParseModels(*v, "--models");
  // --entry must be a whole number from 1 to 99; its upper bound against the real list is checked
  // only after the screen has computed.
  if (auto v = NumberOption(args, "entry", {1, 99, "", true})) c.entry = static_cast<int>(*v);
  return c;
}

int RunSelectCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, SelectOptionDefs());
  if (args.Flag("help")) {
    out << SelectHelp();
    return kExitOk;
  }
  if (!args.positional.empty()) throw UsageError("select takes no argument \"" + args.positional.front() + "\"");
  // Data is loaded before the options are parsed, because the --power-supply lookup needs the
  // product's supplies. The PDF options are checked next, before any computation.
  CliData data = LoadData(args, err, false);
  const SelectCommandInput c = ParseSelectOptions(args, data);
  const std::optional<ReportPdfRequest> pdf = ReportPdfOption(args, data);

  RequireKnownModels(data, c.models);
  StandaloneSelectionScreen screen(data.product, c.units, c.models, c.fanSpeeds);
  SelectionEntryValues inputs = c.inputs;
  // A pre-heater power left out is the one the screen opened with, typed
  // last like a given one: the heater checks of the fields before it react
  // to conditions on the way (an outdoor temperature confirmed before the
  // room temperature), and only the conditions entered bound it.
  if (inputs.heatersNecessary && inputs.preHeaterMode == HeaterMode::Power && !inputs[SelField::PreHeaterPower])
    inputs[SelField::PreHeaterPower] = ToNumber(screen.Screen().Text(SelField::PreHeaterPower), '.');
  // The screen counts entries from 0, and --entry counts from 1.
  inputs.entry = c.entry - 1;
  SelectionEntry entry(screen.Screen());
  if (!entry.Enter(inputs)) throw UsageError(entry.PersonsCutMessage("--airflow-per-person", "--persons"));
  const int entries = static_cast<int>(screen.Screen().Entries().size());
  // For example, with 3 entries "--entry 5" is refused as out of range, allowed 1 to 3. With an
  // empty list only the default --entry 1 passes.
  if (entries == 0 && c.entry != 1)
    throw UsageError("--entry: " + std::to_string(c.entry) + " cannot be chosen; the model list is empty");
  if (c.entry > entries && entries > 0)
    throw UsageError("--entry: " + std::to_string(c.entry) + " is out of range; allowed 1 to " +
                     std::to_string(entries) + " (the entries of the model list)");

  // What the screen's heater checks changed on their own.
  for (const Adjustment& a : entry.Adjustments())
    err << "ventsizer-cli: --" << SelectFieldOption(a.field) << ' ' << a.text << '\n';
  // The PDF is written after the report is printed, so a failed PDF write (exit status 4) comes
  // after the output is already on `out`.
  out << (args.Flag("json") ? SelectionJson(screen, c.entry) : SelectionReport(screen));
  if (pdf) WriteReportPdf(*pdf, BuildSelectionReport(screen.Screen()), ReportSources{&screen.Screen(), nullptr});
  return kExitOk;
}

}  // namespace vs::cli
