// The calculation screen's New defaults in each display unit and its unit
// count taken from the selection.
#include "economics/calculation_defaults.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// Defaults are held in internal units and converted: 20, -5, 26 and 35 °C give 68, 23, 78.8 and 95
// °F by × 1.8 + 32. The last case shows that the airflow and enthalpy indexes leave these fields
// alone.
TEST(NewCalculationDefaults, ConvertedToTheDisplayUnits) {
  const struct {
    UnitSettings units;
    double pressure, heatingIn, heatingOut, coolingIn, coolingOut;
  } cases[] = {
      {{0, 0, 0, 0}, 100, 20, -5, 26, 35},
      // 100 Pa = 10.2 mmH2O; 20, -5, 26, 35 °C = 68, 23, 78.8, 95 °F.
      {{1, 1, 0, 0}, 10.2, 68, 23, 78.8, 95},
      // 100 Pa = 0.4015 InH2O, to a hundredth.
      {{0, 2, 2, 2}, 0.4, 20, -5, 26, 35},
  };
  for (const auto& c : cases) {
    // The trace joins the temperature and pressure indexes with no separator, as in 11.
    SCOPED_TRACE(testing::Message() << c.units.Temperature << c.units.Pressure);
    const CalculationDefaults d = NewCalculationDefaults(c.units);
    EXPECT_DOUBLE_EQ(d.StaticPressure, c.pressure);
    EXPECT_DOUBLE_EQ(d.Heating.In_Temp, c.heatingIn);
    EXPECT_DOUBLE_EQ(d.Heating.Out_Temp, c.heatingOut);
    EXPECT_DOUBLE_EQ(d.Cooling.In_Temp, c.coolingIn);
    EXPECT_DOUBLE_EQ(d.Cooling.Out_Temp, c.coolingOut);
  }
}

TEST(NewCalculationDefaults, SeasonsWithoutUnits) {
  // Humidities, times, energy cost and COP carry no unit, so mixed indexes leave them at their
  // plain defaults.
  const CalculationDefaults d = NewCalculationDefaults({1, 2, 1, 1});
  const struct {
    const char* season;
    const SeasonFields& fields;
    double outdoorRH;
  } seasons[] = {{"heating", d.Heating, 80}, {"cooling", d.Cooling, 70}};
  for (const auto& s : seasons) {
    SCOPED_TRACE(s.season);
    EXPECT_DOUBLE_EQ(s.fields.In_RH, 50);
    EXPECT_DOUBLE_EQ(s.fields.Out_RH, s.outdoorRH);
    EXPECT_DOUBLE_EQ(s.fields.Hour_Day, 10);
    EXPECT_DOUBLE_EQ(s.fields.Day_Month, 25);
    EXPECT_DOUBLE_EQ(s.fields.Month_Year, 4);
    EXPECT_DOUBLE_EQ(s.fields.Energy_Cost, 3);
    EXPECT_DOUBLE_EQ(s.fields.Cop, 2);
  }
}

TEST(NewCalculationUnitCount, TheSelectionsCountWithinOneToHundred) {
  const struct {
    std::int16_t selection, shown;
  } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {100, 100}, {101, 100}, {32767, 100}};
  for (const auto& c : cases) EXPECT_EQ(NewCalculationUnitCount(c.selection), c.shown) << c.selection;
}

}  // namespace
}  // namespace vs
