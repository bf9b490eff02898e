// New on the selection screen: the defaults in the first units and in others,
// the spin limits, the flags it leaves, and its hooks into the settings.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class NewTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    AddRow({.name = "QV-470", .c0 = 470});
  }
};

TEST_F(NewTest, DefaultsInTheFirstUnits) {
  screen.emplace(Session());
  settingsModified = true;
  screen->Load();
  const struct {
    SelField field;
    const char* text;
    std::int32_t spin;
    Bounds limits;
  } cases[] = {
      {SelField::RoomTemp, "24", 240, {-400, 500}},         {SelField::RoomHumidity, "50", 500, {0, 1000}},
      {SelField::AirflowPerPerson, "20", 20, {1, 500}},     {SelField::Persons, "20", 20, {1, 32767}},
      {SelField::TotalAir, "400", 400, {1, 32767}},         {SelField::SupplyPressure, "100", 100, {0, 400}},
      {SelField::ExtractPressure, "150", 150, {0, 400}},    {SelField::OutdoorTemp, "30", 300, {-400, 500}},
      {SelField::OutdoorHumidity, "70", 700, {0, 1000}},    {SelField::PreHeaterPower, "0", 0, {0, 10000}},
      {SelField::AfterHeaterPower, "0", 0, {0, 10000}},     {SelField::PreHeaterTemp, "30", 300, {-400, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SelectionFieldDef(c.field).textName);
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(screen->SpinValue(c.field), c.spin);
    EXPECT_EQ(screen->SpinLimits(c.field).low, c.limits.low);
    EXPECT_EQ(screen->SpinLimits(c.field).high, c.limits.high);
  }
  EXPECT_EQ(screen->RoomConditions(), 0);
  EXPECT_FALSE(screen->HeatersNecessary());
  EXPECT_EQ(screen->PowerSupplyText(), "230V 50Hz");
  EXPECT_EQ(screen->ChosenEntry(), 0);
  EXPECT_EQ(state.SelectedModel, "QV-420");
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "420");
  // The after-heater shows the supply air it leaves unheated.
  EXPECT_EQ(Text(SelField::AfterHeaterTemp), screen->Results().aerivo.dryBulb);

  EXPECT_FALSE(settingsModified);
  EXPECT_FALSE(screen->FieldChanged());
  EXPECT_FALSE(screen->SaveEnabled());
  EXPECT_FALSE(screen->EventsEnabled());  // as the launcher left them while loading
  EXPECT_EQ(screen->SelectionRecordLength(), 6 * 2 + 164);
  for (ModelListEntry& m : models) EXPECT_EQ(m.Mark, 1) << m.Name;
  EXPECT_EQ(fanSpeedChecks, (FanSpeedChecks{1, 1, 1, 1}));
}

// New from the menu, with events on, computes only where New asks and
// leaves events on; the menu's "Save" is disabled again.
TEST_F(NewTest, NewFromTheMenuAfterChanges) {
  Open();
  Enter(SelField::OutdoorTemp, "-5");
  screen->ChooseRoomConditions(1);
  Enter(SelField::TotalAir, "900");
  screen->SetSaveEnabled(true);
  screen->New();
  EXPECT_TRUE(screen->EventsEnabled());
  EXPECT_FALSE(screen->SaveEnabled());
  EXPECT_EQ(Text(SelField::OutdoorTemp), "30");
  EXPECT_EQ(Text(SelField::TotalAir), "400");
  EXPECT_EQ(screen->RoomConditions(), 0);
  EXPECT_FALSE(settingsModified);
}

// In other units the defaults are converted as a unit switch converts the
// fields (the room temperature cut, the others rounded at the spin's
// resolution), the same values the command-line defaults start from.
TEST_F(NewTest, DefaultsInOtherUnits) {
  // 24 °C = 75.2 °F (the room spin cut), 30 °C = 86 °F; 100 Pa = 10.2 mmH2O
  // and 150 Pa = 15.3, whole on the spin; 100 Pa = 0.4015 InH2O, 150 Pa =
  // 0.6022; 20 m3/h = 5.56 l/s, cut, 11.77 CFM, cut; the total is then
  // that × 20 persons, not 400 m3/h converted (111 l/s, 235 CFM).
  const struct {
    UnitSettings u;
    const char *roomTemp, *outdoorTemp, *supplyPressure, *extractPressure, *perPerson, *total;
  } cases[] = {
      {{1, 2, 1, 2}, "75.2", "86", "0.4", "0.6", "5", "100"},
      {{1, 1, 2, 1}, "75.2", "86", "10", "15", "11", "220"},
      {{0, 2, 1, 0}, "24", "30", "0.4", "0.6", "5", "100"},
      {{1, 0, 0, 0}, "75.2", "86", "100", "150", "20", "400"},
  };
  for (const auto& c : cases) {
    const UnitSettings& u = c.u;
    SCOPED_TRACE(testing::Message() << u.Temperature << u.Pressure << u.Airflow << u.Enthalpy);
    units = u;
    previousPressure = 1;  // left by an earlier switch: New converts from the first units
    previousAirflow = 2;
    Open();
    EXPECT_EQ(units.Temperature, u.Temperature);  // given back after New
    EXPECT_EQ(units.Pressure, u.Pressure);
    EXPECT_EQ(Text(SelField::RoomTemp), c.roomTemp);
    EXPECT_EQ(Text(SelField::OutdoorTemp), c.outdoorTemp);
    EXPECT_EQ(Text(SelField::SupplyPressure), c.supplyPressure);
    EXPECT_EQ(Text(SelField::ExtractPressure), c.extractPressure);
    EXPECT_EQ(Text(SelField::AirflowPerPerson), c.perPerson);
    EXPECT_EQ(Text(SelField::TotalAir), c.total);
    EXPECT_EQ(Text(SelField::RoomHumidity), "50");
    EXPECT_EQ(Text(SelField::Persons), "20");
    const FieldDef& pressure = SelectionFieldDef(SelField::SupplyPressure);
    EXPECT_EQ(screen->MaxLength(SelField::SupplyPressure), MaxLength(pressure, u));
    EXPECT_EQ(screen->SpinLimits(SelField::SupplyPressure).high, SpinLimits(pressure, u).high);
    EXPECT_EQ(screen->SpinLimits(SelField::RoomTemp).high, u.Temperature == 1 ? 1220 : 500);
    EXPECT_EQ(screen->SpinLimits(SelField::TotalAir).high, SpinLimits(SelectionFieldDef(SelField::TotalAir), u).high);
    EXPECT_EQ(previousPressure, 0);
    EXPECT_EQ(previousAirflow, 0);
    // The results are computed in the units in force: 420 m3/h is
    // 116.7 l/s (117 shown), 247.2 CFM (247).
    const char* airVolume = u.Airflow == 1 ? "117" : u.Airflow == 2 ? "247" : "420";
    EXPECT_EQ(screen->Results().aerivo.realAirVolume, airVolume);
    EXPECT_EQ(screen->Results().aerivo.dryBulb, PlainText(TemperatureToDisplay(u, state.SupplyAir.t)));
    EXPECT_FALSE(settingsModified);

    // New computes in the units in force itself, also when the saved
    // defaults it reads compute nothing.
    readDefaults = [](SelectionScreen&) { return true; };
    Open();
    EXPECT_EQ(screen->Results().aerivo.realAirVolume, airVolume);
    readDefaults = nullptr;
  }
}

TEST_F(NewTest, PreferencesDecideTheClassesAndModels) {
  catalogue.back().FanSpeedCode = "2";  // QV-470 at "Low"
  catalogue.back().FanSpeedName = "Low";
  loadPreferences = [this] {
    fanSpeedChecks = {0, 0, 1, 0};
    models[0].Mark = 0;  // not "ALL": QV-470 alone
    models[1].Mark = 0;
  };
  Open();
  EXPECT_EQ(fanSpeedChecks, (FanSpeedChecks{0, 0, 1, 0}));
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(screen->FanSpeedChecked(b), b == 2) << b;
    EXPECT_EQ(screen->FanSpeedEnabled(b), b != 2) << b;  // the only class checked
  }
  ASSERT_EQ(screen->Entries().size(), 1u);
  EXPECT_EQ(screen->Entries()[0].text, "QV-470 x 1unit , \"Low\"");
}

// Saved defaults are put on the screen by the hook, which drives the screen
// as the settings code will; the inlet heater is then left as they say.
TEST_F(NewTest, SavedDefaultsReplaceTheUnnecessaryHeaters) {
  readDefaults = [](SelectionScreen& s) {
    s.SpinChange(SelField::OutdoorTemp, 255);
    s.ChooseInletHeater(0);
    s.MarkFieldChanged();
    s.Confirm(SelField::RoomTemp);
    return true;
  };
  Open();
  EXPECT_EQ(Text(SelField::OutdoorTemp), "25.5");
  EXPECT_TRUE(screen->HeatersNecessary());
  EXPECT_EQ(state.OutdoorTempDisplay, 25.5);
  EXPECT_FALSE(settingsModified);

  readDefaults = [](SelectionScreen&) { return false; };  // no room temperature saved
  Open();
  EXPECT_FALSE(screen->HeatersNecessary());
}

}  // namespace
}  // namespace vs::test
