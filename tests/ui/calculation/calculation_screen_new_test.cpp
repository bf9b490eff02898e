// New on the calculation screen in the first and in other units, what it
// takes over from the selection, the defaults hook, and stored values shown
// with the units of a file.
#include <gtest/gtest.h>

#include "ui/calculation/calculation_fixture.h"

namespace vs {
namespace {

using test::CalcScreenTest;

std::vector<std::string> Texts(const CalculationScreen& s, std::initializer_list<int> fields) {
  std::vector<std::string> out;
  for (int i : fields) out.push_back(s.Text(i));
  return out;
}

std::vector<std::string> UnitCaptions(const CalculationScreen& s) {
  std::vector<std::string> out;
  for (std::string_view c : CalculationScreen::UnitCaptionControls()) out.push_back(s.UnitCaption(c));
  return out;
}

TEST_F(CalcScreenTest, NewInTheFirstUnits) {
  Open();
  EXPECT_EQ(Texts(*screen, {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 17, 18, 19, 20}),
            (std::vector<std::string>{"100", "20", "26", "50", "50", "10", "25", "4", "3", "2", "-5", "35", "80", "70",
                                      "1"}));
  EXPECT_EQ(screen->SpinLimits(CalcField::HeatingIndoorTemp).low, -250);
  EXPECT_EQ(UnitCaptions(*screen),
            (std::vector<std::string>{"(m3/h)", "(Pa)", "(°C)", "(°C)", "(°C)", "(kJ/kg)", "(kJ/kg)", "(kJ/kg)"}));
  EXPECT_EQ(screen->Models().text, "AV-150");
  EXPECT_EQ(screen->FanSpeeds().text, "Ex. High");
  EXPECT_EQ(env.calculation.CalcUnits, 1);
  EXPECT_FALSE(screen->Modified());
  EXPECT_FALSE(env.settingsModified);
  EXPECT_FALSE(screen->SaveEnabled());
  EXPECT_TRUE(screen->EventsEnabled());
  EXPECT_EQ(screen->PayBack().BonusText(), "0");
  EXPECT_EQ(screen->RecordLength(), 148u);
}

// New sets its values in the first units and converts them to the units in
// force, which it leaves as they were.
TEST_F(CalcScreenTest, NewInOtherUnits) {
  env.units = {1, 2, 1, 2};  // °F, InH2O, l/s, Btu/lb
  env.previousPressure = 1;
  Open();
  EXPECT_EQ(env.units.Temperature, 1);
  EXPECT_EQ(env.units.Pressure, 2);
  EXPECT_EQ(env.previousPressure, 0);
  // 20, 26, -5, 35 °C; 100 Pa = 0.40 InH2O.
  EXPECT_EQ(Texts(*screen, {2, 3, 16, 17, 1}), (std::vector<std::string>{"68", "78.8", "23", "95", "0.4"}));
  EXPECT_EQ(screen->SpinValue(CalcField::StaticPressure), 400);
  EXPECT_EQ(screen->SpinLimits(CalcField::StaticPressure).high, 1600);
  EXPECT_EQ(screen->SpinLimits(CalcField::CoolingOutdoorTemp).high, 1220);
  EXPECT_EQ(screen->SpinLimits(CalcField::CoolingOutdoorTemp).low, -400);
  EXPECT_EQ(UnitCaptions(*screen),
            (std::vector<std::string>{"(l/s)", "(InH2O)", "(°F)", "(°F)", "(°F)", "(Btu/lb)", "(Btu/lb)", "(Btu/lb)"}));
  // The engine reads the converted fields back: 68 °F = 20 °C.
  screen->Recalculate();
  EXPECT_DOUBLE_EQ(env.calculation.Inp_Heating.In_Temp, 20);
  EXPECT_DOUBLE_EQ(env.calculation.CalcStaticPressure, 100);  // 0.4 InH2O = 99.6 Pa, whole-rounded
  EXPECT_FALSE(env.settingsModified);
}

// Each unit converts the first units' defaults its own way: temperatures to
// a tenth, the pressure through its spin's scale.
TEST_F(CalcScreenTest, NewDefaultsPerUnit) {
  const struct {
    UnitSettings units;
    std::vector<std::string> texts;  // Text1(2), (3), (16), (17), (1)
  } cases[] = {
      {{0, 0, 0, 0}, {"20", "26", "-5", "35", "100"}},
      {{1, 1, 0, 0}, {"68", "78.8", "23", "95", "10.2"}},
      {{0, 2, 2, 2}, {"20", "26", "-5", "35", "0.4"}},
  };
  for (const auto& c : cases) {
    env.units = c.units;
    Open();
    EXPECT_EQ(Texts(*screen, {2, 3, 16, 17, 1}), c.texts) << c.units.Temperature << c.units.Pressure;
  }
}

TEST_F(CalcScreenTest, NewTakesOverTheSelection) {
  SelectionState& sel = env.selection;
  sel.UnitCount = 150;
  sel.SupplyPressure = 150;
  sel.ChosenFrequency = "60";
  sel.ChosenVoltage = "220";
  sel.SelectedModel = "AV-STAR";
  sel.SelectedFanSpeed = "High";
  Open();
  EXPECT_EQ(screen->Text(CalcField::UnitCount), "100");
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "150");
  EXPECT_EQ(screen->PowerSupplies().index, 1);
  EXPECT_EQ(sel.CurrentFrequency, "60");
  EXPECT_EQ(screen->Models().text, "AV-STAR");
  EXPECT_EQ(env.calculation.CalcModel, "AV-STAR");
  EXPECT_EQ(env.calculation.CalcFanSpeed, "High");
  EXPECT_EQ(screen->RecordLength(), 153u);  // 148 + "60" + "220"
  EXPECT_FALSE(env.settingsModified);
}

TEST_F(CalcScreenTest, UnitCountKeptWithinOneToHundred) {
  const struct {
    std::int16_t selection;
    const char* text;
  } cases[] = {{0, "1"}, {-3, "1"}, {7, "7"}, {101, "100"}};
  for (const auto& c : cases) {
    env.selection.UnitCount = c.selection;
    Open();
    EXPECT_EQ(screen->Text(CalcField::UnitCount), c.text) << c.selection;
  }
}

// Saved defaults come back through the hook, which shows them with
// ApplyCalculationValues; the model and fan speed stay the list's.
TEST_F(CalcScreenTest, DefaultsShownThroughTheHook) {
  int calls = 0;
  env.loadDefaults = [this, &calls] {
    ++calls;
    CalculationState& st = env.calculation;
    st.Inp_Heating = {22, -10, 40, 60, 8, 20, 5, 0.25, 1.5};
    st.Inp_Cooling = {25, 33, 55, 75, 12, 22, 3, 1000, 5};
    st.CalcStaticPressure = 200;
    env.selection.CurrentFrequency = "60";
    env.selection.CurrentVoltage = "220";
    screen->ApplyCalculationValues(std::nullopt);
    env.settingsModified = false;
  };
  env.units.Temperature = 1;
  Open();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Texts(*screen, {1, 2, 16, 4, 18, 6, 8, 10, 12, 14}),
            (std::vector<std::string>{"200", "71.6", "14", "40", "60", "8", "20", "5", "0.25", "1.5"}));
  EXPECT_EQ(Texts(*screen, {3, 17, 13, 15}), (std::vector<std::string>{"77", "91.4", "1000", "5"}));
  EXPECT_EQ(screen->PowerSupplies().index, 1);
  EXPECT_EQ(screen->Models().text, "AV-FLEX");
  // The defaults were shown with events on, so the screen shows their figures.
  EXPECT_DOUBLE_EQ(env.calculation.Inp_Heating.In_Temp, 22);
  EXPECT_DOUBLE_EQ(env.calculation.CalcStaticPressure, 200);
  EXPECT_FALSE(env.settingsModified);
}

// A file's units are switched to before its values are shown.
TEST_F(CalcScreenTest, ValuesFromAFileInItsUnits) {
  OpenComputed();
  CalculationState& st = env.calculation;
  st.Inp_Heating = {20, -5, 50, 80, 10, 25, 4, 3, 2};
  st.Inp_Cooling = {26, 35, 50, 70, 10, 25, 4, 3, 2};
  st.CalcStaticPressure = 100;
  st.CalcModel = "AV-STAR";
  st.CalcFanSpeed = "High";
  st.CalcUnits = 3;
  st.Bonus = Money::FromUnits(250);
  screen->ApplyCalculationValues(UnitSettings{1, 2, 0, 0});
  EXPECT_EQ(env.units.Temperature, 1);
  EXPECT_EQ(env.units.Pressure, 2);
  EXPECT_EQ(Texts(*screen, {2, 1, 20}), (std::vector<std::string>{"68", "0.4", "3"}));
  EXPECT_EQ(screen->UnitCaption("Label2(1)"), "(InH2O)");
  EXPECT_EQ(screen->Models().text, "AV-STAR");
  EXPECT_EQ(screen->FanSpeeds().text, "High");
  EXPECT_EQ(screen->PayBack().BonusText(), "250");
  EXPECT_TRUE(screen->EventsEnabled());
  EXPECT_DOUBLE_EQ(st.CalcAirVolume, 900);  // 0.4 InH2O = 100 Pa: 300 m3/h per unit
}

}  // namespace
}  // namespace vs
