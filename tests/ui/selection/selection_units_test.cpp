// Switching the selection screen's units: the spins converted through the
// internal unit, their limits, the supply pressure's length, the unit
// captions and the chart window's read-out units.
#include <gtest/gtest.h>

#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class UnitsTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    Open();
  }
  // The units dialog's option click: the old unit remembered, the new one
  // set, the screen switched and recomputed.
  void SwitchPressure(std::int16_t unit) {
    previousPressure = units.Pressure;
    units.Pressure = unit;
    screen->SwitchUnits(UnitKind::Pressure, true);
  }
  void SwitchAirflow(std::int16_t unit) {
    previousAirflow = units.Airflow;
    units.Airflow = unit;
    screen->SwitchUnits(UnitKind::Airflow, true);
  }
  void SwitchTemperature(std::int16_t unit) {
    units.Temperature = unit;
    screen->SwitchUnits(UnitKind::Temperature, true);
  }
};

// 200 Pa is 0.8 InH2O (spin 80), which is Fix(0.8 × 25.4 × 9.80665 + 0.5) =
// 199 Pa back; from InH2O to mmH2O through Pa: 199 Pa is 20.3 mmH2O, spin 20.
TEST_F(UnitsTest, PressureThroughPascal) {
  Enter(SelField::SupplyPressure, "200");
  SwitchPressure(2);
  EXPECT_EQ(Text(SelField::SupplyPressure), "0.8");
  EXPECT_EQ(screen->SpinValue(SelField::SupplyPressure), 80);
  EXPECT_EQ(screen->MaxLength(SelField::SupplyPressure), 4);
  EXPECT_EQ(screen->SpinLimits(SelField::SupplyPressure).high, 160);
  EXPECT_EQ(screen->Caption("Label10(4)"), "(InH2O)");
  EXPECT_DOUBLE_EQ(state.SupplyPressure, 0.8);  // recomputed in the new unit
  SwitchPressure(0);
  EXPECT_EQ(Text(SelField::SupplyPressure), "199");
  EXPECT_EQ(screen->MaxLength(SelField::SupplyPressure), 3);
  SwitchPressure(2);
  SwitchPressure(1);
  EXPECT_EQ(Text(SelField::SupplyPressure), "20");
  EXPECT_EQ(screen->SpinLimits(SelField::SupplyPressure).high, 40);
  EXPECT_EQ(screen->Caption("Label13(4)"), "(mmH2O)");
}

// 400 Pa is 40.8 mmH2O: the supply spin is brought to its 40, the extract
// spin keeps 41.
TEST_F(UnitsTest, OnlyTheSupplyPressureIsBroughtIntoItsLimits) {
  Enter(SelField::SupplyPressure, "400");
  screen->WriteSpin(SelField::ExtractPressure, 400);  // hidden: only the program writes it
  SwitchPressure(1);
  EXPECT_EQ(Text(SelField::SupplyPressure), "40");
  EXPECT_EQ(screen->SpinValue(SelField::ExtractPressure), 41);
  EXPECT_EQ(Text(SelField::ExtractPressure), "41");
}

// 21.6 °C is 70.88 °F: the room spin is cut to 708, the outdoor spin
// rounded to 709; back in °C both read 21.6 again.
TEST_F(UnitsTest, TemperatureRoomCutOthersRounded) {
  Enter(SelField::RoomTemp, "21.6");
  Enter(SelField::OutdoorTemp, "21.6");
  SwitchTemperature(1);
  EXPECT_EQ(screen->SpinValue(SelField::RoomTemp), 708);
  EXPECT_EQ(Text(SelField::RoomTemp), "70.8");
  EXPECT_EQ(screen->SpinValue(SelField::OutdoorTemp), 709);
  EXPECT_EQ(Text(SelField::OutdoorTemp), "70.9");
  for (SelField f : {SelField::RoomTemp, SelField::OutdoorTemp, SelField::PreHeaterTemp, SelField::AfterHeaterTemp})
    EXPECT_EQ(screen->SpinLimits(f).high, 1220);
  EXPECT_EQ(screen->Caption("Label10(0)"), "(°F)");
  EXPECT_EQ(screen->Results().aerivo.dryBulb, Text(SelField::AfterHeaterTemp));  // computed in °F

  SwitchTemperature(0);
  EXPECT_EQ(Text(SelField::RoomTemp), "21.6");
  EXPECT_EQ(Text(SelField::OutdoorTemp), "21.6");
  EXPECT_EQ(screen->SpinLimits(SelField::RoomTemp).high, 500);
  EXPECT_EQ(screen->Caption("Label13(14)"), "(°C)");
}

TEST_F(UnitsTest, AirflowCutToWholeUnits) {
  SwitchAirflow(1);  // 20 m3/h = 5.56 l/s, 400 m3/h = 111.1 l/s
  EXPECT_EQ(Text(SelField::AirflowPerPerson), "5");
  EXPECT_EQ(Text(SelField::TotalAir), "111");
  EXPECT_EQ(screen->SpinLimits(SelField::TotalAir).high, 9102);
  EXPECT_EQ(screen->Caption("Label5(6)"), "l/s");
  EXPECT_EQ(screen->Caption("Label6(10)"), "(l/s)");
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "117");
  SwitchAirflow(2);  // 111 l/s = 399.6 m3/h = 235.2 CFM
  EXPECT_EQ(Text(SelField::TotalAir), "235");
  SwitchAirflow(0);  // 235 CFM = 399.3 m3/h
  EXPECT_EQ(Text(SelField::TotalAir), "399");
  EXPECT_EQ(screen->SpinLimits(SelField::AirflowPerPerson).high, 500);
}

// Only the values the program wrote beyond the spin's limits show the rule:
// l/s and CFM are brought into them, m3/h are not.
TEST_F(UnitsTest, AirflowBroughtIntoTheLimitsExceptInCubicMetres) {
  screen->WriteSpin(SelField::TotalAir, 40000);  // disabled while per person: only shown
  SwitchAirflow(2);                              // 23543 CFM
  EXPECT_EQ(Text(SelField::TotalAir), "19278");
  screen->WriteSpin(SelField::TotalAir, 23000);
  SwitchAirflow(0);  // 39077.6 m3/h
  EXPECT_EQ(Text(SelField::TotalAir), "39077");
}

// The enthalpy unit changes captions only; the results follow it.
TEST_F(UnitsTest, EnthalpyChangesCaptionsAndResults) {
  const std::string roomKJ = screen->Results().roomEnthalpy;
  units.Enthalpy = 1;
  const SelectionOutcome out = screen->SwitchUnits(UnitKind::Enthalpy, true);
  for (const FieldChange& c : out.changes)
    EXPECT_TRUE(c.field == SelField::PreHeaterTemp || c.field == SelField::AfterHeaterTemp ||
                c.field == SelField::PreHeaterPower || c.field == SelField::AfterHeaterPower)
        << SelectionFieldDef(c.field).textName;
  EXPECT_NE(screen->Results().roomEnthalpy, roomKJ);
  EXPECT_EQ(screen->Caption("Label6(3)"), "(kJ/kg)");  // the first supply row stays in kJ/kg
  EXPECT_EQ(screen->Caption("Label10(3)"), "(kcal/kg)");
  EXPECT_EQ(screen->Caption("Label6(1)"), "(g/kg')");
  units.Enthalpy = 2;
  screen->SwitchUnits(UnitKind::Enthalpy, true);
  EXPECT_EQ(screen->Caption("Label6(3)"), "(Btu/lb)");
  EXPECT_EQ(screen->Caption("Label13(1)"), "(lb/lb')");
  EXPECT_EQ(SelectionChartUnitTexts(units), (std::array<std::string, 6>{"°C", "°C", "°C", "%", "lb/lb", "Btu/lb"}));
}

TEST_F(UnitsTest, WithoutRecomputeTheResultsStay) {
  const SelectionResults before = screen->Results();
  units.Enthalpy = 2;
  screen->SwitchUnits(UnitKind::Enthalpy, false);
  EXPECT_EQ(screen->Results().roomEnthalpy, before.roomEnthalpy);
  EXPECT_TRUE(screen->EventsEnabled());  // given back after the switch
}

}  // namespace
}  // namespace vs::test
