// The calculation defaults: both seasons, the static pressure and the power
// supply kept in section "Form8" of the settings file, written whenever the
// calculation screen's close sequence runs and read by NewCalculation, so
// the screen reopens with the last conditions. Also the range check that
// values from a calculation file or the defaults pass before they are shown.
#pragma once

#include <string>

#include "app/settings_file.h"
#include "economics/calculation_state.h"
#include "selection/selection_state.h"

namespace vs {

class CalculationScreen;

// Whether a season's value for field `index` (Text1(index), in °C, Pa and
// %) lies in the range the screen brings that field into.
bool CalculationValueFits(int index, double value);
bool SeasonFits(const SeasonInput& season, bool heating);

// The 21 keys of "Form8" in their fixed order, from the globals: reals as
// plain text with the user's decimal separator `sep`, the hours, days and
// months as whole numbers, the voltage and frequency texts as they are.
SettingsWriteResult WriteCalculationDefaults(const std::string& path, const CalculationState& calc,
                                             const SelectionState& selection, char sep);

// Reads "Form8" over the globals: each present value that reads with `sep`
// and lies in its field's range replaces its global, an absent, empty,
// malformed or out-of-range one keeps it. True when "Inp_Heating.In_Temp"
// had a value (the caller then shows the values).
bool ReadCalculationDefaults(const std::string& path, CalculationState& calc, SelectionState& selection,
                             char sep);

// NewCalculation's load of the defaults (the screen's loadDefaults hook):
// reads "Form8" over the globals and, when "Inp_Heating.In_Temp" had a
// value, shows them on the screen and clears SettingsModified. True when it
// did.
bool LoadCalculationDefaults(const std::string& path, CalculationScreen& screen, CalculationState& calc,
                             SelectionState& selection, bool& settingsModified, char sep);

}  // namespace vs
