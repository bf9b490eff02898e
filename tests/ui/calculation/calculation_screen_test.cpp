// The calculation screen model: leaving a field, the air-volume lock, the
// lists per power supply, Enter, spins, the recalculation guard and the
// results that keep their text.
#include "ui/calculation/calculation_screen.h"

#include <gtest/gtest.h>

#include "ui/calculation/calculation_fixture.h"

namespace vs {
namespace {

using test::CalcScreenTest;

TEST_F(CalcScreenTest, LeavingAFieldBringsItIntoItsBounds) {
  const struct {
    const char* what;
    int field;
    const char* typed;
    const char* text;
    std::int32_t spin;
  } cases[] = {
      {"COP 0.5", CalcField::HeatingCop, "0.5", "1.5", 15},
      {"energy cost 0: the spin is left alone", CalcField::CoolingEnergyCost, "0", "0.01", 300},
      {"30 hours a day", CalcField::HeatingHours, "30", "24", 24},
      {"60 °C", CalcField::HeatingIndoorTemp, "60", "50", 500},
      {"-45.5 °C", CalcField::HeatingOutdoorTemp, "-45.5", "-40", -400},
      {"an emptied humidity", CalcField::CoolingIndoorRh, "", "0", 0},
      // The key filter lets a lone separator through; it is no number.
      {"a lone separator", CalcField::CoolingIndoorRh, ".", "0", 0},
      {"a lone separator in the COP", CalcField::HeatingCop, ".", "1.5", 15},
      {"a humidity in range", CalcField::HeatingOutdoorRh, "79.5", "79.5", 795},
      // The catalogue has 7 rows, fewer than 150.
      {"150 units", CalcField::UnitCount, "150", "7", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenComputed();
    const int before = env.redraws;
    Enter(c.field, c.typed);
    EXPECT_EQ(screen->Text(c.field), c.text);
    EXPECT_EQ(screen->SpinValue(c.field), c.spin);
    EXPECT_EQ(env.redraws, before + 1);  // one recalculation
    EXPECT_FALSE(screen->Modified());
  }
  EXPECT_EQ(env.calculation.CalcUnits, 7);
}

TEST_F(CalcScreenTest, LeavingWithoutAChangeDoesNothing) {
  OpenComputed();
  Enter(CalcField::HeatingHours, "12");  // clears the mark the recalculation's air volume set
  const int before = env.redraws;
  screen->Focus(CalcField::HeatingCop);
  EXPECT_TRUE(screen->Highlighted(CalcField::HeatingCop));
  screen->Leave(CalcField::HeatingCop);
  EXPECT_FALSE(screen->Highlighted(CalcField::HeatingCop));
  EXPECT_EQ(env.redraws, before);
}

TEST_F(CalcScreenTest, CommaSeparatorInTextsAndClamp) {
  env.separator = ',';
  OpenComputed();
  EXPECT_EQ(screen->Text(CalcField::HeatingEnergyCost), "3");
  Enter(CalcField::HeatingCop, "4,25");
  EXPECT_EQ(screen->SpinValue(CalcField::HeatingCop), 42);  // 42.5, halves to even
  Enter(CalcField::CoolingCop, "0,5");
  EXPECT_EQ(screen->Text(CalcField::CoolingCop), "1,5");
  EXPECT_DOUBLE_EQ(env.calculation.Inp_Cooling.Cop, 1.5);
}

// The emptied air volume of a model without fan-speed curves becomes "0",
// then the lower bound 1.
TEST_F(CalcScreenTest, EmptiedAirVolume) {
  OpenComputed();
  ASSERT_TRUE(screen->ChooseModelNamed("AV-FLEX"));
  // The field is no longer empty: the last computed volume is now the typed one.
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "130");
  EXPECT_DOUBLE_EQ(env.calculation.CalcAirVolume, 130);
  Enter(CalcField::AirVolume, "");
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "1");
  EXPECT_DOUBLE_EQ(env.calculation.CalcAirVolume, 1);
  Enter(CalcField::AirVolume, "40000");
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "32767");
}

// The lock follows the first row's fan-speed code: code "4" has no name but a
// curve, so its air volume is computed and shown whole.
TEST_F(CalcScreenTest, AirVolumeLockFollowsTheFanSpeedCode) {
  const struct {
    const char* model;
    bool locked;
    std::vector<std::string> fanSpeeds;
    const char* airVolume;
  } cases[] = {
      {"AV-150", true, {"Ex. High", "High"}, "130"},  // 150 - 0.2 × 100 Pa
      {"AV-FLEX", false, {}, "400"},                  // typed; the empty field takes the selection's
      {"AV-4", true, {""}, "250"},                    // 300.4 - 0.5 × 100 Pa, whole-rounded
      {"AV-STAR", true, {"High"}, "300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    env = test::CalcEnv{};  // the globals outlive a screen; start each model afresh
    env.selection.TotalSupplyAir = 400;
    env.selection.SelectedModel = c.model;
    OpenComputed();
    ASSERT_EQ(screen->Models().text, c.model);
    EXPECT_EQ(screen->Locked(CalcField::AirVolume), c.locked);
    EXPECT_EQ(screen->Visible(CalcField::StaticPressure), c.locked);
    EXPECT_EQ(screen->SpinVisible(CalcField::StaticPressure), c.locked);
    EXPECT_EQ(screen->FanSpeeds().items, c.fanSpeeds);
    EXPECT_EQ(screen->Text(CalcField::AirVolume), c.airVolume);
    // A locked field takes no typing; a hidden one neither.
    EXPECT_EQ(screen->Type(CalcField::AirVolume, "5"), !c.locked);
    EXPECT_EQ(screen->Type(CalcField::StaticPressure, "5"), c.locked);
  }
  EXPECT_DOUBLE_EQ(env.calculation.CalcAirVolume, 300);
}

TEST_F(CalcScreenTest, CodeFourKeepsItsComputedVolumeAcrossUnits) {
  env.units.Airflow = 1;  // l/s
  OpenComputed();
  ASSERT_TRUE(screen->ChooseModelNamed("AV-4"));
  Enter(CalcField::UnitCount, "2");
  EXPECT_EQ(env.calculation.CalcFanSpeed, "");
  EXPECT_DOUBLE_EQ(env.calculation.CalcAirVolume, 500.8);
  // 501.3 m3/h (half a m3/h added) = 139.25 l/s, cut.
  EXPECT_EQ(screen->Text(CalcField::AirVolume), "139");
}

TEST_F(CalcScreenTest, ModelsOfThePowerSupply) {
  OpenComputed();
  EXPECT_EQ(screen->PowerSupplies().items, (std::vector<std::string>{"220V 50Hz", "220V 60Hz"}));
  EXPECT_EQ(screen->PowerSupplies().index, 0);
  // "*" rows are offered at every frequency; AV-230 is for another voltage.
  EXPECT_EQ(screen->Models().items, (std::vector<std::string>{"AV-150", "AV-FLEX", "AV-4", "AV-STAR"}));
  screen->ChoosePowerSupply(1);
  EXPECT_EQ(env.selection.CurrentFrequency, "60");
  EXPECT_EQ(env.selection.CurrentVoltage, "220");
  EXPECT_EQ(screen->Models().items, (std::vector<std::string>{"AV-FLEX", "AV-60", "AV-STAR"}));
  EXPECT_EQ(screen->Models().text, "AV-FLEX");
  EXPECT_EQ(env.calculation.CalcModel, "AV-FLEX");
}

TEST_F(CalcScreenTest, EnterMovesToTheNextShownField) {
  OpenComputed();
  EXPECT_EQ(screen->EnterTarget(5), 6);
  EXPECT_EQ(screen->EnterTarget(19), 20);
  EXPECT_EQ(screen->EnterTarget(20), 0);
  EXPECT_EQ(screen->EnterTarget(0), 1);
  ASSERT_TRUE(screen->ChooseModelNamed("AV-FLEX"));
  EXPECT_EQ(screen->EnterTarget(0), std::nullopt);  // the static pressure is hidden
}

TEST_F(CalcScreenTest, SpinPressStepsWithinItsLimits) {
  OpenComputed();
  screen->SetSpinValue(CalcField::HeatingHours, 24);
  const int before = env.redraws;
  screen->PressSpin(CalcField::HeatingHours, true);
  EXPECT_EQ(screen->SpinValue(CalcField::HeatingHours), 24);
  EXPECT_EQ(screen->Text(CalcField::HeatingHours), "24");
  screen->PressSpin(CalcField::HeatingHours, false);
  EXPECT_EQ(screen->Text(CalcField::HeatingHours), "23");
  EXPECT_EQ(env.calculation.Inp_Heating.Hour_Day, 23);
  EXPECT_EQ(env.redraws, before + 1);  // the press at the limit changed no text
  screen->PressSpin(CalcField::StaticPressure, true);
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "100.1");
}

TEST_F(CalcScreenTest, RecalculationDoesNotReenter) {
  OpenComputed();
  env.onRedraw = [this] { screen->Recalculate(); };
  const int before = env.redraws;
  screen->Recalculate();
  EXPECT_EQ(env.redraws, before + 1);
}

// A season whose conventional load shows 0 keeps its previous ratio text.
TEST_F(CalcScreenTest, RatioKeptWhenTheConventionalLoadIsZero) {
  OpenComputed();
  Enter(CalcField::HeatingOutdoorTemp, "20");  // the indoor temperature
  const std::string ratio = Heating().outdoorAirRatio;
  ASSERT_NE(Heating().loadConventional, "0");
  ASSERT_FALSE(ratio.empty());
  Enter(CalcField::HeatingOutdoorRh, "50");  // the indoor humidity
  EXPECT_EQ(Heating().loadConventional, "0");
  EXPECT_EQ(Heating().outdoorAirRatio, ratio);
}

TEST_F(CalcScreenTest, SupplyTemperatureInFahrenheitUnrounded) {
  env.catalogue[0].TempEffHeat = {0, 0, 0, 100};  // the supply air takes the indoor temperature
  env.units.Temperature = 1;
  OpenComputed();
  Enter(CalcField::HeatingIndoorTemp, "68.54");  // 20.3 °C
  EXPECT_DOUBLE_EQ(env.calculation.HeatingResult.SupplyTemp, 20.3);
  EXPECT_EQ(Heating().supplyTemp, "68.54");
}

TEST_F(CalcScreenTest, ProgramWritesSetTheModifiedMarks) {
  OpenComputed();
  Enter(CalcField::HeatingHours, "12");
  env.settingsModified = false;
  screen->SetEventsEnabled(false);
  screen->SetSpinValue(CalcField::HeatingDays, 20);  // text only while events are off
  EXPECT_EQ(screen->Text(CalcField::HeatingDays), "20");
  EXPECT_TRUE(screen->Modified());
  EXPECT_TRUE(env.settingsModified);
  EXPECT_EQ(env.calculation.Inp_Heating.Day_Month, 25);  // not recomputed
  screen->SetEventsEnabled(true);
  screen->Leave(CalcField::HeatingDays);
  EXPECT_EQ(env.calculation.Inp_Heating.Day_Month, 20);
}

}  // namespace
}  // namespace vs
