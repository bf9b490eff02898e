// Named loads and saves of "Def.ini" and the shared value rules.
#include "app/settings_operations.h"

#include <charconv>

#include "app/settings_keys.h"
#include "core/numbers.h"

namespace vs {
namespace {

// Tests only the ASCII digits; no locale is involved.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each load and save finds its keys by name in the declared table.
constexpr std::span<const SettingKey> kUnits = SectionKeys(kUnitsSection);
// These indexes are worked out at compile time and point into MakeKeyList(kUnits), so the read and
// write code below uses them on the list directly.
constexpr std::size_t kTemperatureKey = KeyIndex(kUnits, "Temperature");
constexpr std::size_t kPressureKey = KeyIndex(kUnits, "Pressure");
constexpr std::size_t kAirflowKey = KeyIndex(kUnits, "Airflow");
constexpr std::size_t kEnthalpyKey = KeyIndex(kUnits, "Enthalpy");
constexpr std::span<const SettingKey> kLanguage = SectionKeys(kLauncherSection);
constexpr std::size_t kLanguageKey = KeyIndex(kLanguage, "Language");
// The window-size keys have their own table, shared by several sections; the section is chosen by
// the caller at run time.
constexpr std::size_t kHeightKey = KeyIndex(kWindowSizeKeys, "Height_DEF");
constexpr std::size_t kWidthKey = KeyIndex(kWindowSizeKeys, "Width_DEF");

// Applies an index read from "Form4" when it lies in 0..max.
void ApplyUnitIndex(std::string_view text, char sep, std::int16_t max, std::int16_t& index) {
  // Parses into a copy, so a failed parse or an out-of-range value leaves the current index
  // unchanged. For example, text "7" with max 3 keeps the old index.
  std::int16_t v = index;
  if (ReadInteger(text, sep, v) && v >= 0 && v <= max) index = v;
}

}  // namespace

// Adds "/" only when it is missing: "/opt/app" and "/opt/app/" both give "/opt/app/Def.ini". An
// empty folder gives the bare file name, which is relative to the working directory.
std::string SettingsPath(std::string_view appFolder) {
  std::string path(appFolder);
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(kSettingsFileName);
}

// 24 bytes hold the longest int64 text, "-9223372036854775808" (20 characters), so to_chars always
// has room. The string is built from the written range, so no terminator is needed.
std::string WriteInteger(std::int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string WriteReal(double value, char decimalSeparator) {
  return PlainText(value, decimalSeparator);
}

bool ReadReal(std::string_view text, char decimalSeparator, double& value) {
  // A blank value counts as absent, not as zero, so the caller's value stays.
  if (Trim(text).empty()) return false;
  auto v = ParseNumber(text, decimalSeparator);
  if (!v) return false;
  value = *v;
  return true;
}

// The text is read as a real first and then converted to an integer, so a stored fraction is
// accepted. On any failure `value` is left as it was.
bool ReadInteger(std::string_view text, char decimalSeparator, std::int16_t& value) {
  double d = 0;
  if (!ReadReal(text, decimalSeparator, d)) return false;
  auto v = ToInt16HalfEven(d);
  if (!v) return false;
  value = *v;
  return true;
}

bool ReadInteger(std::string_view text, char decimalSeparator, std::int32_t& value) {
  double d = 0;
  if (!ReadReal(text, decimalSeparator, d)) return false;
  // Beyond this a double no longer rounds reliably to a 32-bit integer.
  if (!(d > -2147483648.5 && d < 2147483647.5)) return false;
  // After the range check, any rounding of d lies inside the int32 range, so the cast cannot
  // overflow.
  value = static_cast<std::int32_t>(ToIntegerHalfEven(d));
  return true;
}

// Needs a digit after an optional sign and an optional point: "230V" and "-.5" pass, while "V230"
// and "" fail before LeadingNumber runs. This function takes no decimal separator.
bool ReadLeadingInteger(std::string_view text, std::int16_t& value) {
  std::string_view t = Trim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i < t.size() && t[i] == '.') ++i;
  if (i >= t.size() || !IsDigit(t[i])) return false;
  auto v = ToInt16HalfEven(LeadingNumber(t));
  if (!v) return false;
  value = *v;
  return true;
}

// Only a failed read returns early. A missing file, section or key gives empty values, which
// ApplyUnitIndex ignores, so the current indexes stay.
SettingsReadResult LoadUnitSettings(const std::string& path, UnitSettings& units, char decimalSeparator) {
  KeyList keys = MakeKeyList(kUnits);
  SettingsReadResult read = ReadKeys(path, kUnitsSection, keys);
  if (!read) return read;
  ApplyUnitIndex(keys[kTemperatureKey].Value, decimalSeparator, kMaxTemperatureUnit, units.Temperature);
  ApplyUnitIndex(keys[kPressureKey].Value, decimalSeparator, kMaxPressureUnit, units.Pressure);
  ApplyUnitIndex(keys[kAirflowKey].Value, decimalSeparator, kMaxAirflowUnit, units.Airflow);
  ApplyUnitIndex(keys[kEnthalpyKey].Value, decimalSeparator, kMaxEnthalpyUnit, units.Enthalpy);
  return read;
}

SettingsWriteResult SaveUnitSettings(const std::string& path, const UnitSettings& units) {
  KeyList keys = MakeKeyList(kUnits);
  keys[kTemperatureKey].Value = WriteInteger(units.Temperature);
  keys[kPressureKey].Value = WriteInteger(units.Pressure);
  keys[kAirflowKey].Value = WriteInteger(units.Airflow);
  keys[kEnthalpyKey].Value = WriteInteger(units.Enthalpy);
  return WriteKeys(path, kUnitsSection, keys);
}

// The read result is dropped. After a failed read every value is empty, and empty text never
// parses, so the marks and flags keep their current values. Only the models now in the list are
// looked up.
void LoadPreferences(const std::string& path, ModelList& models,
                     std::array<std::int16_t, 4>& fanSpeedFlags, char decimalSeparator) {
  KeyList keys = PreferenceKeys(models);
  ReadKeys(path, kPreferencesSection, keys);
  for (std::size_t i = 0; i < models.size(); ++i)
    ReadInteger(keys[PreferenceModelIndex(i)].Value, decimalSeparator, models[i].Mark);
  for (std::size_t k = 0; k < fanSpeedFlags.size(); ++k)
    ReadInteger(keys[PreferenceFanSpeedIndex(models, k)].Value, decimalSeparator, fanSpeedFlags[k]);
}

SettingsWriteResult SavePreferences(const std::string& path, const ModelList& models,
                                    const std::array<std::int16_t, 4>& fanSpeedFlags) {
  KeyList keys = PreferenceKeys(models);
  for (std::size_t i = 0; i < models.size(); ++i) keys[PreferenceModelIndex(i)].Value = WriteInteger(models[i].Mark);
  for (std::size_t k = 0; k < fanSpeedFlags.size(); ++k)
    keys[PreferenceFanSpeedIndex(models, k)].Value = WriteInteger(fanSpeedFlags[k]);
  return WriteKeys(path, kPreferencesSection, keys);
}

// As with preferences, a missing or unreadable value leaves height and width as passed in.
void LoadWindowSize(const std::string& path, std::string_view section, std::int32_t& height,
                    std::int32_t& width, char decimalSeparator) {
  KeyList keys = MakeKeyList(kWindowSizeKeys);
  ReadKeys(path, section, keys);
  ReadInteger(keys[kHeightKey].Value, decimalSeparator, height);
  ReadInteger(keys[kWidthKey].Value, decimalSeparator, width);
}

SettingsWriteResult SaveWindowSize(const std::string& path, std::string_view section,
                                   std::int32_t height, std::int32_t width) {
  KeyList keys = MakeKeyList(kWindowSizeKeys);
  keys[kHeightKey].Value = WriteInteger(height);
  keys[kWidthKey].Value = WriteInteger(width);
  return WriteKeys(path, section, keys);
}

// Gives the stored language text as it stands, or empty when the file, section or key is missing
// or the file cannot be read.
std::string Read_DefIni(const std::string& path) {
  KeyList keys = MakeKeyList(kLanguage);
  ReadKeys(path, kLauncherSection, keys);
  return keys[kLanguageKey].Value;
}

// The language is written as text, unchanged.
SettingsWriteResult SaveLanguage(const std::string& path, std::string_view language) {
  KeyList keys = MakeKeyList(kLanguage);
  keys[kLanguageKey].Value = std::string(language);
  return WriteKeys(path, kLauncherSection, keys);
}

}  // namespace vs
