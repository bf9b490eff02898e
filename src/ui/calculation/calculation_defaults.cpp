// Writing and reading section "Form8" of the settings file.
#include "ui/calculation/calculation_defaults.h"

#include <cmath>

#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {
namespace {

// Every key index below is found in this list at compile time, so the constants and the kReals and
// kWholes entries follow the section's key order without hand-kept numbers.
constexpr std::span<const SettingKey> kKeys = SectionKeys(kCalculationSection);

// A season's fields in key order with the screen field each is shown in
// (heating index; the cooling field is the next one) and their keys, found
// by name when compiling.
template <typename T>
struct SeasonField {
  // Member pointer into SeasonInput, read and written as s.*field for either season.
  T SeasonInput::*field;
  int heatingIndex;
  std::size_t heatingKey;
  std::size_t coolingKey;
  // Picks the heating or the cooling key of the same quantity.
  std::size_t Key(bool heating) const { return heating ? heatingKey : coolingKey; }
};
using RealField = SeasonField<double>;
using WholeField = SeasonField<std::int16_t>;
// Expands to the heating key and then the cooling key of one name, filling heatingKey and
// coolingKey in that order.
#define VS_SEASON_KEYS(name) KeyIndex(kKeys, "Inp_Heating." name), KeyIndex(kKeys, "Inp_Cooling." name)
// Six reals per season, written with the decimal separator; kWholes holds the hours, days and
// months, written as integers.
constexpr RealField kReals[] = {
    {&SeasonInput::In_Temp, CalcField::HeatingIndoorTemp, VS_SEASON_KEYS("In_Temp")},
    {&SeasonInput::Out_Temp, CalcField::HeatingOutdoorTemp, VS_SEASON_KEYS("Out_Temp")},
    {&SeasonInput::In_RH, CalcField::HeatingIndoorRh, VS_SEASON_KEYS("In_RH")},
    {&SeasonInput::Out_RH, CalcField::HeatingOutdoorRh, VS_SEASON_KEYS("Out_RH")},
    {&SeasonInput::Energy_Cost, CalcField::HeatingEnergyCost, VS_SEASON_KEYS("Energy_Cost")},
    {&SeasonInput::Cop, CalcField::HeatingCop, VS_SEASON_KEYS("Cop")},
};
constexpr WholeField kWholes[] = {
    {&SeasonInput::Hour_Day, CalcField::HeatingHours, VS_SEASON_KEYS("Hour_Day")},
    {&SeasonInput::Day_Month, CalcField::HeatingDays, VS_SEASON_KEYS("Day_Month")},
    {&SeasonInput::Month_Year, CalcField::HeatingMonths, VS_SEASON_KEYS("Month_Year")},
};
#undef VS_SEASON_KEYS

// The cooling field of a quantity is always the one after its heating field, so heating index n
// gives n + 1 for cooling.
int FieldOf(int heatingIndex, bool heating) { return heating ? heatingIndex : heatingIndex + 1; }

constexpr std::size_t kPressure = KeyIndex(kKeys, "G_Cal_SSP");
constexpr std::size_t kVoltage = KeyIndex(kKeys, "G_PowerSupply");
constexpr std::size_t kFrequency = KeyIndex(kKeys, "Def_Hz");
// Only this key decides whether ReadCalculationDefaults reports the section as present.
constexpr std::size_t kFirst = KeyIndex(kKeys, "Inp_Heating.In_Temp");

}  // namespace

// Non-finite values are rejected first, so NaN or infinity from a file never reaches the range
// test.
bool CalculationValueFits(int index, double value) {
  // The internal units are the first of each kind; the unit count has no
  // range here (it depends on the catalogue).
  return std::isfinite(value) && CalculationFieldBounds(index, UnitSettings{}, 0).Contains(value);
}

// Checks every real and whole field of one season against that season's field; the first misfit
// ends the check with false.
bool SeasonFits(const SeasonInput& s, bool heating) {
  for (const RealField& f : kReals)
    if (!CalculationValueFits(FieldOf(f.heatingIndex, heating), s.*f.field)) return false;
  for (const WholeField& f : kWholes)
    if (!CalculationValueFits(FieldOf(f.heatingIndex, heating), s.*f.field)) return false;
  return true;
}

SettingsWriteResult WriteCalculationDefaults(const std::string& path, const CalculationState& calc,
                                             const SelectionState& selection, char sep) {
  KeyList keys = MakeKeyList(kKeys);
  for (bool heating : {true, false}) {
    const SeasonInput& s = heating ? calc.Inp_Heating : calc.Inp_Cooling;
    // Each value lands in its key's slot by index, so the order in the list comes from kKeys, not
    // from the order of this loop.
    for (const RealField& f : kReals) keys[f.Key(heating)].Value = WriteReal(s.*f.field, sep);
    for (const WholeField& f : kWholes) keys[f.Key(heating)].Value = WriteInteger(s.*f.field);
  }
  keys[kPressure].Value = WriteReal(calc.CalcStaticPressure, sep);
  // The power-supply texts are stored as they are, without any separator handling.
  keys[kVoltage].Value = selection.CurrentVoltage;
  keys[kFrequency].Value = selection.CurrentFrequency;
  return WriteKeys(path, kCalculationSection, keys);
}

bool ReadCalculationDefaults(const std::string& path, CalculationState& calc, SelectionState& selection,
                             char sep) {
  KeyList keys = MakeKeyList(kKeys);
  ReadKeys(path, kCalculationSection, keys);
  // v starts as the current value, so a failed read or an out-of-range value leaves target
  // untouched; only a value that both parses with sep and fits its field replaces it.
  auto readReal = [&](std::size_t key, int index, double& target) {
    double v = target;
    if (ReadReal(keys[key].Value, sep, v) && CalculationValueFits(index, v)) target = v;
  };
  for (bool heating : {true, false}) {
    SeasonInput& s = heating ? calc.Inp_Heating : calc.Inp_Cooling;
    for (const RealField& f : kReals) readReal(f.Key(heating), FieldOf(f.heatingIndex, heating), s.*f.field);
    for (const WholeField& f : kWholes) {
      // Whole fields follow the same rule with an int16 buffer; the range check runs on the parsed
      // integer.
      std::int16_t v = s.*f.field;
      if (ReadInteger(keys[f.Key(heating)].Value, sep, v) &&
          CalculationValueFits(FieldOf(f.heatingIndex, heating), v))
        s.*f.field = v;
    }
  }
  readReal(kPressure, CalcField::StaticPressure, calc.CalcStaticPressure);
  // A blank or whitespace-only text keeps the current supply; any other text is taken untrimmed.
  if (!Trim(keys[kVoltage].Value).empty()) selection.CurrentVoltage = keys[kVoltage].Value;
  if (!Trim(keys[kFrequency].Value).empty()) selection.CurrentFrequency = keys[kFrequency].Value;
  // The result depends only on the heating indoor temperature being non-blank, even when that
  // value was rejected as out of range.
  return !Trim(keys[kFirst].Value).empty();
}

bool LoadCalculationDefaults(const std::string& path, CalculationScreen& screen, CalculationState& calc,
                             SelectionState& selection, bool& settingsModified, char sep) {
  if (!ReadCalculationDefaults(path, calc, selection, sep)) return false;
  // No units are passed here, unlike OpenFile, which passes the units stored in the file.
  screen.ApplyCalculationValues(std::nullopt);
  // The loaded defaults count as unmodified; when the first key was blank, the flag is left as it
  // was.
  settingsModified = false;
  return true;
}

}  // namespace vs
