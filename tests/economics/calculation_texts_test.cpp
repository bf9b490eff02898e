// The calculation screen's result texts for a hand-built calculation: units,
// rounding of each row, the load rows' signs per season, the ratio read back
// with the user's separator, and the air volume field.
#include "economics/calculation_texts.h"

#include <gtest/gtest.h>

#include <array>

namespace vs {
namespace {

CalculationState Calculated() {
  CalculationState st;
  st.CalcAirVolume = 500;  // m3/h: a load is dh × 1.2 × 500 / 3600 = dh / 6 kW
  st.HeatingResult = {.OutdoorEnthalpy = 6.0, .IndoorEnthalpy = 38.6, .SupplyTemp = 20.3, .SupplyRH = 43.46,
                      .SupplyEnthalpy = 28.5, .SensibleSupplyEnthalpy = 20.26, .TempEfficiency = 74.56,
                      .EnthalpyEfficiency = 69.04};
  st.CoolingResult = {.OutdoorEnthalpy = 80.0, .IndoorEnthalpy = 52.9, .SupplyTemp = 28.1, .SupplyRH = 55.54,
                      .SupplyEnthalpy = 62.4, .SensibleSupplyEnthalpy = 70.1, .TempEfficiency = 65.03,
                      .EnthalpyEfficiency = 60};
  return st;
}

// The texts in the screen's row order, so a failure shows them side by side.
std::array<std::string, 12> Rows(const CalcSeasonTexts& t) {
  return {t.outdoorEnthalpy, t.indoorEnthalpy,   t.supplyTemp,         t.supplyRelativeHumidity,
          t.supplyEnthalpy,  t.tempEfficiency,   t.enthalpyEfficiency, t.loadAerivo,
          t.loadSensible,    t.loadConventional, t.heatRecovered,      t.outdoorAirRatio};
}

UnitSettings Units(std::int16_t temperature, std::int16_t enthalpy) {
  UnitSettings u;
  u.Temperature = temperature;
  u.Enthalpy = enthalpy;
  return u;
}

TEST(CalcScreenTexts, BothSeasonsCheckedByHand) {
  const CalculationState st = Calculated();
  const struct {
    const char* what;
    UnitSettings units;
    Season season;
    char sep;
    CalcSeasonTexts expected;
  } cases[] = {
      // Loads: 10.1, 18.34, 32.6 and 22.5 kJ/kg over 6; ratio 1.68 / 5.43 = 30.9 %.
      {"heating", {}, Season::Heating, '.',
       {"6", "38.6", "20.3", "43.5", "28.5", "74.6", "69", "1.68", "3.06", "5.43", "3.75", "31"}},
      // Cooling turns the differences round: 9.5, 17.2, 27.1 and 17.6 kJ/kg.
      {"cooling", {}, Season::Cooling, '.',
       {"80", "52.9", "28.1", "55.5", "62.4", "65", "60", "1.58", "2.87", "4.52", "2.93", "35"}},
      // The supply temperature converted unrounded (20.3 °C = 68.54 °F); the
      // enthalpies in kcal/kg (/ 4.18689) to a tenth.
      {"heating in °F and kcal/kg", Units(1, 1), Season::Heating, '.',
       {"1.4", "9.2", "68.54", "43.5", "6.8", "74.6", "69", "1.68", "3.06", "5.43", "3.75", "31"}},
      // With a comma the ratio still reads the load texts back.
      {"heating with a comma", {}, Season::Heating, ',',
       {"6", "38,6", "20,3", "43,5", "28,5", "74,6", "69", "1,68", "3,06", "5,43", "3,75", "31"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Rows(CalcScreenTexts(c.units, st, c.season, c.sep)), Rows(c.expected));
  }
}

// A conventional load of 0 leaves the ratio to the screen's previous text.
TEST(CalcScreenTexts, NoRatioWithoutConventionalLoad) {
  CalculationState st = Calculated();
  st.HeatingResult.OutdoorEnthalpy = st.HeatingResult.IndoorEnthalpy;
  const CalcSeasonTexts t = CalcScreenTexts({}, st, Season::Heating, '.');
  EXPECT_EQ(t.loadConventional, "0");
  EXPECT_EQ(t.outdoorAirRatio, "");
}

TEST(CalcAirVolumeText, ComputedOrTyped) {
  CalculationInputs typedIn;
  typedIn.AirVolumeText = "250";
  const struct {
    const char* what;
    std::int16_t airflow;
    double volume;  // m3/h
    bool typed;
    const char* text;
  } cases[] = {
      {"m3/h, whole-rounded", 0, 1234.5, false, "1235"},
      // 1258.92 m3/h = 349.7 l/s; half a m3/h added first gives 349.84, cut.
      {"l/s, half a m3/h added before the conversion", 1, 1258.92, false, "349"},
      // 1235 m3/h = 726.9 CFM, cut.
      {"CFM", 2, 1234.5, false, "726"},
      {"typed", 1, 1258.92, true, "250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CalculationState st;
    st.CalcAirVolume = c.volume;
    UnitSettings u;
    u.Airflow = c.airflow;
    EXPECT_EQ(CalcAirVolumeText(u, st, typedIn, c.typed, '.'), c.text);
  }
}

}  // namespace
}  // namespace vs
