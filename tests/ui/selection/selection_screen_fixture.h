// A selection screen over a small catalogue built in code, with the objects
// its session refers to, opened as the launcher opens it (events off while it
// loads, on afterwards).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "selection/selection_fixture.h"
#include "ui/selection/selection_screen.h"

namespace vs::test {

class SelectionScreenTest : public ::testing::Test {
 protected:
  // Rows are candidates of every class unless the fan-speed classes say no.
  void AddRow(const RowDef& row) {
    catalogue.push_back(MakeRow(row));
    if (models.back().Name != row.name) models.push_back({0, row.name});
  }

  SelectionSession Session() {
    return SelectionSession{.catalogue = catalogue,
                            .modelList = models,
                            .powerSupplies = supplies,
                            .units = units,
                            .previousPressure = previousPressure,
                            .previousAirflow = previousAirflow,
                            .decimalSeparator = sep,
                            .state = state,
                            .settingsModified = settingsModified,
                            .fanSpeedChecks = fanSpeedChecks,
                            .prompt = &prompt,
                            .loadPreferences = loadPreferences,
                            .readDefaults = readDefaults,
                            .redrawChart = [this] { ++redraws; },
                            .phrases = phrases};
  }

  SelectionScreen& Open() {
    screen.emplace(Session());
    screen->Load();
    screen->SetEventsEnabled(true);
    return *screen;
  }

  // Typing a text into the field and leaving it.
  SelectionOutcome Enter(SelField field, const std::string& text) {
    EXPECT_TRUE(screen->Type(field, text)) << text;
    return screen->Confirm(field);
  }
  const std::string& Text(SelField field) const { return screen->Text(field); }

  ProductCatalogue catalogue;
  ModelList models{{0, "ALL"}};
  PowerSupplyList supplies{{"230", "50", "230V 50Hz"}, {"115", "60", "115V 60Hz"}};
  UnitSettings units;
  std::int16_t previousPressure = 0;
  std::int16_t previousAirflow = 0;
  char sep = '.';
  SelectionState state;
  bool settingsModified = false;
  FanSpeedChecks fanSpeedChecks{1, 1, 1, 1};
  ScriptedPrompt prompt;
  std::function<void()> loadPreferences;
  std::function<bool(SelectionScreen&)> readDefaults;
  int redraws = 0;
  PhraseLookup phrases;  // English unless a test sets a language
  std::optional<SelectionScreen> screen;
};

}  // namespace vs::test
