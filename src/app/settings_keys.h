// The table of every section and key of "Def.ini": names, order and the text
// form of each value. The loads and saves of units, preferences, selection
// and calculation defaults and window sizes all build their key lists here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_file.h"
#include "core/catalogue.h"

namespace vs {

// How a value is written and read back.
enum class KeyForm {
  Real,     // plain text of the number with the user's decimal separator
  Integer,  // decimal digits, "-" when negative
  Text,     // as is
};

struct SettingKey {
  std::string_view Name;
  KeyForm Form;
  // Read with a locale-independent parse of the leading number ("230V" ->
  // 230), then rounded to an integer.
  bool LeadingNumber = false;
};

inline constexpr std::string_view kSettingsFileName = "Def.ini";

// Section names: each is named after the window whose settings it holds.
inline constexpr std::string_view kLauncherSection = "Form11";
inline constexpr std::string_view kUnitsSection = "Form4";
inline constexpr std::string_view kPreferencesSection = "Form1";
inline constexpr std::string_view kSelectionSection = "Form2";
inline constexpr std::string_view kCalculationSection = "Form8";
inline constexpr std::string_view kChartSection = "Form3";
inline constexpr std::string_view kPaybackSection = "Form9";

// "Form11": the language chosen in the launcher.
inline constexpr std::array<SettingKey, 1> kLanguageKeys{{{"Language", KeyForm::Text}}};

// "Form4": the unit indexes, in the order of UnitSettings.
inline constexpr std::array<SettingKey, 4> kUnitKeys{{
    {"Temperature", KeyForm::Integer},
    {"Pressure", KeyForm::Integer},
    {"Airflow", KeyForm::Integer},
    {"Enthalpy", KeyForm::Integer},
}};

// The four fan-speed classes of the preference filter; after the model names
// they are also the last four keys of "Form1".
inline constexpr std::array<std::string_view, 4> FanSpeedKeys{
    "Ex. High(1)", "High(2)", "Low(3)", "Ex. Low(4)(5)"};

// "Form2": the selection defaults. "Option1" is an integer whose stored 2 the
// selection defaults read as 1.
inline constexpr std::array<SettingKey, 19> kSelectionKeys{{
    {"Indoor_Temperature", KeyForm::Real},
    {"Indoor_Relative_humidity", KeyForm::Real},
    {"Airflow_per_person", KeyForm::Real},
    {"Number_of_persons", KeyForm::Real},
    {"Total_supply_air", KeyForm::Real},
    {"Supply_pressure", KeyForm::Real},
    {"Extract_pressure", KeyForm::Real},
    {"Inlet_Heater", KeyForm::Real},
    {"Outdoor_Temperature", KeyForm::Real},
    {"Outdoor_Relative_humidity", KeyForm::Real},
    {"Option1", KeyForm::Integer},
    {"PowerSupply", KeyForm::Integer, true},
    {"Frequency", KeyForm::Integer, true},
    {"After_Heater", KeyForm::Real},
    {"optPreHeater", KeyForm::Integer},
    {"optAfterHeater", KeyForm::Integer},
    {"Pre_Temperature", KeyForm::Real},
    {"After_Temperature", KeyForm::Real},
    {"optInletHeater", KeyForm::Integer},
}};

// "Form8": the calculation defaults; the window size follows in the same
// section, written separately when the window closes.
inline constexpr std::array<SettingKey, 21> kCalculationKeys{{
    {"Inp_Heating.In_Temp", KeyForm::Real},
    {"Inp_Heating.Out_Temp", KeyForm::Real},
    {"Inp_Heating.In_RH", KeyForm::Real},
    {"Inp_Heating.Out_RH", KeyForm::Real},
    {"Inp_Heating.Hour_Day", KeyForm::Integer},
    {"Inp_Heating.Day_Month", KeyForm::Integer},
    {"Inp_Heating.Month_Year", KeyForm::Integer},
    {"Inp_Heating.Energy_Cost", KeyForm::Real},
    {"Inp_Heating.Cop", KeyForm::Real},
    {"Inp_Cooling.In_Temp", KeyForm::Real},
    {"Inp_Cooling.Out_Temp", KeyForm::Real},
    {"Inp_Cooling.In_RH", KeyForm::Real},
    {"Inp_Cooling.Out_RH", KeyForm::Real},
    {"Inp_Cooling.Hour_Day", KeyForm::Integer},
    {"Inp_Cooling.Day_Month", KeyForm::Integer},
    {"Inp_Cooling.Month_Year", KeyForm::Integer},
    {"Inp_Cooling.Energy_Cost", KeyForm::Real},
    {"Inp_Cooling.Cop", KeyForm::Real},
    {"G_Cal_SSP", KeyForm::Real},
    {"G_PowerSupply", KeyForm::Text},  // voltage text
    {"Def_Hz", KeyForm::Text},         // frequency text
}};

// Window size in whole twips, in sections "Form3", "Form8" and "Form9".
inline constexpr std::array<SettingKey, 2> kWindowSizeKeys{{
    {"Height_DEF", KeyForm::Integer},
    {"Width_DEF", KeyForm::Integer},
}};

// One section of the file. "Form1" has no fixed keys: they are built from the
// model list (PreferenceKeys).
struct SettingsSection {
  std::string_view Name;
  std::span<const SettingKey> Keys;
  bool HasWindowSize;  // "Height_DEF" and "Width_DEF" follow the keys
};

inline constexpr std::array<SettingsSection, 7> kSettingsSections{{
    {kLauncherSection, kLanguageKeys, false},
    {kUnitsSection, kUnitKeys, false},
    {kPreferencesSection, {}, false},
    {kSelectionSection, kSelectionKeys, false},
    {kCalculationSection, kCalculationKeys, true},
    {kChartSection, {}, true},
    {kPaybackSection, {}, true},
}};

// The fixed keys of `section`. Looked up when the program is built: a section
// that is not in kSettingsSections does not compile.
consteval std::span<const SettingKey> SectionKeys(std::string_view section) {
  for (const SettingsSection& s : kSettingsSections)
    if (s.Name == section) return s.Keys;
  throw "not a section of kSettingsSections";
}

// The position of key `name` in `table`, and so in MakeKeyList(table). Loads
// and saves name their keys through it, so only the table decides the order
// of the file; a misspelt name does not compile.
consteval std::size_t KeyIndex(std::span<const SettingKey> table, std::string_view name) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].Name == name) return i;
  throw "not a key of the table";
}

// A key list with the keys of `table` in order and empty values.
KeyList MakeKeyList(std::span<const SettingKey> table);

// The keys of "Form1": each model-list entry's text in list order ("ALL"
// first), then the four FanSpeedKeys; models.size() + 4 keys.
KeyList PreferenceKeys(const ModelList& models);
// Where PreferenceKeys puts the key of model-list entry `entry` and of
// fan-speed class `fanSpeed` (FanSpeedKeys order).
inline std::size_t PreferenceModelIndex(std::size_t entry) { return entry; }
inline std::size_t PreferenceFanSpeedIndex(const ModelList& models, std::size_t fanSpeed) {
  return models.size() + fanSpeed;
}

}  // namespace vs
