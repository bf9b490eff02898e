// The "select" command of ventsizer-cli: every input of the selection screen
// as an option, the model list, the chosen entry and all its results.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/cli_data.h"
#include "cli/selection_run.h"

namespace vs::cli {

// The options "select" accepts (shared ones included).
const std::vector<OptionDef>& SelectOptionDefs();

// What the options ask for, checked against the screen's ranges; inputs left
// out take the defaults of the screen's New. Usage errors throw.
struct SelectCommandInput {
  SelectionRequest request;
  ModelMarks models;  // "ALL" unless --models names others
};
SelectCommandInput ParseSelectOptions(const ParsedArgs& args, const CliData& data);

// "--fan-speeds 1,2,4": the classes "Ex. High(1)", "High(2)", "Low(3)", "Ex. Low(4)(5)"
// by their numbers 1 to 4, or "all". At least one class.
FanSpeedChecks ParseFanSpeeds(const std::string& text, const std::string& option);

// "--models LIST": "ALL", "none" (no model marked) or model names joined by
// commas. The names are checked against the catalogue by PrepareSelection.
ModelMarks ParseModels(const std::string& text, const std::string& option);

// Runs "select" with the arguments after the command name.
int RunSelectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
