// The "calc" command of ventsizer-cli: the economical calculation for a
// model, fan speed and unit count over a heating and a cooling season, with
// every figure of the economic engine and the texts of the calculation
// screen and the pay-back window.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/cli_data.h"
#include "economics/calculation.h"
#include "economics/money_text.h"

namespace vs::cli {

const std::vector<OptionDef>& CalcOptionDefs();

// The inputs of the calculation screen in display units; defaults those of
// its New.
struct CalcRequest {
  UnitSettings units;
  int powerSupply = 0;  // 0-based
  std::string model;
  std::string fanSpeed;  // empty for a model without fan-speed curves
  std::int16_t unitCount = 0;  // DefaultCalcRequest: 1
  CalculationInputs inputs;     // pressure, seasons, air volume text
  std::optional<double> bonus;  // the bonus box is checked when given
};

// The calculation screen's New in `units`, for the power supply at `position`
// (first model and its first fan speed).
CalcRequest DefaultCalcRequest(const CliData& data, const UnitSettings& units, int position);
CalcRequest ParseCalcOptions(const ParsedArgs& args, const CliData& data);

// The models and fan speeds the calculation screen lists for a power supply.
std::vector<std::string> CalcModels(const CliData& data, const std::string& voltage, const std::string& frequency);
std::vector<std::string> CalcFanSpeeds(const CliData& data, const std::string& voltage,
                                       const std::string& frequency, const std::string& model);

struct CalcRun {
  CalculationState state;
  std::optional<double> axisTop;  // thousands; nullopt: not drawn
  bool cannotPayBack = false;     // "Can Not PayBack" shown
  std::string airVolumeText;      // "Supply Air" as the screen shows it
  std::string bonusText;          // the bonus field after the graph was drawn
};
CalcRun RunCalc(const CliData& data, const CalcRequest& request);

// The fixed currency format of ventsizer-cli ("$1,234.00": "." decimals,
// "," grouping, two decimals), whose symbol MoneyText removes.
CurrencyFormat CliCurrencyFormat();

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
