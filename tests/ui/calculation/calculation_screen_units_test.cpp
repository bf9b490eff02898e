// Unit switching on the calculation screen: the pressure spin through Pa, the
// temperature spins, the captions, and the fields that keep their numbers.
#include <gtest/gtest.h>

#include "ui/calculation/calculation_fixture.h"

namespace vs {
namespace {

using test::CalcScreenTest;

TEST_F(CalcScreenTest, PressureSwitchesThroughPascal) {
  OpenComputed();
  const struct {
    std::int16_t unit;
    const char* text;
    std::int32_t spin, high;
    const char* caption;
  } steps[] = {
      {2, "0.4", 400, 1600, "(InH2O)"},   // 100 Pa
      {0, "99.6", 996, 4000, "(Pa)"},     // 0.4 InH2O in whole pascals of ten times the value
      {1, "10.2", 102, 400, "(mmH2O)"},
      {2, "0.4", 400, 1600, "(InH2O)"},   // 10.2 mmH2O = 100 Pa
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.caption);
    const int before = env.redraws;
    screen->ChooseUnit(UnitKind::Pressure, s.unit);
    EXPECT_EQ(screen->Text(CalcField::StaticPressure), s.text);
    EXPECT_EQ(screen->SpinValue(CalcField::StaticPressure), s.spin);
    EXPECT_EQ(screen->SpinLimits(CalcField::StaticPressure).high, s.high);
    EXPECT_EQ(screen->UnitCaption("Label2(1)"), s.caption);
    EXPECT_EQ(env.redraws, before + 1);
    EXPECT_TRUE(screen->EventsEnabled());
  }
  screen->SetSpinValue(CalcField::StaticPressure, 800);
  screen->ChooseUnit(UnitKind::Pressure, 1);  // 0.8 InH2O = 199.3 Pa
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "20.3");
}

// The calculation screen does not bring a converted pressure into the limits.
TEST_F(CalcScreenTest, ConvertedPressureMayLieBeyondTheSpin) {
  OpenComputed();
  Enter(CalcField::StaticPressure, "400");
  screen->ChooseUnit(UnitKind::Pressure, 1);
  EXPECT_EQ(screen->SpinValue(CalcField::StaticPressure), 408);
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "40.8");
}

TEST_F(CalcScreenTest, TemperatureSwitchAndBack) {
  OpenComputed();
  Enter(CalcField::CoolingIndoorTemp, "21.6");
  screen->ChooseUnit(UnitKind::Temperature, 1);
  EXPECT_EQ(screen->Text(CalcField::CoolingIndoorTemp), "70.9");  // 70.88, rounded at the tenth
  EXPECT_EQ(screen->Text(CalcField::HeatingOutdoorTemp), "23");
  EXPECT_EQ(screen->UnitCaption("Label13(0)"), "(°F)");
  screen->ChooseUnit(UnitKind::Temperature, 0);
  EXPECT_EQ(screen->Text(CalcField::CoolingIndoorTemp), "21.6");
  EXPECT_EQ(screen->SpinLimits(CalcField::CoolingIndoorTemp).low, -400);
  EXPECT_EQ(screen->UnitCaption("Label2(6)"), "(°C)");
}

TEST_F(CalcScreenTest, ChoosingTheUnitInForceDoesNothing) {
  OpenComputed();
  const int before = env.redraws;
  screen->ChooseUnit(UnitKind::Pressure, 0);
  EXPECT_EQ(env.redraws, before);
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "100");
}

// A typed air volume is re-expressed in the new airflow unit, so the air
// volume itself stays; the enthalpy unit changes captions only.
TEST_F(CalcScreenTest, TypedAirVolumeFollowsTheAirflowUnit) {
  OpenComputed();
  ASSERT_TRUE(screen->ChooseModelNamed("AV-FLEX"));
  Enter(CalcField::AirVolume, "360");
  screen->ChooseUnit(UnitKind::Airflow, 1);
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "100");  // 360 m3/h = 100 l/s
  EXPECT_DOUBLE_EQ(env.calculation.CalcAirVolume, 360);
  EXPECT_EQ(env.previousAirflow, 0);
  EXPECT_EQ(screen->UnitCaption("Label2(0)"), "(l/s)");
  screen->ChooseUnit(UnitKind::Airflow, 2);
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "211");  // 100 l/s = 211.9 CFM, cut to whole
  EXPECT_EQ(env.previousAirflow, 1);
  screen->ChooseUnit(UnitKind::Enthalpy, 1);
  EXPECT_EQ(screen->UnitCaption("Label2(3)"), "(kcal/kg)");
  EXPECT_EQ(screen->UnitCaption("Label13(3)"), "(kcal/kg)");
}

}  // namespace
}  // namespace vs
