// What the calc command prints: the texts of the calculation screen's result
// table and of the pay-back window (economics/calculation_texts.h,
// economics/payback_texts.h), as a readable report or as JSON with every figure.
#pragma once

#include <string>

#include "cli/calc_command.h"

namespace vs::cli {

std::string CalcJson(const CliData& data, const CalcRequest& request, const CalcRun& run);
std::string CalcReport(const CliData& data, const CalcRequest& request, const CalcRun& run);

}  // namespace vs::cli
