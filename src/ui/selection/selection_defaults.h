// The selection defaults: the selection screen's inputs kept in section
// "Form2" of the settings file, written when the screen closes and read by
// New, so the screen reopens with the last inputs.
#pragma once

#include <string>

#include "app/settings_file.h"
#include "selection/selection_inputs.h"

namespace vs {

class SelectionScreen;

// The 19 keys of "Form2" in their fixed order: real numbers as plain text
// with the user's decimal separator `sep`, the options and the power supply
// as whole numbers.
SettingsWriteResult WriteSelectionDefaults(const std::string& path, const SelectionInputs& inputs, char sep);

// Reads "Form2" over `inputs`: each value that is present and valid replaces
// its field, an absent, empty or malformed one keeps it. Reals are read with
// `sep`; the four options as whole numbers (halves to even) that must be 0
// or 1 (a room-conditions option of 2 reads as 1); the voltage and frequency
// as the leading number of their text, read with ".". True when
// "Indoor_Temperature" had a value.
bool ReadSelectionDefaults(const std::string& path, SelectionInputs& inputs, char sep);

// The selection screen's readDefaults hook: reads the defaults over the
// screen's current inputs and, when "Indoor_Temperature" had a value, puts
// them on the screen and clears the unsaved mark. True when it did.
bool PutSelectionDefaults(const std::string& path, SelectionScreen& screen);

}  // namespace vs
