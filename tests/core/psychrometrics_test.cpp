// Tests of the moist-air formulas: reference saturation pressures, the
// ice/water branch, relative humidity (with its overflow message), enthalpy,
// and the wet-bulb and dew-point searches including their dry-air limits.
#include "core/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers.h"
#include "support/scripted_prompt.h"

namespace vs {
namespace {

// Reference values of the saturation vapour pressure (the check values of the
// formulas, printed to the digits given), so a tolerance of half a last digit.
TEST(SaturationPressure, ReferenceValues) {
  const struct {
    double t, pascal, tolerance;
  } cases[] = {
      {20, 2336.6, 0.05},         // over water
      {0.01, 611.25, 0.005},      // over water, triple point
      {100, 101325.6, 0.05},      // over water, boiling point
      {-20, 103.26, 0.005},       // over ice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(SaturationPressure(c.t, c.t), c.pascal, c.tolerance);
  }
}

TEST(SaturationPressure, BranchTemperatureChoosesIceOrWater) {
  // At -20 °C the two formulas differ by about a fifth: ice 103.26 Pa,
  // supercooled water about 125.6 Pa.
  EXPECT_DOUBLE_EQ(SaturationPressure(-20, 0), SaturationPressure(-20, -20));  // 0 is ice
  EXPECT_NEAR(SaturationPressure(-20, 0.01), 125.6, 0.1);                      // 0.01 is water
  EXPECT_DOUBLE_EQ(SaturationPressure(-20, 0.01), SaturationPressure(-20, 30));
  // At the freezing point itself both sides give about 611 Pa.
  EXPECT_NEAR(SaturationPressure(0, 0), 611, 1);
  EXPECT_NEAR(SaturationPressure(0.01, 0.01), 611, 1);
  EXPECT_NE(SaturationPressure(0, 0), SaturationPressure(0, 0.01));
}

TEST(RelativeHumidity, InvertsHumidityRatio) {
  const struct {
    double t, phi;
  } cases[] = {{20, 0.5}, {-10, 0.8}, {0, 0.3}, {0.01, 1}, {35, 0.05}, {60, 0.9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(RelativeHumidity(c.t, HumidityRatio(c.t, c.phi) * 1000), 100 * c.phi, 1e-9);
  }
}

TEST(RelativeHumidity, AboveSaturationExceedsHundred) {
  const double saturated = HumidityRatio(20, 1) * 1000;  // about 14.7 g/kg
  EXPECT_NEAR(RelativeHumidity(20, saturated), 100, 1e-9);
  EXPECT_GT(RelativeHumidity(20, saturated + 0.5), 100);
  EXPECT_GT(RelativeHumidity(-5, 5), 100);
  EXPECT_EQ(RelativeHumidity(20, 0), 0);
}

TEST(RelativeHumidity, ReferenceValue) {
  // Psychrometric tables: 20 °C and 7.26 g/kg is 50 %.
  EXPECT_NEAR(RelativeHumidity(20, 7.26), 50, 0.1);
}

TEST(RelativeHumidity, ArithmeticFailureShowsOverflowAndGivesZero) {
  // 10000 °C overflows the water formula; -273 °C makes the ice formula
  // vanish, so the humidity is divided by zero.
  for (double t : {10000.0, -273.0}) {
    SCOPED_TRACE(t);
    test::ScriptedPrompt prompt;
    EXPECT_EQ(RelativeHumidity(t, 5, &prompt), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Overflow");
    EXPECT_EQ(prompt.shown[0].title, "");
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(RelativeHumidity(t, 5), 0);  // without a prompt: just 0
  }
  test::ScriptedPrompt quiet;
  RelativeHumidity(20, 7.26, &quiet);
  EXPECT_TRUE(quiet.shown.empty());
}

TEST(Enthalpy, FormulasAndTheirDifferentSpecificHeats) {
  EXPECT_DOUBLE_EQ(AirEnthalpy(0, 0), 0);
  EXPECT_NEAR(AirEnthalpy(20, 7.26), 1.006 * 20 + (1.805 * 20 + 2501) * 0.00726, 1e-12);
  EXPECT_NEAR(AirEnthalpy(20, 7.26), 38.54, 0.01);  // tables: about 38.5 kJ/kg
  EXPECT_NEAR(HumidityFromEnthalpy(0, 25.01), 10, 1e-12);
  EXPECT_NEAR(HumidityFromEnthalpy(-10, -10.05), 0, 1e-12);
  // The two directions use different specific heats: back and forth is close
  // but not exact.
  const double back = HumidityFromEnthalpy(20, AirEnthalpy(20, 7.26));
  EXPECT_NEAR(back, 7.26, 0.01);
  EXPECT_NE(back, 7.26);
}

// The humidity ratio at which the wet-bulb equation is met exactly for a wet
// bulb w under dry bulb t (kg/kg), with the saturation formula of the dry bulb.
double WetBulbRatio(double t, double w) {
  const double pws = SaturationPressure(w, t);
  const double xs = 0.622 * pws / (kAtmosphericPressure - pws);
  const double hw = w > 0 ? 4.186 * w : 2.093 * w - 334;
  return xs - (1.005 + 1.846 * xs) * (t - w) / (2501 + 1.846 * t - hw);
}

TEST(WetBulb, ReportedAsFixOfHundredfoldPlusOne) {
  // The search's first trial is the middle of t-50 .. t+10, that is t-20.
  // A state whose wet bulb is exactly that trial stops there, so the result
  // shows the reporting rule: 12.34 -> Fix(1234 + 1) / 100 = 12.35, and a
  // negative -12.34 -> Fix(-1234 + 1) / 100 = -12.33 (toward zero).
  const struct {
    double t, reported;
  } cases[] = {{32.34, 12.35}, {7.66, -12.33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const double firstTrial = ((c.t - 50) + (c.t + 10)) / 2;
    ASSERT_NEAR(firstTrial, c.t - 20, 1e-12);
    EXPECT_DOUBLE_EQ(WetBulbTemperature(c.t, WetBulbRatio(c.t, firstTrial) * 1000), c.reported);
  }
}

TEST(WetBulb, LiesBetweenDewPointAndDryBulbOnAHundredth) {
  const struct {
    double t, phi;
  } cases[] = {{20, 0.5}, {35, 0.4}, {5, 0.9}, {-5, 0.7}, {-15, 0.5}, {30, 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const double x = HumidityRatio(c.t, c.phi) * 1000;
    const double wb = WetBulbTemperature(c.t, x);
    EXPECT_NEAR(wb * 100, std::round(wb * 100), 1e-6);
    EXPECT_LT(wb, c.t + 0.02);
    EXPECT_GT(wb, DewPointTemperature(c.t, x) - 0.02);
  }
  // Saturated air: the wet bulb is the dry bulb (raised to the next hundredth).
  EXPECT_NEAR(WetBulbTemperature(25, HumidityRatio(25, 1) * 1000), 25, 0.03);
}

TEST(WetBulb, ReferenceValue) {
  // Psychrometric tables give 13.7 °C for 20 °C at 50 %; the formula's
  // simplified specific heats and the reporting rule put it within 0.15 K.
  EXPECT_NEAR(WetBulbTemperature(20, HumidityRatio(20, 0.5) * 1000), 13.7, 0.15);
}

TEST(WetBulb, DryAirUsesAnAbsoluteTolerance) {
  // The relative test would divide by zero; with no vapour the search still
  // ends, at the wet bulb of perfectly dry air (about 5.8 °C at 20 °C).
  const double dry = WetBulbTemperature(20, 0);
  ASSERT_TRUE(std::isfinite(dry));
  // The last trial lies in (dry - 0.01, dry] and meets |xw| <= 1e-6 there;
  // xw grows with the wet bulb.
  EXPECT_LE(WetBulbRatio(20, dry - 0.01), 1e-6);
  EXPECT_GE(WetBulbRatio(20, dry), -1e-6);
  EXPECT_NEAR(dry, 5.84, 0.02);
  EXPECT_LT(dry, WetBulbTemperature(20, 1));
  EXPECT_TRUE(std::isfinite(WetBulbTemperature(20, -1)));
  EXPECT_TRUE(std::isfinite(WetBulbTemperature(-10, 0)));
}

TEST(DewPoint, ReferenceValues) {
  // Tables: 20 °C at 50 % has its dew point at 9.3 °C; at saturation it is the
  // dry bulb. The search tolerance (0.1 % of the pressure) is about 0.02 K.
  EXPECT_NEAR(DewPointTemperature(20, HumidityRatio(20, 0.5) * 1000), 9.27, 0.03);
  EXPECT_NEAR(DewPointTemperature(15, HumidityRatio(15, 1) * 1000), 15, 0.02);
}

TEST(DewPoint, FormulaFollowsTheDryBulb) {
  const struct {
    double t, x;
  } cases[] = {
      {5, 2},     // dew point about -8.4 °C, still over water
      {20, 1.5},  // about -10 °C
      {-5, 1.5},  // dry bulb at or below 0: over ice
      {0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const double vapour = SaturationPressure(c.t, c.t) * RelativeHumidity(c.t, c.x) / 100;
    const double d = DewPointTemperature(c.t, c.x);
    EXPECT_LT(d, 0);
    // Met by the formula of the dry bulb, and not by the other one.
    EXPECT_NEAR(SaturationPressure(d, c.t) / vapour, 1, 0.001);
    const double otherBranch = c.t > 0 ? 0 : 1;
    EXPECT_GT(std::fabs(SaturationPressure(d, otherBranch) / vapour - 1), 0.05);
  }
}

TEST(DewPoint, NoVapourGivesTheLowerSearchBound) {
  EXPECT_EQ(DewPointTemperature(20, 0), -30);
  EXPECT_EQ(DewPointTemperature(-10, -2), -60);
}

TEST(Searches, EndForUnreachableStates) {
  // Air far above saturation has no wet bulb or dew point in the search range;
  // both searches end at their last trial.
  EXPECT_TRUE(std::isfinite(WetBulbTemperature(20, 500)));
  EXPECT_NEAR(DewPointTemperature(20, 500), 30, 1e-9);  // pushed to t + 10
  EXPECT_TRUE(std::isfinite(DewPointTemperature(10000, 5)));
}

}  // namespace
}  // namespace vs
