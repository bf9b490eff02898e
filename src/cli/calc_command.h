// The "calc" command of ventsizer-cli: the economical calculation for a
// model, fan speed and unit count over a heating and a cooling season. It
// drives the calculation screen's model as a user would (choose, type, leave)
// and prints what the screen and its pay-back window show.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_data.h"
#include "cli/command_line.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "economics/money_text.h"
#include "selection/selection_state.h"
#include "ui/calculation/calculation_screen.h"

namespace vs::cli {

const std::vector<OptionDef>& CalcOptionDefs();

// The calculation screen over the loaded data, with the program state it
// reads and writes: that of a start-up in which no selection ran (the
// selection screen's default total supply air stands in for the air volume
// of a model without fan-speed curves).
class CalcScreenRun {
 public:
  CalcScreenRun(const CliData& data, const UnitSettings& units);
  CalcScreenRun(const CalcScreenRun&) = delete;
  CalcScreenRun& operator=(const CalcScreenRun&) = delete;

  CalculationScreen& Screen() { return screen_; }
  const CalculationScreen& Screen() const { return screen_; }
  const UnitSettings& Units() const { return units_; }

 private:
  UnitSettings units_;
  std::int16_t previousPressure_ = 0;
  std::int16_t previousAirflow_ = 0;
  SelectionState selection_;
  CalculationState calculation_;
  bool settingsModified_ = false;
  CalculationScreen screen_;
};

// Opens the screen and gives it every option: the power supply, model and
// fan speed chosen by name, each field typed and left in tab order, the bonus
// typed with its box checked. A value outside a field's range, or one the
// screen does not offer, is a usage error naming the option.
void DriveCalcScreen(const ParsedArgs& args, const CliData& data, CalcScreenRun& run);

// The fixed currency format of ventsizer-cli ("$1,234.00": "." decimals,
// "," grouping, two decimals), whose symbol MoneyText removes.
CurrencyFormat CliCurrencyFormat();

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
