// Writing and reading section "Form2" of the settings file.
#include "ui/selection/selection_defaults.h"

#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "ui/selection/selection_screen.h"

namespace vs {
namespace {

// The "Form2" key list. Every index below is found by name in it at compile time, since the tables
// and constants are constexpr.
constexpr std::span<const SettingKey> kKeys = SectionKeys(kSelectionSection);

// A key index paired with the SelectionInputs member it stores, so one loop serves each table for
// both writing and reading.
struct RealKey {
  std::size_t key;
  double SelectionInputs::*field;
};
struct OptionKey {
  std::size_t key;
  std::int16_t SelectionInputs::*field;
};

// The 13 real-valued keys; with the four options, the power supply and the frequency they make the
// 19 keys of the section.
constexpr RealKey kReals[] = {
    {KeyIndex(kKeys, "Indoor_Temperature"), &SelectionInputs::Indoor_Temperature},
    {KeyIndex(kKeys, "Indoor_Relative_humidity"), &SelectionInputs::Indoor_Relative_humidity},
    {KeyIndex(kKeys, "Airflow_per_person"), &SelectionInputs::Airflow_per_person},
    {KeyIndex(kKeys, "Number_of_persons"), &SelectionInputs::Number_of_persons},
    {KeyIndex(kKeys, "Total_supply_air"), &SelectionInputs::Total_supply_air},
    {KeyIndex(kKeys, "Supply_pressure"), &SelectionInputs::Supply_pressure},
    {KeyIndex(kKeys, "Extract_pressure"), &SelectionInputs::Extract_pressure},
    {KeyIndex(kKeys, "Inlet_Heater"), &SelectionInputs::Inlet_Heater},
    {KeyIndex(kKeys, "Outdoor_Temperature"), &SelectionInputs::Outdoor_Temperature},
    {KeyIndex(kKeys, "Outdoor_Relative_humidity"), &SelectionInputs::Outdoor_Relative_humidity},
    {KeyIndex(kKeys, "After_Heater"), &SelectionInputs::After_Heater},
    {KeyIndex(kKeys, "Pre_Temperature"), &SelectionInputs::Pre_Temperature},
    {KeyIndex(kKeys, "After_Temperature"), &SelectionInputs::After_Temperature},
};

constexpr OptionKey kOptions[] = {
    {KeyIndex(kKeys, "Option1"), &SelectionInputs::Option1},
    {KeyIndex(kKeys, "optPreHeater"), &SelectionInputs::optPreHeater},
    {KeyIndex(kKeys, "optAfterHeater"), &SelectionInputs::optAfterHeater},
    {KeyIndex(kKeys, "optInletHeater"), &SelectionInputs::optInletHeater},
};

// Keys with a rule of their own: the room temperature decides what ReadSelectionDefaults returns,
// Option1 maps 2 to 1, and the voltage and frequency are written and read apart from the tables.
constexpr std::size_t kRoomTemperature = KeyIndex(kKeys, "Indoor_Temperature");
constexpr std::size_t kOption1 = KeyIndex(kKeys, "Option1");
constexpr std::size_t kPowerSupply = KeyIndex(kKeys, "PowerSupply");
constexpr std::size_t kFrequency = KeyIndex(kKeys, "Frequency");

}  // namespace

SettingsWriteResult WriteSelectionDefaults(const std::string& path, const SelectionInputs& inputs, char sep) {
  KeyList keys = MakeKeyList(kKeys);
  for (const RealKey& k : kReals) keys[k.key].Value = WriteReal(inputs.*k.field, sep);
  for (const OptionKey& k : kOptions) keys[k.key].Value = WriteInteger(inputs.*k.field);
  keys[kPowerSupply].Value = WriteInteger(inputs.PowerSupply);
  keys[kFrequency].Value = WriteInteger(inputs.Frequency);
  return WriteKeys(path, kSelectionSection, keys);
}

// An option that parses but is neither 0 nor 1 is skipped, so "3" keeps the field's old value,
// while "2" under Option1 becomes 1 first. The result looks only at whether the room temperature's
// text is non-blank, so "abc" there still returns true even though that field kept its value.
bool ReadSelectionDefaults(const std::string& path, SelectionInputs& inputs, char sep) {
  KeyList keys = MakeKeyList(kKeys);
  ReadKeys(path, kSelectionSection, keys);
  for (const RealKey& k : kReals) ReadReal(keys[k.key].Value, sep, inputs.*k.field);
  for (const OptionKey& k : kOptions) {
    std::int16_t v = 0;
    if (!ReadInteger(keys[k.key].Value, sep, v)) continue;
    if (k.key == kOption1 && v == 2) v = 1;
    if (v == 0 || v == 1) inputs.*k.field = v;
  }
  ReadLeadingInteger(keys[kPowerSupply].Value, inputs.PowerSupply);
  ReadLeadingInteger(keys[kFrequency].Value, inputs.Frequency);
  return !Trim(keys[kRoomTemperature].Value).empty();
}

bool PutSelectionDefaults(const std::string& path, SelectionScreen& screen) {
  const SelectionSession& session = screen.Session();
  // Keys that are absent keep what the screen shows.
  SelectionInputs inputs = screen.TakeInputs();
  // A false return leaves the screen and the unsaved mark untouched, and the values read are
  // discarded.
  if (!ReadSelectionDefaults(path, inputs, session.decimalSeparator)) return false;
  screen.PutInputs(inputs, std::nullopt);
  // Cleared after the inputs are put, so defaults that were just shown do not count as unsaved
  // changes.
  session.settingsModified = false;
  return true;
}

}  // namespace vs
