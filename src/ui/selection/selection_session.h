// What the selection screen reads and writes outside itself: the product
// data, the units, the current selection and the program's flags, held by
// reference, and the hooks into code that lives elsewhere (settings file,
// chart window). The program builds it from its application state; tests and
// ventsizer-cli build it from their own objects.
#pragma once

#include <cstdint>
#include <functional>

#include "core/catalogue.h"
#include "core/units.h"
#include "selection/model_performance.h"
#include "selection/selection_state.h"
#include "ui/screen/phrase_lookup.h"

namespace vs {

class Prompt;
class SelectionScreen;

struct SelectionSession {
  ProductCatalogue& catalogue;  // the Candidate marks change
  ModelList& modelList;         // the preference marks change
  const PowerSupplyList& powerSupplies;
  UnitSettings& units;  // New parks and restores them; the units dialog changes them
  // The pressure and airflow units in force before the units dialog's latest
  // change; SwitchUnits converts the old field values from them.
  std::int16_t& previousPressure;
  std::int16_t& previousAirflow;
  char decimalSeparator;
  SelectionState& state;
  bool& settingsModified;
  FanSpeedChecks& fanSpeedChecks;
  Prompt* prompt = nullptr;  // arithmetic failures of the moist-air formulas; may be null

  // Reads the preference marks and fan-speed classes of "Form1" into
  // `modelList` and `fanSpeedChecks` (New sets them all to 1 first).
  std::function<void()> loadPreferences;
  // Reads the selection defaults of "Form2" and puts them on the screen;
  // true when it did (the settings held a room temperature). Without the
  // hook, or when it returns false, New ends with the inlet heater
  // "Unnecessary".
  std::function<bool(SelectionScreen&)> readDefaults;
  // The selection changed: the chart, when it is open, draws it again.
  std::function<void()> redrawChart;
  // The language in force: captions, drawn phrases and accessible names.
  PhraseLookup phrases{};
};

}  // namespace vs
