// Writing and reading section "Form8" of the settings file.
#include "ui/calculation_defaults.h"

#include <cmath>
#include <stdexcept>

#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "ui/calculation_fields.h"
#include "ui/calculation_screen.h"

namespace vs {
namespace {

// The keys of section "Form8". Key and the KeyIndex constants below are positions in this span and
// in the KeyList built from it.
constexpr std::span<const SettingKey> kKeys = SectionKeys(kCalculationSection);

// A season's fields in key order with the screen field each is shown in
// (heating index; the cooling field is the next one).
struct RealField {
  // The key's suffix after "Inp_Heating." or "Inp_Cooling.".
  const char* name;
  double SeasonInput::*field;
  // The cooling field is taken as the next index (see FieldOf).
  int heatingIndex;
};
struct WholeField {
  const char* name;
  std::int16_t SeasonInput::*field;
  int heatingIndex;
};
// Six real fields and three whole ones per season, each checked through CalculationValueFits with
// the matching screen field's bounds.
constexpr RealField kReals[] = {
    {"In_Temp", &SeasonInput::In_Temp, CalcField::HeatingIndoorTemp},
    {"Out_Temp", &SeasonInput::Out_Temp, CalcField::HeatingOutdoorTemp},
    {"In_RH", &SeasonInput::In_RH, CalcField::HeatingIndoorRh},
    {"Out_RH", &SeasonInput::Out_RH, CalcField::HeatingOutdoorRh},
    {"Energy_Cost", &SeasonInput::Energy_Cost, CalcField::HeatingEnergyCost},
    {"Cop", &SeasonInput::Cop, CalcField::HeatingCop},
};
constexpr WholeField kWholes[] = {
    {"Hour_Day", &SeasonInput::Hour_Day, CalcField::HeatingHours},
    {"Day_Month", &SeasonInput::Day_Month, CalcField::HeatingDays},
    {"Month_Year", &SeasonInput::Month_Year, CalcField::HeatingMonths},
};

// HeatingCop gives HeatingCop for heating and HeatingCop + 1 for cooling. This depends on each
// cooling field following its heating one.
int FieldOf(int heatingIndex, bool heating) { return heating ? heatingIndex : heatingIndex + 1; }

// The key of a season field ("Inp_Cooling.Cop").
std::size_t Key(bool heating, const char* name) {
  // A linear search for, say, "Inp_Cooling.Cop". It throws logic_error if the section table lacks
  // the key.
  const std::string wanted = std::string(heating ? "Inp_Heating." : "Inp_Cooling.") + name;
  for (std::size_t k = 0; k < kKeys.size(); ++k)
    if (kKeys[k].Name == wanted) return k;
  throw std::logic_error("no key " + wanted);
}

// Looked up at compile time.
constexpr std::size_t kPressure = KeyIndex(kKeys, "G_Cal_SSP");
constexpr std::size_t kVoltage = KeyIndex(kKeys, "G_PowerSupply");
constexpr std::size_t kFrequency = KeyIndex(kKeys, "Def_Hz");
// Only used as a marker: text in this key means the section was written.
constexpr std::size_t kFirst = KeyIndex(kKeys, "Inp_Heating.In_Temp");

}  // namespace

// NaN and infinity are rejected before the bounds are checked.
bool CalculationValueFits(int index, double value) {
  // The internal units are the first of each kind; the unit count has no
  // range here (it depends on the catalogue).
  return std::isfinite(value) && CalculationFieldBounds(index, UnitSettings{}, 0).Contains(value);
}

// True only when all nine fields of the season fit.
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
    for (const RealField& f : kReals) keys[Key(heating, f.name)].Value = WriteReal(s.*f.field, sep);
    for (const WholeField& f : kWholes) keys[Key(heating, f.name)].Value = WriteInteger(s.*f.field);
  }
  keys[kPressure].Value = WriteReal(calc.CalcStaticPressure, sep);
  // The power supply in force is stored, not the chosen one.
  keys[kVoltage].Value = selection.CurrentVoltage;
  keys[kFrequency].Value = selection.CurrentFrequency;
  return WriteKeys(path, kCalculationSection, keys);
}

bool ReadCalculationDefaults(const std::string& path, CalculationState& calc, SelectionState& selection,
                             char sep) {
  KeyList keys = MakeKeyList(kKeys);
  ReadKeys(path, kCalculationSection, keys);
  // Target keeps its value unless the text parses and fits. An unreadable or out-of-range entry
  // therefore leaves the current value in place.
  auto readReal = [&](std::size_t key, int index, double& target) {
    double v = target;
    if (ReadReal(keys[key].Value, sep, v) && CalculationValueFits(index, v)) target = v;
  };
  for (bool heating : {true, false}) {
    SeasonInput& s = heating ? calc.Inp_Heating : calc.Inp_Cooling;
    for (const RealField& f : kReals) readReal(Key(heating, f.name), FieldOf(f.heatingIndex, heating), s.*f.field);
    for (const WholeField& f : kWholes) {
      // Starting from the current value keeps it when the read fails or the value does not fit.
      std::int16_t v = s.*f.field;
      if (ReadInteger(keys[Key(heating, f.name)].Value, sep, v) &&
          CalculationValueFits(FieldOf(f.heatingIndex, heating), v))
        s.*f.field = v;
    }
  }
  readReal(kPressure, CalcField::StaticPressure, calc.CalcStaticPressure);
  // A blank voltage or frequency keeps the current supply.
  if (!Trim(keys[kVoltage].Value).empty()) selection.CurrentVoltage = keys[kVoltage].Value;
  if (!Trim(keys[kFrequency].Value).empty()) selection.CurrentFrequency = keys[kFrequency].Value;
  // Returns true whenever the first heating key holds text, even if every value was rejected.
  return !Trim(keys[kFirst].Value).empty();
}

bool LoadCalculationDefaults(const std::string& path, CalculationScreen& screen, CalculationState& calc,
                             SelectionState& selection, bool& settingsModified, char sep) {
  // When the section was never written, the screen and the modified flag stay untouched.
  if (!ReadCalculationDefaults(path, calc, selection, sep)) return false;
  // Passing nullopt skips the unit switching, so the values are shown in the units already in
  // force.
  screen.ApplyCalculationValues(std::nullopt);
  settingsModified = false;
  return true;
}

}  // namespace vs
