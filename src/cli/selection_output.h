// What the select command prints: a readable report or JSON with the entry
// list, the chosen entry, every SelectionResults text under its stable name
// and the numbers of SelectionState.
#pragma once

#include <string>
#include <vector>

#include "cli/json_text.h"
#include "cli/selection_run.h"

namespace vs::cli {

std::string SelectionJson(const SelectionRequest& request, const ModelMarks& marks, const PowerSupplyList& supplies,
                          const SelectionRun& run);
std::string SelectionReport(const SelectionRequest& request, const PowerSupplyList& supplies,
                            const SelectionRun& run);

// The members of SelectionState as a JSON object.
Json SelectionStateJson(const SelectionState& state);

}  // namespace vs::cli
