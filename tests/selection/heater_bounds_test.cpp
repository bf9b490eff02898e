// The heater bounds of the selection screen's range checks: the pre-heater
// power and outlet temperature below -9.9 °C outdoors and with a saturation
// limit, in °C and °F, and the after-heater's bounds.
#include "selection/heater_bounds.h"

#include <gtest/gtest.h>

#include "core/psychrometrics.h"
#include "selection/model_performance.h"

namespace vs {
namespace {

// Room air at 22 °C and `roomRH`, outdoor moisture of -12 °C at 90 %, the
// exchanger's efficiencies, and the supply temperature of the computation.
SelectionState Computed(double roomRH, double tempEff, double enthEff, double supplyC = 12.34) {
  SelectionState s;
  s.RoomAir.t = 22;
  s.RoomAir.x = 1000 * HumidityRatio(22, roomRH / 100);
  s.RoomAir.h = AirEnthalpy(22, s.RoomAir.x);
  s.PreheatedAir.x = 1000 * HumidityRatio(-12, 0.9);
  s.TempEfficiency = tempEff;
  s.EnthalpyEfficiency = enthEff;
  s.SupplyAir.t = supplyC;
  return s;
}
// A dry room: no saturation limit (-10 °C).
SelectionState NoLimit() { return Computed(10, 75, 65); }
// A room at 50 %: the exhaust stays unsaturated from -3.2 °C up.
SelectionState LimitMinus3_2() { return Computed(50, 75, 65); }
// No exchange at all with a saturated room: the limit is the search bound.
SelectionState Saturated() { return Computed(100, 0, 0); }

UnitSettings Fahrenheit() {
  UnitSettings u;
  u.Temperature = 1;
  return u;
}

TEST(HeatingWatts, FactorPerCubicMetreAndKelvin) {
  EXPECT_NEAR(HeatingWatts(1000, 1), 334.88, 0.01);  // 1.2 × 0.24 / 860 × 1e6
  EXPECT_NEAR(HeatingWatts(300, 5.1), 512.37, 0.01);
}

TEST(HeaterRanges, PreHeaterBounds) {
  ASSERT_DOUBLE_EQ(ExhaustSaturationLimit(NoLimit()), -10);
  ASSERT_NEAR(ExhaustSaturationLimit(LimitMinus3_2()), -3.2, 1e-9);
  ASSERT_DOUBLE_EQ(ExhaustSaturationLimit(Saturated()), kSaturationSearchBound);
  const struct {
    const char* what;
    UnitSettings units;
    double outdoor;  // shown
    bool necessary;
    const char* realAirVolume;
    char sep;
    SelectionState state;
    double powerLow, tempLow, tempHigh;
    bool powerNeeded, tempNeeded;  // the bounds come from the cold air or the limit
  } cases[] = {
      // 300 m3/h × 0.33488 W/(m3/h K) × 5.1 K = 512.4 W; outlet at least -9.9 °C.
      {"-15 °C, no limit", {}, -15, true, "300", '.', NoLimit(), 512, -9.9, 50, true, true},
      {"-15 °C, unnecessary", {}, -15, false, "300", '.', NoLimit(), 0, -9.9, 50, false, true},
      {"-15 °C, no air volume yet", {}, -15, true, "", '.', NoLimit(), 0, -9.9, 50, false, true},
      // 83.3 l/s = 299.88 m3/h: 512.1 W.
      {"-15 °C in l/s with a comma", {0, 0, 1, 0}, -15, true, "83,3", ',', NoLimit(), 512, -9.9, 50, true, true},
      // 5 °F = -15 °C; the outlet bound -9.9 °C = 14.18 °F, cut to 14.1.
      {"5 °F, no limit", Fahrenheit(), 5, true, "300", '.', NoLimit(), 512, 14.1, 122, true, true},
      // The limit -3.2 °C wins over -9.9: 300 × 0.33488 × 11.8 = 1185.5 W.
      {"-15 °C, limit -3.2", {}, -15, true, "300", '.', LimitMinus3_2(), 1185, -3.2, 50, true, true},
      // -3.2 °C = 26.24 °F.
      {"5 °F, limit -3.2", Fahrenheit(), 5, true, "300", '.', LimitMinus3_2(), 1185, 26.2, 122, true, true},
      // 2 °C above -9.9 and above the limit: nothing to warm, the outlet bound
      // is the outdoor temperature.
      {"2 °C, limit below", {}, 2, true, "300", '.', LimitMinus3_2(), 0, 2, 50, false, false},
      {"-5 °C, no limit", {}, -5, true, "300", '.', NoLimit(), 0, -5, 50, false, false},
      // Always saturated: warm to 50 °C, 100 × 0.33488 × 20 = 669.8 W.
      {"30 °C, saturated", {}, 30, true, "100", '.', Saturated(), 669, 50, 50, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double limit = ExhaustSaturationLimit(c.state);
    const HeaterRange power = PreHeaterPowerRange(c.units, c.outdoor, c.necessary, c.realAirVolume, c.sep, limit);
    const HeaterRange temp = PreHeaterTempRange(c.units, c.outdoor, limit);
    EXPECT_DOUBLE_EQ(power.low, c.powerLow);
    EXPECT_DOUBLE_EQ(power.high, 32767);
    EXPECT_DOUBLE_EQ(temp.low, c.tempLow);
    EXPECT_DOUBLE_EQ(temp.high, c.tempHigh);
    EXPECT_EQ(power.needed, c.powerNeeded);
    EXPECT_EQ(temp.needed, c.tempNeeded);
    // The power bound reads the saturation limit only when it can rise.
    EXPECT_EQ(PreHeaterPowerReadsSaturationLimit(c.necessary, c.realAirVolume), c.necessary && *c.realAirVolume);
  }
}

// The after-heater starts at the supply temperature: in °C the stored value
// itself, in °F its conversion to a tenth (12.34 °C = 54.212 °F); 122 in both.
TEST(HeaterRanges, AfterHeaterStartsAtTheSupplyTemperature) {
  const HeaterRange c = AfterHeaterTempRange({}, NoLimit());
  EXPECT_DOUBLE_EQ(c.low, 12.34);
  EXPECT_DOUBLE_EQ(c.high, 122);
  const HeaterRange f = AfterHeaterTempRange(Fahrenheit(), NoLimit());
  EXPECT_DOUBLE_EQ(f.low, 54.2);
  EXPECT_DOUBLE_EQ(f.high, 122);
}

}  // namespace
}  // namespace vs
