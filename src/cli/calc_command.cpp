// The "calc" command of ventsizer-cli (see calc_command.h).
#include "cli/calc_command.h"

#include <array>

#include "cli/calc_output.h"
#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/option_values.h"
#include "cli/report_pdf.h"
#include "ui/selection/selection_driver.h"
#include "core/numbers.h"
#include "ui/calculation/calculation_fields.h"
#include "reports/content/calculation_report.h"

namespace vs::cli {

namespace {

constexpr char kSep = '.';

// The option of each field Text1(i), in the screen's tab order.
constexpr std::array<const char*, CalcField::Count> kFieldOptions = {
    "air-volume",          "static-pressure",     "heating-indoor-temp",  "cooling-indoor-temp",
    "heating-indoor-rh",   "cooling-indoor-rh",   "heating-hours",        "cooling-hours",
    "heating-days",        "cooling-days",        "heating-months",       "cooling-months",
    "heating-energy-cost", "cooling-energy-cost", "heating-cop",          "cooling-cop",
    "heating-outdoor-temp", "cooling-outdoor-temp", "heating-outdoor-rh", "cooling-outdoor-rh",
    "unit-count",
};

// A field's range as an option check. Only whole values can be given where
// the keys give digits and the spin, if any, no finer steps.
ValueRange OptionRange(const FieldDef& field, const Bounds& bounds, const UnitSettings& units) {
  const bool whole = field.keys == KeyClass::Digits && SpinScale(field, units) <= 1;
  return {bounds.low, bounds.high, UnitTextFor(field.quantity, units), whole};
}

ValueRange FieldOptionRange(int i, const UnitSettings& units, std::size_t catalogueRows) {
  ValueRange r = OptionRange(CalculationField(i), CalculationFieldBounds(i, units, catalogueRows), units);
  if (i == CalcField::UnitCount) r.unit = "units";
  return r;
}

std::string Quoted(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "\"" : ", \"") + s + "\"";
  return out;
}

void ChooseModel(const ParsedArgs& args, const CliData& data, CalculationScreen& screen) {
  const auto m = args.Value("model");
  if (!m) return;
  const std::string want(Trim(*m));
  if (!screen.ChooseModelNamed(want)) {
    const int p = screen.PowerSupplies().index;
    throw UsageError("--model: \"" + want + "\" is not offered for " + SupplyLabel(data.product.Supplies, p) +
                     "; choose one of " + Quoted(screen.Models().items));
  }
}

void ChooseFanSpeed(const ParsedArgs& args, CalculationScreen& screen) {
  const auto s = args.Value("fan-speed");
  if (!s) return;
  const std::string want(Trim(*s));
  const std::string& model = screen.Models().text;
  if (screen.FanSpeeds().items.empty())
    throw UsageError("--fan-speed: the model " + model + " has no fan speeds (give --air-volume instead)");
  if (!screen.ChooseFanSpeedNamed(want))
    throw UsageError("--fan-speed: \"" + want + "\" is not a fan speed of " + model + "; choose one of " +
                     Quoted(screen.FanSpeeds().items));
}

// Types the option's value into field i and leaves the field; true when that
// recalculated.
bool EnterField(const ParsedArgs& args, const CliData& data, CalcScreenRun& run, int i) {
  const std::string option = kFieldOptions[static_cast<std::size_t>(i)];
  const auto text = args.Value(option);
  if (!text) return false;
  CalculationScreen& screen = run.Screen();
  const double v =
      CheckedNumber("--" + option, *text, FieldOptionRange(i, run.Units(), data.product.Catalogue.size()));
  if (!screen.Type(i, PlainText(v, kSep))) {
    const std::string& model = screen.Models().text;
    if (i == CalcField::AirVolume)
      throw UsageError("--air-volume: the model " + model +
                       " has fan-speed curves, so its air volume follows from the fan speed and static pressure");
    throw UsageError("--" + option + ": the model " + model +
                     " has no fan-speed curves, so its air volume is given (--air-volume) and the " +
                     std::string(CalculationField(i).role) + " is not used");
  }
  const bool changed = screen.Modified();
  screen.Leave(i);
  return changed;
}

// Types the bonus with its box checked; true when given (that recalculated).
bool EnterBonus(const ParsedArgs& args, CalculationScreen& screen) {
  const FieldDef& field = PayBackScreen::BonusField();
  const UnitSettings first;
  const auto b = NumberOption(args, "bonus", OptionRange(field, *Range(field, first), first));
  if (!b) return false;
  // Box checked, amount typed, Enter: a bonus above the price is cut to it
  // before the text is left and taken as the bonus.
  screen.SetBonusChecked(true);
  screen.TypeBonus(PlainText(*b, kSep));
  screen.BonusEnter();
  screen.LeaveBonus();
  return true;
}

}  // namespace

const std::vector<OptionDef>& CalcOptionDefs() {
  static const std::vector<OptionDef> defs = [] {
    std::vector<OptionDef> s = {{"data"}, {"json", false}, {"help", false}, {"units"}, {"power-supply"},
                                 {"model"}, {"fan-speed"}, {"unit-count"}, {"static-pressure"}, {"air-volume"},
                                 {"bonus"}};
    for (const char* season : {"heating-", "cooling-"})
      for (const char* f : {"indoor-temp", "indoor-rh", "outdoor-temp", "outdoor-rh", "hours", "days", "months",
                            "energy-cost", "cop"})
        s.push_back({std::string(season) + f});
    AddReportPdfOptions(s);
    return s;
  }();
  return defs;
}

CalcScreenRun::CalcScreenRun(const CliData& data, const UnitSettings& units)
    : units_(units),
      // No selection ran: only the selection screen's total supply air after
      // New is taken over, for a model without fan-speed curves.
      selection_([&data, &units] {
        SelectionState s;
        const StandaloneSelectionScreen opened(data.product, units, ModelMarks{}, FanSpeedChecks{1, 1, 1, 1});
        s.TotalSupplyAir = opened.State().TotalSupplyAir;
        return s;
      }()),
      screen_(CalculationSession{.catalogue = data.product.Catalogue,
                                 .supplies = data.product.Supplies,
                                 .prices = data.product.Prices,
                                 .units = units_,
                                 .previousPressure = previousPressure_,
                                 .previousAirflow = previousAirflow_,
                                 .selection = selection_,
                                 .calculation = calculation_,
                                 .settingsModified = settingsModified_,
                                 .decimalSeparator = kSep,
                                 .currency = CliCurrencyFormat(),
                                 .loadDefaults = {},
                                 .redraw = {}}) {}

void DriveCalcScreen(const ParsedArgs& args, const CliData& data, CalcScreenRun& run) {
  CalculationScreen& screen = run.Screen();
  const int position =
      PowerSupplyPosition(data.product.Supplies, args.Value("power-supply").value_or(""), "--power-supply");
  screen.Open();
  // The choices are made as the screen's load makes them, without computing,
  // so a model without fan-speed curves keeps the selection's air volume
  // rather than that of the model listed first.
  screen.SetEventsEnabled(false);
  if (screen.PowerSupplies().index != position) screen.ChoosePowerSupply(position);
  if (screen.Models().items.empty()) throw UsageError("the catalogue offers no model for this power supply");
  ChooseModel(args, data, screen);
  ChooseFanSpeed(args, screen);
  // A model without fan-speed curves takes the air volume typed; without
  // --air-volume the field is emptied, so that the computation fills it with
  // the selection's total (it may still hold what the model listed first
  // computed during the screen's load in other units).
  if (!args.Value("air-volume") && !screen.Locked(CalcField::AirVolume)) screen.Type(CalcField::AirVolume, "");
  screen.SetEventsEnabled(true);

  // Each changed field recomputes when it is left. A result without a
  // divisor (the outdoor air ratio, the pay-back year) keeps the text of the
  // computation before, so no computation is added between the steps.
  bool computed = false;
  for (int i = 0; i < CalcField::Count; ++i) computed |= EnterField(args, data, run, i);
  if (!computed) screen.Recalculate();
  EnterBonus(args, screen);
}

CurrencyFormat CliCurrencyFormat() {
  CurrencyFormat f;
  f.symbol = "$";
  f.symbolBefore = true;
  f.decimalSeparator = ".";
  f.groupSeparator = ",";
  f.groupSize = 3;
  f.decimals = 2;
  f.negative = NegativeForm::MinusFirst;
  return f;
}

int RunCalcCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, CalcOptionDefs());
  if (args.Flag("help")) {
    out << CalcHelp();
    return kExitOk;
  }
  if (!args.positional.empty()) throw UsageError("calc takes no argument \"" + args.positional.front() + "\"");
  CliData data = LoadData(args, err, true);
  UnitSettings units;
  if (auto u = args.Value("units")) units = ParseUnits(*u);
  const std::optional<ReportPdfRequest> pdf = ReportPdfOption(args, data);
  CalcScreenRun run(data, units);
  DriveCalcScreen(args, data, run);
  if (args.Flag("json"))
    out << CalcJson(data, run);
  else
    out << CalcReport(data, run);
  if (pdf) WriteReportPdf(*pdf, BuildCalculationReport(run.Screen()), ReportSources{nullptr, &run.Screen()});
  return kExitOk;
}

}  // namespace vs::cli
