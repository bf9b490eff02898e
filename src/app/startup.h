// The start routine: prepares the program-wide state and loads the data files
// in their fixed order. Called once by the program's main before any window.
#pragma once

#include <cstddef>
#include <ctime>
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

// Removes the temporary files that saves killed before they finished left
// beside the files the program and its converter write in `appFolder`:
// "Def.ini", "Price.pra" and the language files of "Conf". Only those older
// than the writer's kStaleTemporaryAge at `now` go: a younger one may be a
// save another running copy has under way. Gives how many were removed.
std::size_t RemoveUnfinishedSaves(const std::string& appFolder, std::time_t now);

// Runs the start-up sequence. Returns false when the program must end without
// a window (the catalogue is missing or unreadable; the user has been told).
bool StartUp(AppState& state, const std::string& programFolder, std::string_view tenthText,
             Prompt& prompt);

}  // namespace vs
