// The named loads and saves of "Def.ini" (units, preferences, window sizes,
// language) and the value rules every load and save shares, so the selection
// and calculation defaults apply them the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "core/catalogue.h"
#include "core/units.h"

namespace vs {

// The settings file of the program's folder (with or without a trailing "/").
std::string SettingsPath(std::string_view appFolder);

// Value texts. A reader changes `value` only when the text is a valid value
// for the key and returns whether it did; an empty, malformed or
// out-of-range text keeps the current setting.
std::string WriteInteger(std::int64_t value);
std::string WriteReal(double value, char decimalSeparator);
bool ReadReal(std::string_view text, char decimalSeparator, double& value);
// Numbers in the user's format, rounded half to even ("2,5" -> 2 with ",").
bool ReadInteger(std::string_view text, char decimalSeparator, std::int16_t& value);
bool ReadInteger(std::string_view text, char decimalSeparator, std::int32_t& value);
// The locale-independent leading number of the text ("230V" -> 230), rounded
// half to even; a text that does not start with a number keeps the value.
bool ReadLeadingInteger(std::string_view text, std::int16_t& value);

// "Form4": the unit indexes. An index outside its unit's range keeps the
// current one.
// A settings file that cannot be read (a folder, a FIFO, a device) keeps every
// setting and is reported in the result; a missing one is no problem.
SettingsReadResult LoadUnitSettings(const std::string& path, UnitSettings& units, char decimalSeparator);
SettingsWriteResult SaveUnitSettings(const std::string& path, const UnitSettings& units);

// "Form1": a mark per model-list entry (by its name), then the flags of the
// four fan-speed classes (FanSpeedKeys order).
void LoadPreferences(const std::string& path, ModelList& models,
                     std::array<std::int16_t, 4>& fanSpeedFlags, char decimalSeparator);
SettingsWriteResult SavePreferences(const std::string& path, const ModelList& models,
                                    const std::array<std::int16_t, 4>& fanSpeedFlags);

// "Height_DEF" and "Width_DEF" of `section`, in whole twips.
void LoadWindowSize(const std::string& path, std::string_view section, std::int32_t& height,
                    std::int32_t& width, char decimalSeparator);
SettingsWriteResult SaveWindowSize(const std::string& path, std::string_view section,
                                   std::int32_t height, std::int32_t width);

// "Language" of "Form11": the language chosen last; empty when none.
std::string Read_DefIni(const std::string& path);
SettingsWriteResult SaveLanguage(const std::string& path, std::string_view language);

}  // namespace vs
