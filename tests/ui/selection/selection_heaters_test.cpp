// The heater rules of the selection screen: the inlet heater's options, the
// pre-heater's lower bound in cold air (and when no power reaches it), the
// outlet temperature bounds, the after-heater between the supply air and
// 122, and "Unnecessary" setting both powers to 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "selection/model_performance.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class HeaterTest : public SelectionScreenTest {
 protected:
  // One row delivering `airVolume` m3/h, required exactly, in a dry room so
  // that the exhaust air has no saturation limit, at `outdoor` °C, heaters
  // still "Unnecessary".
  void OpenCold(double airVolume, const char* outdoor) {
    AddRow({.name = "QV", .c0 = airVolume});
    Open();
    screen->ChooseRoomConditions(1);
    Enter(SelField::TotalAir, PlainText(airVolume));
    Enter(SelField::RoomHumidity, "10");
    Enter(SelField::OutdoorHumidity, "50");
    Enter(SelField::OutdoorTemp, outdoor);
    ASSERT_EQ(Text(SelField::TotalAir), PlainText(airVolume));
    ASSERT_EQ(screen->Results().aerivo.realAirVolume, PlainText(airVolume));
    ASSERT_DOUBLE_EQ(ExhaustSaturationLimit(state), -10);  // no limit
  }
};

TEST_F(HeaterTest, InletHeaterOptionsShowTheirDiagramAndFields) {
  AddRow({.name = "QV", .c0 = 420});
  Open();
  // New ends "Unnecessary": the diagram without heaters, markers 0, 5, 6.
  EXPECT_FALSE(screen->HeatersNecessary());
  EXPECT_EQ(screen->Diagram(), 1);
  for (int m = 0; m < 7; ++m) EXPECT_EQ(screen->MarkerVisible(m), m == 0 || m >= 5) << m;
  EXPECT_FALSE(screen->PreHeaterOptionsVisible());
  EXPECT_FALSE(screen->AfterHeaterOptionsVisible());
  for (SelField f : {SelField::PreHeaterPower, SelField::PreHeaterTemp, SelField::AfterHeaterPower,
                     SelField::AfterHeaterTemp})
    EXPECT_FALSE(screen->Enabled(f));

  screen->ChooseInletHeater(0);
  EXPECT_EQ(screen->Diagram(), 0);
  for (int m = 0; m < 7; ++m) EXPECT_EQ(screen->MarkerVisible(m), m <= 4) << m;
  EXPECT_TRUE(screen->PreHeaterOptionsVisible());
  EXPECT_TRUE(screen->AfterHeaterOptionsVisible());
  EXPECT_TRUE(screen->Enabled(SelField::PreHeaterPower));
  EXPECT_FALSE(screen->Enabled(SelField::PreHeaterTemp));
  screen->ChoosePreHeater(1);
  screen->ChooseAfterHeater(1);
  EXPECT_FALSE(screen->Enabled(SelField::PreHeaterPower));
  EXPECT_TRUE(screen->Enabled(SelField::PreHeaterTemp));
  EXPECT_FALSE(screen->Enabled(SelField::AfterHeaterPower));
  EXPECT_TRUE(screen->Enabled(SelField::AfterHeaterTemp));
}

// "Unnecessary" puts each power to 0 and confirms it: a power that changes
// recomputes, so two heaters that were on recompute twice.
TEST_F(HeaterTest, UnnecessaryRecomputesForEachHeaterThatWasOn) {
  AddRow({.name = "QV", .c0 = 420});
  const struct {
    const char* preHeater;
    const char* afterHeater;
    int recomputations;
  } cases[] = {{"500", "300", 2}, {"500", "0", 1}, {"0", "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.preHeater) + " " + c.afterHeater);
    Open();
    screen->ChooseInletHeater(0);
    Enter(SelField::PreHeaterPower, c.preHeater);
    Enter(SelField::AfterHeaterPower, c.afterHeater);
    const int before = redraws;
    screen->ChooseInletHeater(1);
    EXPECT_EQ(redraws - before, c.recomputations);
    EXPECT_EQ(Text(SelField::PreHeaterPower), "0");
    EXPECT_EQ(Text(SelField::AfterHeaterPower), "0");
    EXPECT_EQ(state.PreHeaterPower, 0);
    EXPECT_EQ(state.AfterHeaterPower, 0);
    EXPECT_EQ(screen->PreHeaterMode(), HeaterMode::Power);
    EXPECT_EQ(screen->AfterHeaterMode(), HeaterMode::Power);
    for (SelField f : {SelField::PreHeaterPower, SelField::PreHeaterTemp, SelField::AfterHeaterPower,
                       SelField::AfterHeaterTemp})
      EXPECT_FALSE(screen->Enabled(f));
  }
}

// -15 °C outdoors with 300 m3/h and no saturation limit: the pre-heater must
// warm the air to -9.9 °C, Fix(300 × 1.2 × 0.24 × 5.1 / 860 × 1000) = 512 W.
TEST_F(HeaterTest, PreHeaterPowerLowerBoundInColdAir) {
  OpenCold(300, "-15");
  SelectionOutcome out = screen->ChooseInletHeater(0);
  EXPECT_EQ(Text(SelField::PreHeaterPower), "512");
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::PreHeaterUnsaturated);
  EXPECT_EQ(out.adjustments[0].text, "raised to 512 W: the least that keeps the exhaust air unsaturated");
  EXPECT_EQ(state.PreHeaterPower, 512);  // raised, then confirmed and computed

  out = Enter(SelField::PreHeaterPower, "100");
  EXPECT_EQ(out.text, "512");
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].from, "100");
  EXPECT_TRUE(Enter(SelField::PreHeaterPower, "600").adjustments.empty());
  EXPECT_EQ(Text(SelField::PreHeaterPower), "600");
  EXPECT_EQ(Enter(SelField::PreHeaterPower, "40000").text, "32767");
}

// The heater checks run again after the computation: a room made humid
// gives the exhaust air a saturation limit above the outdoor air, which the
// pre-heater must then reach.
TEST_F(HeaterTest, PreHeaterBoundFollowsTheComputation) {
  OpenCold(300, "-5");
  screen->ChooseInletHeater(0);
  EXPECT_EQ(Text(SelField::PreHeaterPower), "0");  // -5 °C needs no warming yet
  const SelectionOutcome out = Enter(SelField::RoomHumidity, "90");
  const double limit = ExhaustSaturationLimit(state);
  ASSERT_GT(limit, -5);
  EXPECT_EQ(Text(SelField::PreHeaterPower), PlainText(Fix(HeatingWatts(300, limit + 5))));
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::PreHeaterUnsaturated);
}

// A humid summer state gives the exhaust air a saturation limit far above
// the winter air typed next. The pre-heater is raised to the bound of the
// winter results it shows, the same as typing its power again gives, not to
// the summer one that would heat the outdoor air above the room.
TEST_F(HeaterTest, PreHeaterRaisedToTheBoundOfTheResultsShown) {
  AddRow({.name = "QV", .c0 = 420});
  Open();
  screen->ChooseInletHeater(0);
  for (auto [field, text] : {std::pair{SelField::RoomTemp, "26"}, {SelField::RoomHumidity, "55"},
                             {SelField::OutdoorTemp, "35"}, {SelField::OutdoorHumidity, "60"},
                             {SelField::PreHeaterPower, "500"}})
    Enter(field, text);
  ASSERT_EQ(Text(SelField::PreHeaterPower), "500");
  ASSERT_GT(ExhaustSaturationLimit(state), 20);  // the summer results' bound lies far above -5 °C

  const SelectionOutcome out = Enter(SelField::OutdoorTemp, "-5");
  const double limit = ExhaustSaturationLimit(state);
  const double airVolume = ToNumber(screen->Results().aerivo.realAirVolume, '.');
  const double bound = limit >= -5 ? Fix(HeatingWatts(airVolume, limit + 5)) : 0;
  EXPECT_EQ(Text(SelField::PreHeaterPower), PlainText(std::max(500.0, bound)));
  EXPECT_LT(state.PreheatedTempDisplay, 26);
  if (bound > 500) {
    ASSERT_EQ(out.adjustments.size(), 1u);
    EXPECT_EQ(out.adjustments[0].from, "500");
  }
  const std::string shown = Text(SelField::PreHeaterPower);
  Enter(SelField::PreHeaterPower, "500");
  EXPECT_EQ(Text(SelField::PreHeaterPower), shown);
}

// A large air volume at -40 °C needs more than the field holds
// (4000 m3/h × 0.33488 W/(m3/h K) × 30.1 K = 40320 W): the field takes the
// most it holds, and the outcome says that it cannot keep the exhaust air
// unsaturated, instead of a lower bound above the upper one.
TEST_F(HeaterTest, PreHeaterBeyondReachTakesTheMost) {
  OpenCold(4000, "-40");
  const double needed = Fix(HeatingWatts(4000, 30.1));
  ASSERT_GT(needed, 32767);
  SelectionOutcome out = screen->ChooseInletHeater(0);
  EXPECT_EQ(Text(SelField::PreHeaterPower), "32767");
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::PreHeaterBeyondReach);
  EXPECT_EQ(out.adjustments[0].text, "raised to 32767 W: the heater cannot keep the exhaust air unsaturated (that needs " +
                                         PlainText(needed) + " W)");
  for (const char* typed : {"100", "40000", "5000"}) {
    out = Enter(SelField::PreHeaterPower, typed);
    EXPECT_EQ(out.text, "32767") << typed;
    ASSERT_FALSE(out.adjustments.empty()) << typed;
    EXPECT_EQ(out.adjustments.back().reason, AdjustmentReason::PreHeaterBeyondReach) << typed;
  }
}

// In temperature mode the outlet must reach -9.9 °C (14.1 °F, cut to a
// tenth); where no warming is needed its least is the outdoor air.
TEST_F(HeaterTest, PreHeaterOutletTemperatureBounds) {
  const struct {
    std::int16_t unit;
    const char* outdoor;
    const char* typed;
    const char* shown;
    AdjustmentReason reason;
  } cases[] = {
      {0, "-15", "-20", "-9.9", AdjustmentReason::PreHeaterUnsaturated},
      {1, "5", "0", "14.1", AdjustmentReason::PreHeaterUnsaturated},
      {0, "-5", "-8", "-5", AdjustmentReason::PreHeaterOutdoor},
      {0, "-5", "60", "50", AdjustmentReason::Range},
      {1, "23", "130", "122", AdjustmentReason::Range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    catalogue.clear();
    models = {{0, "ALL"}};
    units.Temperature = c.unit;
    OpenCold(300, c.outdoor);
    screen->ChooseInletHeater(0);
    screen->ChoosePreHeater(1);
    const SelectionOutcome out = Enter(SelField::PreHeaterTemp, c.typed);
    EXPECT_EQ(out.text, c.shown);
    ASSERT_FALSE(out.adjustments.empty());
    EXPECT_EQ(out.adjustments[0].reason, c.reason);
  }
}

// A heater field computed while disabled may lie beyond its range (the
// outlet of 32767 W on 300 m3/h, the power that heats 4000 m3/h to 122 °C);
// choosing the option that enables it brings it into the range.
TEST_F(HeaterTest, EnablingAHeaterFieldBringsItIntoItsRange) {
  OpenCold(4000, "5");
  screen->ChooseInletHeater(0);
  screen->ChooseAfterHeater(1);
  Enter(SelField::AfterHeaterTemp, "122");
  ASSERT_GT(ToNumber(Text(SelField::AfterHeaterPower), '.'), 32767);
  SelectionOutcome out = screen->ChooseAfterHeater(0);
  EXPECT_EQ(Text(SelField::AfterHeaterPower), "32767");
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::Range);
  EXPECT_EQ(out.adjustments[0].text, "lowered to 32767 W: the most allowed");

  catalogue.clear();
  models = {{0, "ALL"}};
  OpenCold(300, "5");
  screen->ChooseInletHeater(0);
  Enter(SelField::PreHeaterPower, "20000");
  ASSERT_GT(ToNumber(Text(SelField::PreHeaterTemp), '.'), 50);
  screen->ChoosePreHeater(1);
  EXPECT_EQ(Text(SelField::PreHeaterTemp), "50");
  EXPECT_EQ(screen->SpinValue(SelField::PreHeaterTemp), 500);
}

// The after-heater's outlet lies between the supply air of the last
// computation and 122 (also in °C).
TEST_F(HeaterTest, AfterHeaterOutletBetweenSupplyAirAnd122) {
  AddRow({.name = "QV", .c0 = 420});
  Open();
  screen->ChooseInletHeater(0);
  screen->ChooseAfterHeater(1);
  const std::string supply = PlainText(state.SupplyAir.t);
  SelectionOutcome out = Enter(SelField::AfterHeaterTemp, "5");
  EXPECT_EQ(out.text, supply);
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::AfterHeaterSupply);
  EXPECT_EQ(out.adjustments[0].text, "raised to " + supply + " °C: the supply air temperature");
  out = Enter(SelField::AfterHeaterTemp, "130");
  EXPECT_EQ(out.text, "122");
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].text, "lowered to 122 °C: the most allowed");
  // The power the outlet temperature takes is computed and shown.
  EXPECT_NE(Text(SelField::AfterHeaterPower), "0");
  EXPECT_EQ(screen->SpinValue(SelField::AfterHeaterPower),
            static_cast<std::int32_t>(ToIntegerHalfEven(ToNumber(Text(SelField::AfterHeaterPower), '.') / 10)));
}

}  // namespace
}  // namespace vs::test
