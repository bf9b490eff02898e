// What the select command prints, read from the selection screen: a readable
// report or JSON with the entry list, the chosen entry, every result text
// under its stable name and the numbers of SelectionState.
#pragma once

#include <string>

#include "cli/json_text.h"
#include "ui/selection/selection_driver.h"

namespace vs::cli {

// `entry` is the 1-based entry that was asked for.
std::string SelectionJson(const StandaloneSelectionScreen& screen, int entry);
std::string SelectionReport(const StandaloneSelectionScreen& screen);

// The members of SelectionState as a JSON object.
Json SelectionStateJson(const SelectionState& state);

}  // namespace vs::cli
