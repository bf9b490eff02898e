// The selection screen's New defaults in each display unit, converted as the
// unit switch converts the fields.
#include "selection/selection_defaults.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

UnitSettings Units(std::int16_t t, std::int16_t p, std::int16_t a) {
  UnitSettings u;
  u.Temperature = t;
  u.Pressure = p;
  u.Airflow = a;
  return u;
}

TEST(NewSelectionDefaults, ConvertedToTheDisplayUnits) {
  const struct {
    UnitSettings units;
    double roomTemp, outdoorTemp, supplyPressure, extractPressure, perPerson, total;
  } cases[] = {
      {Units(0, 0, 0), 24, 30, 100, 150, 20, 400},
      // 24 °C = 75.2 °F, 30 °C = 86 °F; 100 Pa = 10.2 mmH2O and 150 Pa = 15.3,
      // whole on the spin; 20 m3/h = 5.56 l/s and 400 = 111.1, cut.
      {Units(1, 1, 1), 75.2, 86, 10, 15, 5, 111},
      // 100 Pa = 0.4015 InH2O, 150 Pa = 0.6022; 20 m3/h = 11.77 CFM, 400 = 235.4.
      {Units(1, 2, 2), 75.2, 86, 0.4, 0.6, 11, 235},
      {Units(0, 2, 1), 24, 30, 0.4, 0.6, 5, 111},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units.Temperature << c.units.Pressure << c.units.Airflow);
    const SelectionDefaults d = NewSelectionDefaults(c.units);
    EXPECT_DOUBLE_EQ(d.Indoor_Temperature, c.roomTemp);
    EXPECT_DOUBLE_EQ(d.Outdoor_Temperature, c.outdoorTemp);
    EXPECT_DOUBLE_EQ(d.Supply_pressure, c.supplyPressure);
    EXPECT_DOUBLE_EQ(d.Extract_pressure, c.extractPressure);
    EXPECT_DOUBLE_EQ(d.Airflow_per_person, c.perPerson);
    EXPECT_DOUBLE_EQ(d.Total_supply_air, c.total);
    // Unit-free values are the same in every unit.
    EXPECT_DOUBLE_EQ(d.Indoor_Relative_humidity, 50);
    EXPECT_DOUBLE_EQ(d.Outdoor_Relative_humidity, 70);
    EXPECT_DOUBLE_EQ(d.Number_of_persons, 20);
  }
}

// Without saved defaults New ends with the inlet heater "Unnecessary", both
// heaters given by power at 0 W, the room conditions per person, the first
// power supply and every fan-speed class checked.
TEST(NewSelectionDefaults, OptionsAndHeaters) {
  const SelectionDefaults d = NewSelectionDefaults(Units(1, 1, 2));
  EXPECT_EQ(d.optInletHeater, 1);
  EXPECT_EQ(d.optPreHeater, 0);
  EXPECT_EQ(d.optAfterHeater, 0);
  EXPECT_DOUBLE_EQ(d.Inlet_Heater, 0);
  EXPECT_DOUBLE_EQ(d.After_Heater, 0);
  EXPECT_EQ(d.Option1, 0);
  EXPECT_EQ(d.PowerSupplyPosition, 0);
  EXPECT_EQ(d.FanSpeeds, (FanSpeedChecks{1, 1, 1, 1}));
}

}  // namespace
}  // namespace vs
