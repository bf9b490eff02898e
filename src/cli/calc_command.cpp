// The "calc" command of ventsizer-cli (see calc_command.h).
#include "cli/calc_command.h"

#include <algorithm>

#include "cli/calc_output.h"
#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/input_ranges.h"
#include "cli/option_values.h"
#include "core/numbers.h"
#include "core/power_supply.h"
#include "economics/calculation_defaults.h"
#include "economics/calculation_texts.h"
#include "economics/payback.h"
#include "selection/model_performance.h"
#include "selection/selection_defaults.h"

namespace vs::cli {

namespace {

constexpr char kSep = '.';

ValueRange CalcPressureRange(const UnitSettings& u) {
  ValueRange r = StaticPressureRange(u);
  r.whole = false;  // the spin gives tenths (thousandths in InH2O)
  return r;
}

void ReadSeasonOptions(const ParsedArgs& args, const std::string& prefix, const UnitSettings& u, SeasonFields& s) {
  if (auto v = NumberOption(args, prefix + "indoor-temp", TemperatureRange(u))) s.In_Temp = *v;
  if (auto v = NumberOption(args, prefix + "indoor-rh", HumidityRange())) s.In_RH = *v;
  if (auto v = NumberOption(args, prefix + "outdoor-temp", TemperatureRange(u))) s.Out_Temp = *v;
  if (auto v = NumberOption(args, prefix + "outdoor-rh", HumidityRange())) s.Out_RH = *v;
  if (auto v = NumberOption(args, prefix + "hours", HoursPerDayRange())) s.Hour_Day = *v;
  if (auto v = NumberOption(args, prefix + "days", DaysPerMonthRange())) s.Day_Month = *v;
  if (auto v = NumberOption(args, prefix + "months", MonthsPerYearRange())) s.Month_Year = *v;
  if (auto v = NumberOption(args, prefix + "energy-cost", EnergyCostRange())) s.Energy_Cost = *v;
  if (auto v = NumberOption(args, prefix + "cop", CopRange())) s.Cop = *v;
}

std::string Quoted(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += (out.empty() ? "\"" : ", \"") + s + "\"";
  return out;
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
    return s;
  }();
  return defs;
}

std::vector<std::string> CalcModels(const CliData& data, const std::string& voltage, const std::string& frequency) {
  std::vector<std::string> out;
  std::string last;
  for (const auto& r : data.product.Catalogue) {
    if (r.ModelName == last) continue;
    if (!RowMatchesSupply(r, frequency, voltage)) continue;
    out.push_back(r.ModelName);
    last = r.ModelName;
  }
  return out;
}

std::vector<std::string> CalcFanSpeeds(const CliData& data, const std::string& voltage,
                                       const std::string& frequency, const std::string& model) {
  std::vector<std::string> out;
  for (const auto& r : data.product.Catalogue)
    if (RowMatchesSupply(r, frequency, voltage) && r.ModelName == Trim(model) && !r.FanSpeedCode.empty())
      out.push_back(r.FanSpeedName);
  return out;
}

CalcRequest DefaultCalcRequest(const CliData& data, const UnitSettings& units, int position) {
  CalcRequest r;
  r.units = units;
  r.powerSupply = position;
  const std::string v = PowerSupplyVoltage(data.product.Supplies, position);
  const std::string f = PowerSupplyFrequency(data.product.Supplies, position);
  auto models = CalcModels(data, v, f);
  if (!models.empty()) r.model = models.front();
  auto speeds = CalcFanSpeeds(data, v, f, r.model);
  if (!speeds.empty()) r.fanSpeed = speeds.front();
  const CalculationDefaults d = NewCalculationDefaults(units);
  r.inputs.StaticPressure = d.StaticPressure;
  r.inputs.Heating = d.Heating;
  r.inputs.Cooling = d.Cooling;
  r.unitCount = NewCalculationUnitCount(0);  // no selection ran
  // The selection screen's default total supply air stands in for the air
  // volume of a model without fan-speed curves.
  r.inputs.TotalSupplyAir = NewSelectionDefaults(units).Total_supply_air;
  r.inputs.DecimalSeparator = kSep;
  return r;
}

CalcRequest ParseCalcOptions(const ParsedArgs& args, const CliData& data) {
  UnitSettings units;
  if (auto u = args.Value("units")) units = ParseUnits(*u);
  int position = PowerSupplyPosition(data.product.Supplies, args.Value("power-supply").value_or(""), "--power-supply");
  CalcRequest r = DefaultCalcRequest(data, units, position);
  const std::string v = PowerSupplyVoltage(data.product.Supplies, position);
  const std::string f = PowerSupplyFrequency(data.product.Supplies, position);

  if (auto m = args.Value("model")) {
    auto models = CalcModels(data, v, f);
    std::string want(Trim(*m));
    if (std::find(models.begin(), models.end(), want) == models.end())
      throw UsageError("--model: \"" + want + "\" is not offered for " +
                       data.product.Supplies[std::size_t(position)].Label + "; choose one of " + Quoted(models));
    r.model = want;
    auto speeds = CalcFanSpeeds(data, v, f, r.model);
    r.fanSpeed = speeds.empty() ? "" : speeds.front();
  }
  if (r.model.empty()) throw UsageError("the catalogue offers no model for this power supply");
  auto speeds = CalcFanSpeeds(data, v, f, r.model);
  if (auto s = args.Value("fan-speed")) {
    std::string want(Trim(*s));
    if (speeds.empty())
      throw UsageError("--fan-speed: the model " + r.model + " has no fan speeds (give --air-volume instead)");
    if (std::find(speeds.begin(), speeds.end(), want) == speeds.end())
      throw UsageError("--fan-speed: \"" + want + "\" is not a fan speed of " + r.model + "; choose one of " +
                       Quoted(speeds));
    r.fanSpeed = want;
  }
  if (auto a = args.Value("air-volume")) {
    if (!speeds.empty())
      throw UsageError("--air-volume: the model " + r.model +
                       " has fan-speed curves, so its air volume follows from the fan speed and static pressure");
    r.inputs.AirVolumeText = PlainText(CheckedNumber("--air-volume", *a, TotalAirRange(units)), kSep);
  }
  const std::size_t rows = data.product.Catalogue.size();
  ValueRange unitsRange{1, static_cast<double>(std::min<std::size_t>(rows, 32767)), "units", true};
  if (auto n = NumberOption(args, "unit-count", unitsRange)) r.unitCount = static_cast<std::int16_t>(*n);
  if (auto p = NumberOption(args, "static-pressure", CalcPressureRange(units))) r.inputs.StaticPressure = *p;
  ReadSeasonOptions(args, "heating-", units, r.inputs.Heating);
  ReadSeasonOptions(args, "cooling-", units, r.inputs.Cooling);
  if (auto b = NumberOption(args, "bonus", BonusRange())) r.bonus = *b;
  return r;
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

CalcRun RunCalc(const CliData& data, const CalcRequest& rq) {
  CalcRun run;
  CalculationState& st = run.state;
  st.CalcModel = rq.model;
  st.CalcFanSpeed = rq.fanSpeed;
  st.CalcUnits = rq.unitCount;
  const std::string v = PowerSupplyVoltage(data.product.Supplies, rq.powerSupply);
  const std::string f = PowerSupplyFrequency(data.product.Supplies, rq.powerSupply);
  CalculationInputs inputs = rq.inputs;
  Calculate(st, inputs, data.product.Catalogue, data.product.Prices, rq.units, PowerSupplyTexts{v, f});
  run.airVolumeText = CalcAirVolumeText(rq.units, st, inputs, rq.fanSpeed.empty(), kSep);

  // The pay-back window: the bonus never exceeds the Aerivo price.
  if (rq.bonus) {
    Money b = Money::FromDoubleSaturated(*rq.bonus);
    if (st.PriceAerivo - b < Money()) {
      b = st.PriceAerivo;
      run.bonusText = PlainText(st.PriceAerivo.ToDouble(), kSep);
    } else {
      run.bonusText = PlainText(*rq.bonus, kSep);
    }
    st.Bonus = b;
  } else {
    run.bonusText = "0";
  }
  FindPayBackYear(st);
  if (st.PayBackYear <= 30) run.axisTop = PayBackAxisTop(st);
  run.cannotPayBack = st.PayBackYear > 30;
  return run;
}

int RunCalcCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, CalcOptionDefs());
  if (args.Flag("help")) {
    out << CalcHelp();
    return kExitOk;
  }
  if (!args.positional.empty()) throw UsageError("calc takes no argument \"" + args.positional.front() + "\"");
  CliData data = LoadData(args, err, true);
  CalcRequest rq = ParseCalcOptions(args, data);
  CalcRun run = RunCalc(data, rq);
  if (args.Flag("json"))
    out << CalcJson(data, rq, run);
  else
    out << CalcReport(data, rq, run);
  return kExitOk;
}

}  // namespace vs::cli
