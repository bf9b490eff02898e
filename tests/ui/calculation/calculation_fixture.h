// A small catalogue, price list and program state for the calculation screen
// tests, and the screen built on them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/catalogue_keys.h"
#include "ui/calculation/calculation_screen.h"

namespace vs::test {

struct CalcRowDef {
  std::string name;
  std::string fanCode;   // "" for a model without fan-speed curves
  double c0 = 0;         // m3/h at 0 Pa
  double c1 = 0;         // m3/h per Pa
  std::string frequency = "50";
  std::int32_t voltage = 220;
};

inline ModelRecord MakeCalcRow(const CalcRowDef& d) {
  ModelRecord r;
  r.ModelName = d.name;
  r.Voltage = d.voltage;
  r.Frequency = d.frequency;
  r.FanSpeedCode = d.fanCode;
  r.FanSpeedName = FanSpeedCaption(d.fanCode);
  r.AirVolumeCurve = {0, 0, 0, d.c1, d.c0};
  r.TempEffHeat = {0, 0, 0, 75};
  r.TempEffCool = {0, 0, 0, 70};
  r.EnthEffHeat = {0, 0, 0, 65};
  r.EnthEffCool = {0, 0, 0, 60};
  r.TypeCode = "0";
  DeriveRowKeys(r);
  return r;
}

inline PriceEntry MakePrice(std::string model, double aerivo, double sensible, double conventional) {
  PriceEntry e;
  e.ModelName = std::move(model);
  e.AerivoPrice = aerivo;
  e.SensiblePrice = sensible;
  e.ConventionalPrice = conventional;
  return e;
}

// Everything the screen reads and writes, owned here so each test starts
// from a fresh program state.
struct CalcEnv {
  ProductCatalogue catalogue = {
      MakeCalcRow({"AV-150", "0", 150, -0.2}),            // Ex. High: 130 m3/h at 100 Pa
      MakeCalcRow({"AV-150", "1", 120, -0.2}),            // High: 100 m3/h at 100 Pa
      MakeCalcRow({"AV-FLEX", "", 0, 0, "*"}),            // no fan-speed curves: the air volume is typed
      MakeCalcRow({"AV-4", "4", 300.4, -0.5}),            // code 4: no fan-speed name, but a curve
      MakeCalcRow({"AV-60", "1", 200, 0, "60"}),          // only at 60 Hz
      MakeCalcRow({"AV-STAR", "1", 400, -1, "*"}),        // offered at any frequency
      MakeCalcRow({"AV-230", "1", 400, 0, "50", 230}),    // another voltage
  };
  PowerSupplyList supplies = {{"220", "50", "220V 50Hz"}, {"220", "60", "220V 60Hz"}};
  PriceTable prices = [] {
    PriceEntry settings;
    settings.CurrencySymbol = "$";
    settings.ShowSensible = 1;
    return PriceTable{settings, MakePrice("AV-150", 1000, 700, 400), MakePrice("AV-FLEX", 2000, 1500, 900),
                      MakePrice("AV-4", 3000, 2000, 1000), MakePrice("AV-STAR", 5000, 3000, 1500)};
  }();
  UnitSettings units;
  std::int16_t previousPressure = 0;
  std::int16_t previousAirflow = 0;
  SelectionState selection;
  CalculationState calculation;
  bool settingsModified = false;
  int redraws = 0;
  char separator = '.';
  std::function<void()> loadDefaults;  // NewCalculation's hook
  std::function<void()> onRedraw;      // runs inside the redraw hook
  CurrencyFormat currency;             // the user's
  PhraseLookup phrases;                // English unless a test sets a language

  CalculationSession Session() {
    return CalculationSession{.catalogue = catalogue,
                              .supplies = supplies,
                              .prices = prices,
                              .units = units,
                              .previousPressure = previousPressure,
                              .previousAirflow = previousAirflow,
                              .selection = selection,
                              .calculation = calculation,
                              .settingsModified = settingsModified,
                              .decimalSeparator = separator,
                              .currency = currency,
                              .loadDefaults = [this] {
                                if (loadDefaults) loadDefaults();
                              },
                              .redraw = [this] {
                                ++redraws;
                                if (onRedraw) onRedraw();
                              },
                              .phrases = phrases};
  }
};

// A screen opened as the launcher opens it.
class CalcScreenTest : public ::testing::Test {
 protected:
  CalculationScreen& Open() {
    screen = std::make_unique<CalculationScreen>(env.Session());
    screen->Open();
    return *screen;
  }
  // Opened and computed: a first opening without saved defaults chooses its
  // model while events are off and so shows no figures until a change.
  CalculationScreen& OpenComputed() {
    Open();
    screen->Recalculate();
    return *screen;
  }
  // Types `text` into field i and leaves it, as a user does.
  void Enter(int i, const std::string& text) {
    ASSERT_TRUE(screen->Type(i, text)) << "field " << i << " refused typing";
    screen->Leave(i);
  }
  const CalcSeasonTexts& Heating() const { return screen->SeasonTexts(Season::Heating); }

  CalcEnv env;
  std::unique_ptr<CalculationScreen> screen;
};

}  // namespace vs::test
