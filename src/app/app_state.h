// The program-wide state of ventsizer: one instance, owned by the program's
// main and handed to every screen and computation that needs it, so tests can
// make a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/product_data.h"
#include "app/settings_operations.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "lang/phrase_list.h"
#include "selection/model_performance.h"
#include "selection/selection_state.h"

namespace vs {

struct AppState {
  std::string AppFolder;         // the program's folder, always ending in "/"
  char DecimalSeparator = '.';   // of the user's number format
  std::array<std::string, 4> FanSpeedKeys;
  PhraseList Phrases;            // English texts, then those of the chosen language
  std::string CurrentLanguage;   // empty until one is chosen
  std::string LanguageFontName;  // empty: the design fonts stay
  bool SettingsModified = false;
  int ActiveSystem = 0;          // 0 selection, 1 economical calculation
  bool ChartOpen = false;

  ProductData Product;        // catalogue, model and power-supply lists, prices
  UnitSettings Units;
  // The pressure and airflow units in force before the units dialog's
  // latest change; unit switching converts the old field values from them.
  std::int16_t PreviousPressure = 0;
  std::int16_t PreviousAirflow = 0;
  SelectionState Selection;
  // The fan-speed classes checked on the selection screen (1 checked).
  ::vs::FanSpeedChecks FanSpeedChecks{1, 1, 1, 1};
  CalculationState Calculation;

  // Path of a data file in the program's folder.
  std::string DataPath(const std::string& name) const { return AppFolder + name; }
  std::string SettingsPath() const { return vs::SettingsPath(AppFolder); }
};

}  // namespace vs
