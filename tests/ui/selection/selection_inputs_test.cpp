// The selection screen and its inputs record: taking the screen into it in
// any units, putting a record back (units switched first, values brought
// into the fields' ranges at the spins' resolution, options, power supply,
// fan-speed classes) and the round trip between two screens.
#include <gtest/gtest.h>

#include <limits>

#include "core/numbers.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class InputsTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    AddRow({.name = "QV-470", .c0 = 470});
  }
  // Every input field with its text, in tab order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const FieldDef& def : SelectionFieldTable()) texts.push_back(Text(static_cast<SelField>(def.index)));
    return texts;
  }
};

TEST_F(InputsTest, TakenInInternalUnits) {
  units = {1, 2, 1, 1};  // °F, InH2O, l/s, kcal/kg
  Open();
  screen->ChooseRoomConditions(1);
  Enter(SelField::TotalAir, "100");        // l/s
  Enter(SelField::RoomTemp, "71.6");       // °F
  Enter(SelField::OutdoorTemp, "-4");
  Enter(SelField::SupplyPressure, "0.4");  // InH2O: 99.6 Pa, whole-rounded
  Enter(SelField::RoomHumidity, "45.5");
  screen->ChooseInletHeater(0);
  screen->ChooseAfterHeater(1);
  screen->ChoosePowerSupply(1);
  screen->SetFanSpeed(2, false);

  const SelectionInputs in = screen->TakeInputs();
  EXPECT_DOUBLE_EQ(in.Indoor_Temperature, 22);
  EXPECT_DOUBLE_EQ(in.Outdoor_Temperature, -20);
  EXPECT_EQ(in.Supply_pressure, 100);
  EXPECT_DOUBLE_EQ(in.Total_supply_air, 360);
  EXPECT_EQ(in.Indoor_Relative_humidity, 45.5);
  EXPECT_DOUBLE_EQ(in.Pre_Temperature, TemperatureToInternal(units, ToNumber(Text(SelField::PreHeaterTemp), '.')));
  EXPECT_EQ(in.Option1, 1);
  EXPECT_EQ(in.optPreHeater, 0);
  EXPECT_EQ(in.optAfterHeater, 1);
  EXPECT_EQ(in.optInletHeater, 1);  // "Necessary" on the screen, stored as 1 all the same
  EXPECT_EQ(in.PowerSupply, 115);
  EXPECT_EQ(in.Frequency, 60);
  EXPECT_EQ(fanSpeedChecks, (FanSpeedChecks{1, 1, 0, 1}));
}

// A supply static pressure showing "N/A" is taken as the number kept beside it.
TEST_F(InputsTest, NotApplicablePressureTakesItsStoredNumber) {
  catalogue.clear();
  models = {{0, "ALL"}};
  AddRow({.name = "FREE", .c0 = 420, .type = "0"});
  Open();
  Enter(SelField::SupplyPressure, "150");
  ASSERT_EQ(Text(SelField::SupplyPressure), "N/A");
  EXPECT_EQ(screen->TakeInputs().Supply_pressure, 150);
}

// A record taken from one screen and put on another gives the same screen;
// the reserved bytes of the record put last travel along.
TEST_F(InputsTest, RoundTripBetweenScreens) {
  Open();
  Enter(SelField::Persons, "15");
  Enter(SelField::AirflowPerPerson, "25");
  Enter(SelField::OutdoorTemp, "-3.5");
  Enter(SelField::RoomHumidity, "42.5");
  Enter(SelField::SupplyPressure, "120");
  screen->ChooseInletHeater(0);
  screen->ChoosePreHeater(1);
  Enter(SelField::PreHeaterTemp, "2.5");
  screen->ChoosePowerSupply(1);
  SelectionInputs in = screen->TakeInputs();
  in.ReservedAt56.fill(7);
  const std::vector<std::string> shown = Texts();

  Open();
  in.optInletHeater = 0;  // a record of the defaults may keep "Necessary"
  screen->PutInputs(in, std::nullopt);
  EXPECT_EQ(Texts(), shown);
  EXPECT_TRUE(screen->HeatersNecessary());
  EXPECT_EQ(screen->PreHeaterMode(), HeaterMode::Temperature);
  EXPECT_EQ(screen->PowerSupplyPosition(), 1);
  EXPECT_EQ(state.CurrentVoltage, "115");
  EXPECT_TRUE(screen->EventsEnabled());
  const SelectionInputs back = screen->TakeInputs();
  EXPECT_EQ(back.ReservedAt56, in.ReservedAt56);
  EXPECT_EQ(back.Outdoor_Temperature, -3.5);
}

// A file's units are switched to first; the values then show in them, at the
// spins' resolution (a hundredth of InH2O, a whole CFM).
TEST_F(InputsTest, UnitsFromTheFileFirst) {
  Open();
  SelectionInputs in = screen->TakeInputs();
  in.Indoor_Temperature = 24;
  in.Supply_pressure = 100;
  in.Total_supply_air = 400;
  in.Option1 = 1;
  screen->PutInputs(in, UnitSettings{1, 2, 2, 1});
  EXPECT_EQ(units.Temperature, 1);
  EXPECT_EQ(units.Pressure, 2);
  EXPECT_EQ(units.Airflow, 2);
  EXPECT_EQ(units.Enthalpy, 1);
  EXPECT_EQ(Text(SelField::RoomTemp), "75.2");
  EXPECT_EQ(Text(SelField::SupplyPressure), "0.4");
  EXPECT_EQ(screen->SpinValue(SelField::SupplyPressure), 40);
  EXPECT_EQ(Text(SelField::TotalAir), "235");  // 235.4 CFM
  EXPECT_EQ(screen->SpinLimits(SelField::TotalAir).high, 19278);
  EXPECT_EQ(screen->Caption("Label10(4)"), "(InH2O)");
}

// Values beyond a field's range, as a damaged file or settings file may hold
// them, are brought into it; the spin's whole number never overflows.
TEST_F(InputsTest, ValuesAreBroughtIntoTheFieldsRanges) {
  const double huge = std::numeric_limits<double>::max();
  const struct {
    std::int16_t temperatureUnit;
    double SelectionInputs::*field;
    double value;
    SelField shown;
    const char* text;
    std::int32_t spin;
  } cases[] = {
      {0, &SelectionInputs::Indoor_Temperature, huge, SelField::RoomTemp, "50", 500},
      {0, &SelectionInputs::Indoor_Temperature, -1e308, SelField::RoomTemp, "-40", -400},
      {1, &SelectionInputs::Outdoor_Temperature, huge, SelField::OutdoorTemp, "122", 1220},
      {0, &SelectionInputs::Indoor_Relative_humidity, 150, SelField::RoomHumidity, "100", 1000},
      {0, &SelectionInputs::Number_of_persons, 0, SelField::Persons, "1", 1},
      {0, &SelectionInputs::Supply_pressure, 1e308, SelField::SupplyPressure, "400", 400},
      {0, &SelectionInputs::Total_supply_air, huge, SelField::TotalAir, "32767", 32767},
      // 32767 W at the spin's ten watts would be 32770: the step below it.
      {0, &SelectionInputs::After_Heater, 1e308, SelField::AfterHeaterPower, "32760", 3276},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SelectionFieldDef(c.shown).textName);
    units = UnitSettings{};
    units.Temperature = c.temperatureUnit;
    Open();
    SelectionInputs in = screen->TakeInputs();
    in.Option1 = 1;  // the total supply air as given
    in.optInletHeater = 0;  // heaters kept, so the after-heater power is not put to 0
    in.*c.field = c.value;
    screen->PutInputs(in, std::nullopt);
    EXPECT_EQ(Text(c.shown), c.text);
    EXPECT_EQ(screen->SpinValue(c.shown), c.spin);
  }
}

// "Unnecessary" in the record puts both heater powers to 0; the power supply
// is the record's when the list has it, else the one chosen stays.
TEST_F(InputsTest, InletHeaterAndPowerSupplyOfTheRecord) {
  Open();
  screen->ChooseInletHeater(0);
  Enter(SelField::PreHeaterPower, "500");
  SelectionInputs in = screen->TakeInputs();
  ASSERT_EQ(in.Inlet_Heater, 500);
  in.After_Heater = 300;
  in.PowerSupply = 115;
  in.Frequency = 60;
  screen->PutInputs(in, std::nullopt);
  EXPECT_FALSE(screen->HeatersNecessary());
  EXPECT_EQ(Text(SelField::PreHeaterPower), "0");
  EXPECT_EQ(Text(SelField::AfterHeaterPower), "0");
  EXPECT_EQ(state.PreHeaterPower, 0);
  EXPECT_EQ(screen->PowerSupplyPosition(), 1);

  in.PowerSupply = 400;
  screen->PutInputs(in, std::nullopt);
  EXPECT_EQ(screen->PowerSupplyPosition(), 1);
  EXPECT_EQ(screen->PowerSupplyText(), "115V 60Hz");
}

// The fan-speed boxes follow the session's classes, with their enable rule;
// the list is built with them.
TEST_F(InputsTest, FanSpeedClassesOfTheSession) {
  catalogue.clear();
  models = {{0, "ALL"}};
  AddRow({.name = "QV-H", .fanCode = "1", .c0 = 420});
  AddRow({.name = "QV-L", .fanCode = "2", .c0 = 420});
  Open();
  const SelectionInputs in = screen->TakeInputs();
  fanSpeedChecks = {0, 0, 1, 0};
  screen->PutInputs(in, std::nullopt);
  for (int box = 0; box < 4; ++box) {
    EXPECT_EQ(screen->FanSpeedChecked(box), box == 2) << box;
    EXPECT_EQ(screen->FanSpeedEnabled(box), box != 2) << box;  // the last checked cannot be cleared
  }
  ASSERT_FALSE(screen->Entries().empty());
  EXPECT_EQ(screen->Entries()[0].choice.model, "QV-L");
}

}  // namespace
}  // namespace vs::test
