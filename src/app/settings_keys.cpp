// Key lists built from the settings key table.
#include "app/settings_keys.h"

namespace vs {

// Values start empty and the entries keep the table's order, so a KeyIndex position in the table
// indexes the returned list directly.
KeyList MakeKeyList(std::span<const SettingKey> table) {
  KeyList keys;
  keys.reserve(table.size());
  for (const SettingKey& k : table) keys.push_back({std::string(k.Name), {}});
  return keys;
}

KeyList PreferenceKeys(const ModelList& models) {
  KeyList keys;
  keys.reserve(models.size() + FanSpeedKeys.size());
  // Model entries come first and fan-speed keys last, the layout that PreferenceModelIndex and
  // PreferenceFanSpeedIndex assume.
  for (const ModelListEntry& m : models) keys.push_back({m.Name, {}});
  for (std::string_view f : FanSpeedKeys) keys.push_back({std::string(f), {}});
  return keys;
}

}  // namespace vs
