// Fuzz target: the profile file ("Def.ini", "Conf/*.lng") from any bytes.
// Reads give UTF-8 values no longer than a profile read returns; a write of
// one key reads back, changes no other key and leaves every other line byte
// for byte (at most a line end is added to a last line that had none).
#include <functional>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

struct SectionKeys {
  const char* section;
  std::vector<const char*> keys;
};

// Sections and keys of the settings file and the language files.
const std::vector<SectionKeys>& Probes() {
  static const std::vector<SectionKeys> probes{
      {"Form11", {"Language"}},
      {"Form4", {"Temperature", "Pressure", "Airflow", "Enthalpy"}},
      {"Form1", {"ALL", "AV-500", "Ex. High(1)", "Ex. Low(4)(5)"}},
      {"Form2", {"Indoor_Temperature", "Total_supply_air", "PowerSupply", "Frequency"}},
      {"Form8", {"Inp_Heating.In_Temp", "G_PowerSupply", "Height_DEF", "Width_DEF"}},
      {"Form3", {"Height_DEF", "Width_DEF"}},
      {"FONT", {"Name"}},
      {"TRANSLATIONLIST", {"Language", "Exit", "Aerivo Selection"}},
  };
  return probes;
}

std::vector<std::string> ReadAll(const std::string& path) {
  std::vector<std::string> values;
  for (const SectionKeys& probe : Probes()) {
    vs::KeyList keys;
    for (const char* key : probe.keys) keys.push_back({key, "unread"});
    vs::ReadKeys(path, probe.section, keys);
    for (const vs::KeyValue& kv : keys) {
      Require(vs::fuzz::IsUtf8(kv.Value), "a value is UTF-8", Shown(kv.Value));
      Require(vs::CodePage::System().Encode(kv.Value).size() <= vs::kMaxSettingsValueBytes,
              "a value is no longer than a profile read returns", Shown(kv.Value));
      values.push_back(kv.Value);
    }
  }
  return values;
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    const std::size_t len = nl == std::string_view::npos ? bytes.size() : nl + 1;
    lines.emplace_back(bytes.substr(0, len));
    bytes.remove_prefix(len);
  }
  return lines;
}

// The new file is the old one with one line replaced, or with lines added
// (a key line, maybe a section line and a blank line), of which the first
// may be the old last line given its missing line end.
void RequireOtherLinesKept(std::string_view before, std::string_view after) {
  const std::vector<std::string> o = Lines(before), n = Lines(after);
  std::size_t p = 0;
  while (p < o.size() && p < n.size() && o[p] == n[p]) ++p;
  std::size_t s = 0;
  while (s < o.size() - p && s < n.size() - p && o[o.size() - 1 - s] == n[n.size() - 1 - s]) ++s;
  const std::size_t oldChanged = o.size() - p - s, newChanged = n.size() - p - s;
  const bool unchanged = oldChanged == 0 && newChanged == 0;  // the value was already there
  const bool replaced = oldChanged == 1 && newChanged == 1;
  const bool added = oldChanged == 0 && newChanged >= 1 && newChanged <= 3;
  const bool endedAndAdded = oldChanged == 1 && newChanged >= 2 && newChanged <= 4 && p + 1 == o.size() &&
                             o[p].find('\n') == std::string::npos &&
                             (n[p] == o[p] + "\r\n" || n[p] == o[p] + "\n");
  Require(unchanged || replaced || added || endedAndAdded, "a write keeps every other line byte for byte",
          Shown(before) + " became " + Shown(after));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = vs::fuzz::AsBytes(data, size);
  const std::string path = (vs::fuzz::ScratchFolder() / "Def.ini").string();
  vs::fuzz::WriteFile(path, bytes);
  const std::vector<std::string> before = ReadAll(path);

  // The key written is picked by the input, so every probe gets its turn.
  std::vector<std::pair<const char*, const char*>> all;
  for (const SectionKeys& probe : Probes())
    for (const char* key : probe.keys) all.emplace_back(probe.section, key);
  const std::size_t pick = std::hash<std::string_view>{}(bytes) % all.size();
  const std::string value = "v" + std::to_string(size);
  const vs::SettingsWriteResult written = vs::WriteKeys(path, all[pick].first, {{all[pick].second, value}});
  Require(written.Ok, "a write to a writable file succeeds", written.Error);

  RequireOtherLinesKept(bytes, vs::fuzz::ReadFile(path));
  std::vector<std::string> after = ReadAll(path);
  Require(after[pick] == value, "a written key reads back", Shown(after[pick]));
  after[pick] = before[pick];
  Require(after == before, "a write changes no other key");
  return 0;
}
