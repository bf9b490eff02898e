/*
 * Holds the units dialog's caption table and its option logic. Frame and option names are built
 * from a kind's enum value plus one, so they line up with the table's "FrameN" and "OptionN(i)"
 * rows. Load and Activate select each frame's option from the units in force while ready_ is
 * false, so Choose only records the index. Once ready_ is true again, a changed click puts the
 * unit in force through SetUnitIndex and asks the target, if any, to switch. Close writes the
 * units to the settings file and tells a failure through the prompt when there is one.
 */
#include "ui/units/units_screen.h"

#include "app/settings_operations.h"
#include "core/prompt.h"

namespace vs {
namespace {

constexpr Caption kForm4[] = {
    {"Form4", "Units in effect", false},
    {"Frame1", "Temperature"},
    {"Frame2", "Pressure"},
    {"Frame3", "Airflow"},
    {"Frame4", "Enthalpy"},
    {"Option1(0)", "\xC2\xB0" "C"},
    {"Option1(1)", "\xC2\xB0" "F"},
    {"Option2(0)", "Pa"},
    {"Option2(1)", "mmH2O"},
    {"Option2(2)", "InH2O"},
    {"Option3(0)", "m3/h"},
    {"Option3(1)", "l/s"},
    {"Option3(2)", "CFM"},
    {"Option4(0)", "kJ/kg"},
    {"Option4(1)", "kcal/kg"},
    {"Option4(2)", "Btu/lb"},
    {"Command1", "OK"},
};

// A linear search over the table; nullptr for a name the dialog lacks.
const Caption* Find(std::string_view objectName) {
  for (const Caption& c : kForm4)
    if (c.control == objectName) return &c;
  return nullptr;
}

}  // namespace

std::span<const vs::Caption> UnitsScreen::CaptionTable() { return kForm4; }

// Temperature has two options (°C, °F); each other kind has three, as the table's rows show.
int UnitsScreen::OptionCount(UnitKind kind) { return kind == UnitKind::Temperature ? 2 : 3; }

std::string UnitsScreen::FrameName(UnitKind kind) {
  // One-based: a kind whose value is 1 gives "Frame2".
  return "Frame" + std::to_string(static_cast<int>(kind) + 1);
}

std::string UnitsScreen::OptionName(UnitKind kind, int index) {
  return "Option" + std::to_string(static_cast<int>(kind) + 1) + "(" + std::to_string(index) + ")";
}

std::string UnitsScreen::Caption(std::string_view objectName) const { return captions_.Caption(objectName); }

std::string UnitsScreen::AccessibleName(std::string_view objectName) const {
  // Every option name of every kind is tried; a match is prefixed with its frame's caption, so
  // "Option1(1)" reads "Temperature: °F" in English, and anything else gets its plain caption.
  for (UnitKind kind : kUnitKinds)
    for (int i = 0; i < OptionCount(kind); ++i)
      if (OptionName(kind, i) == objectName) return Caption(FrameName(kind)) + ": " + Caption(objectName);
  return Caption(objectName);
}

void UnitsScreen::SelectUnitsInForce() {
  // The options are set as the program sets them: no click may run meanwhile.
  ready_ = false;
  for (UnitKind kind : kUnitKinds) {
    const int index = UnitIndex(s_.units, kind);
    // An index no option stands for (a hand-edited settings file) counts as
    // the first unit, as the conversions take it.
    Choose(kind, index >= 0 && index < OptionCount(kind) ? index : 0);
  }
  ready_ = true;
}

void UnitsScreen::Load() { SelectUnitsInForce(); }

void UnitsScreen::Activate() {
  chartOpenAtActivation_ = s_.chartOpen;
  SelectUnitsInForce();
}

bool UnitsScreen::Choose(UnitKind kind, int index) {
  if (index < 0 || index >= OptionCount(kind)) return false;
  int& chosen = chosen_[static_cast<std::size_t>(kind)];
  if (chosen == index && ready_) return false;
  chosen = index;
  if (!ready_) return false;
  // The previous pressure and airflow references are passed so the switch can convert from the
  // unit that was in force.
  if (!SetUnitIndex(s_.units, kind, static_cast<std::int16_t>(index), s_.previousPressure, s_.previousAirflow))
    return false;  // already in force: nothing to convert
  if (s_.target) s_.target->SwitchUnits(kind);
  return true;
}

SettingsWriteResult UnitsScreen::Close() {
  SettingsWriteResult saved = SaveUnitSettings(s_.settingsPath, s_.units);
  if (!saved && s_.prompt) s_.prompt->Tell(saved.Error, PromptIcon::Exclamation);
  return saved;
}

}  // namespace vs
