// The "select" command of ventsizer-cli: every input of the selection screen
// as an option, entered into the screen as a user enters it; the model list,
// the chosen entry and all its results.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_data.h"
#include "cli/command_line.h"
#include "ui/selection/selection_driver.h"

namespace vs::cli {

// The options "select" accepts (shared ones included).
const std::vector<OptionDef>& SelectOptionDefs();

// The option that gives a field's value ("outdoor-temp"), without "--".
std::string_view SelectFieldOption(SelField field);

// What the options ask for. Values outside a field's fixed range are usage
// errors; what the screen bounds by its computation is entered as given.
// Inputs left out keep what the screen's New shows.
struct SelectCommandInput {
  UnitSettings units;
  SelectionEntryValues inputs;
  FanSpeedChecks fanSpeeds{1, 1, 1, 1};
  ModelMarks models;  // "ALL" unless --models names others
  int entry = 1;      // 1-based entry of the model list to choose
};
SelectCommandInput ParseSelectOptions(const ParsedArgs& args, const CliData& data);

// "--fan-speeds 1,2,4": the classes "Ex. High(1)", "High(2)", "Low(3)", "Ex. Low(4)(5)"
// by their numbers 1 to 4, or "all". At least one class.
FanSpeedChecks ParseFanSpeeds(const std::string& text, const std::string& option);

// "--models LIST": "ALL", "none" (no model marked) or model names joined by
// commas. The names are checked against the catalogue when the screen opens.
ModelMarks ParseModels(const std::string& text, const std::string& option);

// Runs "select" with the arguments after the command name.
int RunSelectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
