// The result rows and captions of the calculation screen and the pay-back
// window: unique names, every row reads the text the screen shows, and the
// captions of ventsizer-cli's tables come out of the rows.
#include "ui/calculation/calculation_results.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/calculation/calculation_fixture.h"
#include "ui/calculation/calculation_captions.h"

namespace vs {
namespace {

using test::CalcScreenTest;

// Row names must be unique across both tables, since the same set collects them; controls must be
// unique within each table, and pay-back rows may have no control.
TEST(CalculationResults, NamesAndControlsAreUnique) {
  std::set<std::string_view> names, screenControls, payBackControls;
  for (const ResultRow& r : CalculationResultRows()) {
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    EXPECT_TRUE(screenControls.insert(r.control).second) << r.control;
  }
  for (const ResultRow& r : PayBackResultRows()) {
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    if (!r.control.empty()) {
      EXPECT_TRUE(payBackControls.insert(r.control).second) << r.control;
    }
  }
  // 25 is the air volume plus 12 rows for each of the two seasons.
  EXPECT_EQ(CalculationResultRows().size(), 25u);  // the air volume and 12 rows per season
  // Within each caption table, no control may carry two captions.
  for (const auto table : {CalculationCaptions(), PayBackCaptions()}) {
    std::set<std::string_view> controls;
    for (const Caption& c : table) EXPECT_TRUE(controls.insert(c.control).second) << c.control;
  }
}

// The captions ventsizer-cli prints today, byte for byte.
TEST(CalculationResults, CaptionsOfThePrintedTables) {
  const UnitSettings celsius;
  // Temperature 1 with the third and fourth units set to 2, giving °F, CFM and Btu/lb in the
  // captions below.
  const UnitSettings fahrenheit{1, 0, 2, 2};
  const struct {
    const char* name;
    const UnitSettings& units;
    const char* caption;
  } cases[] = {
      {"screen.airVolume", fahrenheit, "Supply Air (CFM)"},
      {"screen.heating.outdoorEnthalpy", celsius, "Outdoor enthalpy (kJ/kg)"},
      {"screen.cooling.indoorEnthalpy", fahrenheit, "Indoor enthalpy (Btu/lb)"},
      {"screen.heating.supplyTemp", fahrenheit, "Supply air dry bulb temperature (°F)"},
      {"screen.cooling.supplyRelativeHumidity", celsius, "Supply air relative humidity (%)"},
      {"screen.heating.supplyEnthalpy", celsius, "Supply air enthalpy (kJ/kg)"},
      {"screen.heating.tempEfficiency", celsius, "Temp.Efficiency (%)"},
      {"screen.cooling.enthalpyEfficiency", celsius, "Enthalpy Efficiency (%)"},
      {"screen.heating.loadAerivo", celsius, "Outdoor(Supply) air load, Aerivo (kW)"},
      {"screen.heating.loadSensible", celsius, "Sensible heat exchanger (kW)"},
      {"screen.cooling.loadConventional", celsius, "Conventional ventilator (kW)"},
      {"screen.heating.heatRecovered", celsius, "Aerivo Total heat recovered (kW)"},
      {"screen.cooling.outdoorAirRatio", celsius, "Outdoor air ratio (%)"},
      {"payBack.moneySaved.total", celsius, "Money saved ($)"},
      {"payBack.recoveredLoad.heating", celsius, "Recovered load (kW)"},
      {"payBack.operatingHours.cooling", celsius, "Operating hours (h)"},
      {"payBack.price.sensible", celsius, "Price ($)"},
      {"payBack.annualCost.aerivo", celsius, "Annual electric. Cost ($)"},
      {"state.PayBackYear", celsius, "Pay-back year"},
  };
  for (const auto& c : cases) {
    const ResultRow* row = FindCalculationRow(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    // "$" is the currency symbol passed in, and it appears in the money captions as "($)".
    EXPECT_EQ(CaptionWithUnit(*row, c.units, "$"), c.caption);
  }
  // An unknown name yields nullptr rather than a row.
  EXPECT_EQ(FindCalculationRow("screen.heating.nothing"), nullptr);
}

TEST_F(CalcScreenTest, EveryRowReadsTheScreen) {
  OpenComputed();
  // A typed bonus gives payBack.bonus a known text, "12".
  screen->TypeBonus("12");
  const struct {
    const char* name;
    std::string shown;
  } cases[] = {
      {"screen.airVolume", screen->Text(CalcField::AirVolume)},
      {"screen.heating.outdoorEnthalpy", Heating().outdoorEnthalpy},
      {"screen.cooling.outdoorAirRatio", screen->SeasonTexts(Season::Cooling).outdoorAirRatio},
      {"screen.cooling.heatRecovered", screen->SeasonTexts(Season::Cooling).heatRecovered},
      {"payBack.recoveredLoad.total", screen->PayBack().Texts().recoveredLoad[2]},
      {"payBack.moneySaved.cooling", screen->PayBack().Texts().moneySaved[1]},
      {"payBack.price.conventional", screen->PayBack().Texts().prices[2]},
      {"payBack.annualCost.sensible", screen->PayBack().Texts().annualCosts[1]},
      {"payBack.bonus", "12"},
      {"payBack.message", ""},
      {"state.PayBackYear", std::to_string(env.calculation.PayBackYear)},
  };
  for (const auto& c : cases) {
    // Every expected text except the message must be non-empty, so a row cannot pass by returning
    // "" against "".
    EXPECT_FALSE(c.shown.empty() && std::string_view(c.name) != "payBack.message") << c.name;
    EXPECT_EQ(CalculationResultText(*screen, c.name), c.shown) << c.name;
  }
  // Every row has a text source.
  for (const auto table : {CalculationResultRows(), PayBackResultRows()})
    for (const ResultRow& r : table)
      if (r.name != "payBack.message") {
        // Covers the rows not listed above: each must find some text on the computed screen.
        EXPECT_NE(CalculationResultText(*screen, r.name), "") << r.name;
      }
}

}  // namespace
}  // namespace vs
