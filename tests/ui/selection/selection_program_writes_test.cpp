// What the selection screen writes on its own: a heater field the checks
// raise is computed with (the results match the inputs shown), and a field
// the program rewrites moves its spin along.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "selection/model_performance.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class ProgramWritesTest : public SelectionScreenTest {
 protected:
  // 300 m3/h required and delivered, heaters "Necessary" with the pre-heater
  // at 0 W, a dry room (no saturation limit) at -5 °C outdoors.
  void OpenCold() {
    AddRow({.name = "QV", .c0 = 300});
    Open();
    screen->ChooseRoomConditions(1);
    Enter(SelField::TotalAir, "300");
    Enter(SelField::RoomHumidity, "10");
    Enter(SelField::OutdoorHumidity, "50");
    Enter(SelField::OutdoorTemp, "-5");
    screen->ChooseInletHeater(0);
    ASSERT_EQ(Text(SelField::PreHeaterPower), "0");
  }
};

// A humid room gives the exhaust air a saturation limit above the outdoor
// air: the check after the computation raises the pre-heater, and the
// computation runs again with it.
TEST_F(ProgramWritesTest, RaisedHeaterIsComputedWith) {
  OpenCold();
  Enter(SelField::RoomHumidity, "90");
  const std::string power = Text(SelField::PreHeaterPower);
  ASSERT_GT(ToNumber(power, '.'), 0);
  EXPECT_EQ(state.PreHeaterPower, ToNumber(power, '.'));
  EXPECT_GT(state.PreheatedAir.t, -5);
  // Computing again from what the screen shows changes nothing.
  const SelectionResults results = screen->Results();
  const std::string outlet = Text(SelField::PreHeaterTemp);
  screen->MarkFieldChanged();
  screen->Confirm(SelField::RoomHumidity);
  EXPECT_EQ(Text(SelField::PreHeaterPower), power);
  EXPECT_EQ(Text(SelField::PreHeaterTemp), outlet);
  EXPECT_EQ(screen->Results().preheatedEnthalpy, results.preheatedEnthalpy);
  EXPECT_EQ(screen->Results().aerivo.dryBulb, results.aerivo.dryBulb);
}

// Fields the program rewrites while another is confirmed: their spins
// follow, so a step starts from the value shown.
TEST_F(ProgramWritesTest, SpinsFollowTheProgramsWrites) {
  AddRow({.name = "QV-420", .c0 = 420});
  Open();
  screen->ChooseInletHeater(0);
  Enter(SelField::PreHeaterPower, "5000");
  ASSERT_EQ(screen->SpinValue(SelField::PreHeaterPower), 500);
  // 400 m3/h may be warmed by 20 K at most: 2679 W.
  screen->ChooseRoomConditions(1);
  Enter(SelField::TotalAir, "1000");
  Enter(SelField::TotalAir, "400");
  ASSERT_EQ(Text(SelField::PreHeaterPower), "2679");
  EXPECT_EQ(screen->SpinValue(SelField::PreHeaterPower), 268);
  screen->SpinChange(SelField::PreHeaterPower, screen->SpinValue(SelField::PreHeaterPower) + 1);
  EXPECT_EQ(Text(SelField::PreHeaterPower), "2690");

  // The heater check raises the pre-heater when the outdoor air turns cold.
  catalogue.clear();
  models = {{0, "ALL"}};
  OpenCold();
  Enter(SelField::OutdoorTemp, "-15");
  ASSERT_EQ(Text(SelField::PreHeaterPower), "512");
  EXPECT_EQ(screen->SpinValue(SelField::PreHeaterPower), 51);
  // The computed outlet temperature's spin too.
  EXPECT_EQ(screen->SpinValue(SelField::PreHeaterTemp),
            ToInt32Saturated(ToNumber(Text(SelField::PreHeaterTemp), '.') * 10));
}

}  // namespace
}  // namespace vs::test
