// Pieces every ventsizer-cli command shares: the data folder option, comma
// lists and the help texts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_data.h"
#include "cli/command_line.h"
#include "cli/json_text.h"
#include "core/units.h"

namespace vs::cli {

// The items of a comma-separated list, blanks around them removed, empty items dropped.
std::vector<std::string> SplitList(const std::string& text);

// Loads the data from --data DIR, or from the program's folder. Messages of
// the loaders go to `err`; failures throw with exit status 3.
CliData LoadData(const ParsedArgs& args, std::ostream& err, bool withPrices);

// The "units" object of the JSON output: the four indexes and the unit texts.
Json UnitsJson(const UnitSettings& units);

// The label of the power supply at the 0-based `position`; empty when there is none.
std::string SupplyLabel(const PowerSupplyList& supplies, int position);

// Help texts (help_text.cpp).
std::string GeneralHelp();
std::string SelectHelp();
std::string CalcHelp();
std::string ScheduleHelp();

}  // namespace vs::cli
