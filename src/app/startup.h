// The start routine: prepares the program-wide state and loads the data files
// in their fixed order. Called once by the program's main before any window.
#pragma once

#include <string>
#include <string_view>

#include "app/app_state.h"

namespace vs {

class Prompt;

// The folder with a trailing "/" added when it has none.
std::string AppFolderFrom(std::string folder);

// The decimal separator from the text of one tenth in the user's number
// format: ".1" (two characters, no leading zero) gives its first character,
// "0,1" its second.
char DecimalSeparatorFrom(std::string_view tenthText);

// Runs the start-up sequence. Returns false when the program must end without
// a window (the catalogue is missing or unreadable; the user has been told).
bool StartUp(AppState& state, const std::string& programFolder, std::string_view tenthText,
             Prompt& prompt);

}  // namespace vs
