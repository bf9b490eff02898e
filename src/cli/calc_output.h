// What the calc command prints: the calculation screen's field texts and
// result rows and its pay-back window (ui/calculation_results.h), as a
// readable report or as JSON with every figure of the calculation.
#pragma once

#include <string>

#include "cli/calc_command.h"

namespace vs::cli {

std::string CalcJson(const CliData& data, const CalcScreenRun& run);
std::string CalcReport(const CliData& data, const CalcScreenRun& run);

}  // namespace vs::cli
