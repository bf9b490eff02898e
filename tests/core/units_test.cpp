// Tests of the unit conversions and unit texts: exact constants, the rounding
// of pressures (negative values mirrored) and out-of-range unit indexes.
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vs {
namespace {

// Sets the four unit indexes in the order temperature, pressure, airflow, enthalpy. As the text
// test shows, 0 is °C, Pa, m3/h and kJ/kg; 1 is °F, mmH2O, l/s and kcal/kg; and 2 is InH2O, CFM
// and Btu/lb.
UnitSettings Units(std::int16_t temperature, std::int16_t pressure, std::int16_t airflow, std::int16_t enthalpy) {
  UnitSettings u;
  u.Temperature = temperature;
  u.Pressure = pressure;
  u.Airflow = airflow;
  u.Enthalpy = enthalpy;
  return u;
}

// Default-constructed settings must make every conversion an identity in both directions, and this
// is checked with exact equality rather than a tolerance.
TEST(Units, InternalUnitsPassValuesThrough) {
  const UnitSettings u;
  for (double v : {-12.345, 0.0, 98.765}) {
    EXPECT_EQ(TemperatureToDisplay(u, v), v);
    EXPECT_EQ(TemperatureToInternal(u, v), v);
    EXPECT_EQ(PressureToDisplay(u, v), v);  // Pa is not rounded
    EXPECT_EQ(PressureToInternal(u, v), v);
    EXPECT_EQ(AirflowToDisplay(u, v), v);
    EXPECT_EQ(AirflowToInternal(u, v), v);
    EXPECT_EQ(EnthalpyToDisplay(u, v), v);
    EXPECT_EQ(EnthalpyToInternal(u, v), v);
  }
}

TEST(Units, Temperature) {
  // Temperature index 1 is °F: 20.3 °C gives 20.3 × 1.8 + 32 = 68.54, and -17.5 °C gives -31.5 +
  // 32 = 0.5.
  const UnitSettings f = Units(1, 0, 0, 0);
  const struct {
    double celsius, fahrenheit;
  } cases[] = {{-40, -40}, {0, 32}, {100, 212}, {20.3, 68.54}, {-17.5, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.celsius);
    EXPECT_NEAR(TemperatureToDisplay(f, c.celsius), c.fahrenheit, 1e-12);
    EXPECT_NEAR(TemperatureToInternal(f, c.fahrenheit), c.celsius, 1e-12);
  }
  // -40 is where both scales meet, so the conversion must hit it exactly, not merely within 1e-12.
  EXPECT_EQ(TemperatureToDisplay(f, -40), -40);
  EXPECT_EQ(TemperatureToInternal(f, -40), -40);
}

TEST(Units, PressureToDisplayRoundsMmH2OToTenthsAndInH2OToHundredths) {
  // One mmH2O is 9.80665 Pa, so 100 Pa is 10.197 and shows as 10.2. In InH2O, 100 Pa is about
  // 0.4015 and shows as 0.4. -37 Pa gives -3.77 and -0.149, which round away from zero to -3.8 and
  // -0.15, just as their positives would.
  const UnitSettings mm = Units(0, 1, 0, 0);
  const UnitSettings in = Units(0, 2, 0, 0);
  const struct {
    double pascal, mmH2O, inH2O;
  } cases[] = {
      {100, 10.2, 0.4},     {0, 0, 0},           {250, 25.5, 1},      {9.80665, 1, 0.04},
      {-100, -10.2, -0.4},  {-37, -3.8, -0.15},  {-250, -25.5, -1},   {-0.4, 0, 0},
      // Just above a half: 1.4710 Pa is 0.150000 mmH2O, 3.7364 Pa 0.0150004 InH2O.
      {1.4710, 0.2, 0.01},  {-1.4710, -0.2, -0.01}, {3.7364, 0.4, 0.02}, {-3.7364, -0.4, -0.02},
      // Just below: 1.4709 Pa is 0.149990 mmH2O, 3.7361 Pa 0.0149990 InH2O.
      {1.4709, 0.1, 0.01},  {-1.4709, -0.1, -0.01}, {3.7361, 0.4, 0.01}, {-3.7361, -0.4, -0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pascal);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so a result rounded to tenths can be
    // compared against the literal 10.2.
    EXPECT_DOUBLE_EQ(PressureToDisplay(mm, c.pascal), c.mmH2O);
    EXPECT_DOUBLE_EQ(PressureToDisplay(in, c.pascal), c.inH2O);
  }
}

TEST(Units, PressureToInternalRoundsToWholePascals) {
  // Entered values round to whole pascals: 0.05 mmH2O is 0.49 Pa and gives 0, while 0.06 is 0.59
  // and gives 1. 1 InH2O is about 249.09 Pa and gives 249; 0.01 InH2O is 2.49 and gives 2.
  const UnitSettings mm = Units(0, 1, 0, 0);
  const UnitSettings in = Units(0, 2, 0, 0);
  const struct {
    UnitSettings u;
    double shown, pascal;
  } cases[] = {
      {mm, 1, 10},     {mm, 10.2, 100},   {mm, 0.05, 0},  {mm, 0.06, 1},
      {in, 0.4, 100},  {in, 1, 249},      {in, 0.01, 2},
      // Negative values are the mirror of their positives: -3.77 mmH2O is
      // -36.97 Pa, so -37 (not -36).
      {mm, -3.77, -37}, {mm, -1, -10},    {mm, -0.06, -1}, {in, -0.4, -100}, {in, -0.15, -37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.u.Pressure << " " << c.shown);
    EXPECT_EQ(PressureToInternal(c.u, c.shown), c.pascal);
  }
}

TEST(Units, PressureRoundTripNeedNotReturnTheSameValue) {
  const UnitSettings mm = Units(0, 1, 0, 0);
  const UnitSettings in = Units(0, 2, 0, 0);
  // 100.4 Pa shows as 10.2 mmH2O, which is entered back as 100 Pa.
  EXPECT_EQ(PressureToInternal(mm, PressureToDisplay(mm, 100.4)), 100);
  // 101 Pa shows as 0.41 InH2O, which is entered back as 102 Pa.
  EXPECT_DOUBLE_EQ(PressureToDisplay(in, 101), 0.41);
  // 101 Pa is 0.4055 InH2O, rounded up to 0.41, and 0.41 InH2O is about 102.13 Pa, hence 102.
  EXPECT_EQ(PressureToInternal(in, 0.41), 102);
}

TEST(Units, AirflowIsNotRounded) {
  // Airflow index 1 is l/s and 2 is CFM. 100 m3/h is 100 / 3600 × 1000 l/s, and 1 l/s is 3.6 m3/h.
  const UnitSettings ls = Units(0, 0, 1, 0);
  const UnitSettings cfm = Units(0, 0, 2, 0);
  EXPECT_DOUBLE_EQ(AirflowToDisplay(ls, 100), 100.0 / 3600 * 1000);
  EXPECT_NEAR(AirflowToDisplay(ls, 100), 27.7777777777778, 1e-12);
  EXPECT_NEAR(AirflowToDisplay(cfm, 100), 58.857783519494, 1e-9);
  EXPECT_NEAR(AirflowToInternal(ls, 27.7777777777778), 100, 1e-10);
  EXPECT_NEAR(AirflowToInternal(cfm, 58.857783519494), 100, 1e-9);
  EXPECT_NEAR(AirflowToInternal(ls, 1), 3.6, 1e-15);
  // The cube of 3.28084 feet per metre, not a rounded constant.
  EXPECT_DOUBLE_EQ(AirflowToDisplay(cfm, 60), std::pow(3.28084, 3));
  EXPECT_DOUBLE_EQ(AirflowToDisplay(cfm, -60), -std::pow(3.28084, 3));
  for (double q : {1.0, 250.0, 12345.678}) {
    SCOPED_TRACE(q);
    // Round trips are checked to a relative 1e-14 of the value, so neither direction may round.
    EXPECT_NEAR(AirflowToInternal(ls, AirflowToDisplay(ls, q)), q, q * 1e-14);
    EXPECT_NEAR(AirflowToInternal(cfm, AirflowToDisplay(cfm, q)), q, q * 1e-14);
  }
}

TEST(Units, Enthalpy) {
  // Enthalpy index 1 is kcal/kg at 4.18689 kJ/kg each. Index 2 is Btu/lb: 1.05506 kJ per Btu over
  // 0.453592 kg per lb, about 2.32601 kJ/kg.
  const UnitSettings kcal = Units(0, 0, 0, 1);
  const UnitSettings btu = Units(0, 0, 0, 2);
  EXPECT_DOUBLE_EQ(EnthalpyToInternal(kcal, 1), 4.18689);
  EXPECT_DOUBLE_EQ(EnthalpyToDisplay(kcal, 4.18689), 1);
  EXPECT_NEAR(EnthalpyToInternal(btu, 1), 2.32601, 1e-5);
  EXPECT_DOUBLE_EQ(EnthalpyToInternal(btu, 1), 1.05506 / 0.453592);
  EXPECT_NEAR(EnthalpyToDisplay(btu, 2.32601104075909), 1, 1e-12);
  // Display divides by the same factor, so -46.5 kJ/kg keeps its sign and scales linearly.
  EXPECT_NEAR(EnthalpyToDisplay(btu, -46.5), -46.5 / 1.05506 * 0.453592, 1e-12);
}

TEST(Units, UnitTexts) {
  const struct {
    UnitSettings u;
    const char *temperature, *pressure, *airflow, *enthalpy, *humidity;
  } cases[] = {
      {Units(0, 0, 0, 0), "°C", "Pa", "m3/h", "kJ/kg", "g/kg'"},
      {Units(1, 1, 1, 1), "°F", "mmH2O", "l/s", "kcal/kg", "g/kg'"},
      {Units(1, 2, 2, 2), "°F", "InH2O", "CFM", "Btu/lb", "lb/lb'"},
  };
  for (const auto& c : cases) {
    // The humidity text follows the enthalpy index alone: g/kg' for indexes 0 and 1, and lb/lb'
    // for 2, whatever the other indexes are.
    EXPECT_EQ(TemperatureUnitText(c.u), c.temperature);
    EXPECT_EQ(PressureUnitText(c.u), c.pressure);
    EXPECT_EQ(AirflowUnitText(c.u), c.airflow);
    EXPECT_EQ(EnthalpyUnitText(c.u), c.enthalpy);
    EXPECT_EQ(HumidityUnitText(c.u), c.humidity);
  }
  // Pins the bytes of the degree sign, so a source file saved in another encoding fails here.
  EXPECT_EQ(TemperatureUnitText(Units(0, 0, 0, 0)), "\xC2\xB0" "C");  // UTF-8 degree sign
  EXPECT_EQ(InParentheses("Pa"), "(Pa)");
  EXPECT_EQ(InParentheses(HumidityUnitText(Units(0, 0, 0, 2))), "(lb/lb')");
}

// A hand-edited settings file may hold any 16-bit number; such an index
// counts as the internal unit.
TEST(Units, IndexesOutOfRangeCountAsTheInternalUnit) {
  // The values just past each end of the range, plus the two 16-bit extremes.
  for (std::int16_t bad : {std::int16_t{-1}, std::int16_t{3}, std::int16_t{32767}, std::int16_t{-32768}}) {
    SCOPED_TRACE(bad);
    const UnitSettings u = Units(bad, bad, bad, bad);
    EXPECT_EQ(TemperatureToDisplay(u, 20), 20);
    EXPECT_EQ(TemperatureToInternal(u, 20), 20);
    // 101.7 comes back unchanged both ways, so an out-of-range pressure index also skips the
    // whole-pascal and display rounding.
    EXPECT_EQ(PressureToDisplay(u, 101.7), 101.7);
    EXPECT_EQ(PressureToInternal(u, 101.7), 101.7);
    EXPECT_EQ(AirflowToDisplay(u, 100), 100);
    EXPECT_EQ(AirflowToInternal(u, 100), 100);
    EXPECT_EQ(EnthalpyToDisplay(u, 50), 50);
    EXPECT_EQ(EnthalpyToInternal(u, 50), 50);
    EXPECT_EQ(TemperatureUnitText(u), "°C");
    EXPECT_EQ(PressureUnitText(u), "Pa");
    EXPECT_EQ(AirflowUnitText(u), "m3/h");
    EXPECT_EQ(EnthalpyUnitText(u), "kJ/kg");
    EXPECT_EQ(HumidityUnitText(u), "g/kg'");
  }
  // Temperature has only two units: 2 is already out of range.
  EXPECT_EQ(TemperatureToDisplay(Units(2, 0, 0, 0), 20), 20);
}

}  // namespace
}  // namespace vs
