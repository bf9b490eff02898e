// What the calculation screen model reads and writes of the program's state,
// handed to it as references so a test, ventsizer-cli or a benchmark can give
// it a fresh set.
#pragma once

#include <cstdint>
#include <functional>

#include "core/catalogue.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "economics/money_text.h"
#include "economics/price_list.h"
#include "selection/selection_state.h"
#include "ui/screen/phrase_lookup.h"

namespace vs {

struct CalculationSession {
  const ProductCatalogue& catalogue;
  const PowerSupplyList& supplies;
  const PriceTable& prices;           // entry 0: currency symbol and ShowSensible
  UnitSettings& units;                // New parks them at the first units for a while
  std::int16_t& previousPressure;     // PreviousPressure of the unit switching
  std::int16_t& previousAirflow;      // PreviousAirflow
  // Read: SelectedModel, SelectedFanSpeed, UnitCount, SupplyPressure,
  // TotalSupplyAir, ChosenVoltage, ChosenFrequency. Written: CurrentVoltage
  // and CurrentFrequency, the power supply in force that both screens share.
  SelectionState& selection;
  CalculationState& calculation;      // the calculation globals
  bool& settingsModified;             // SettingsModified of the program
  char decimalSeparator = '.';        // the user's
  CurrencyFormat currency;            // the user's, for the pay-back texts
  // NewCalculation's load of the saved calculation defaults (it calls
  // ApplyCalculationValues when it finds them); nothing when empty.
  std::function<void()> loadDefaults;
  // After every recalculation: redraw the two bar charts and the pay-back graph.
  std::function<void()> redraw;
  // The language in force: captions, drawn phrases and accessible names.
  PhraseLookup phrases{};
};

}  // namespace vs
