// The units dialog's model over a real selection screen: option clicks put a
// unit in force, keep the pressure and airflow units before it and have the
// screen convert its fields; the dialog's own selections run no click; OK
// tells whether the chart must close; the close writes "Form4".
#include "ui/units/units_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "support/temp_dir.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

// What the selection window does for the dialog: switch with recompute.
struct SelectionTarget : UnitSwitchTarget {
  SelectionScreen* screen = nullptr;
  std::vector<UnitKind> switched;
  void SwitchUnits(UnitKind kind) override {
    switched.push_back(kind);
    if (screen) screen->SwitchUnits(kind, true);
  }
};

class UnitsScreenTest : public SelectionScreenTest {
 protected:
  UnitsSession Session(const std::string& settingsPath = {}) {
    return UnitsSession{.units = units,
                        .previousPressure = previousPressure,
                        .previousAirflow = previousAirflow,
                        .chartOpen = chartOpen,
                        .phrases = {},
                        .settingsPath = settingsPath,
                        .prompt = &prompt,
                        .target = &target};
  }
  // The selection screen opened, then the dialog loaded over it.
  UnitsScreen& OpenBoth() {
    AddRow({.name = "QV-420", .c0 = 420});
    target.screen = &Open();
    dialog.emplace(Session());
    dialog->Load();
    return *dialog;
  }

  bool chartOpen = false;
  SelectionTarget target;
  std::optional<UnitsScreen> dialog;
};

using Entry = std::pair<SelField, const char*>;
using Click = std::pair<UnitKind, int>;
using Spin = std::pair<SelField, std::int32_t>;

// The fields as typed, the options clicked in turn, the spins afterwards.
TEST_F(UnitsScreenTest, OptionClicksConvertTheScreenThroughTheUnitsBefore) {
  const struct {
    const char* name;
    std::vector<Entry> typed;
    std::int32_t extractSpin;  // the hidden extract pressure, written by the program; 0: left alone
    std::vector<Click> clicks;
    std::vector<Spin> spins;
    std::size_t switches;
  } cases[] = {
      {"200 Pa is 0.8 InH2O", {{SelField::SupplyPressure, "200"}}, 0, {{UnitKind::Pressure, 2}},
       {{SelField::SupplyPressure, 80}}, 1},
      // Fix(0.8 x 25.4 x 9.80665 + 0.5) = 199: the InH2O click kept Pa as the unit before.
      {"0.8 InH2O back is 199 Pa", {{SelField::SupplyPressure, "200"}}, 0,
       {{UnitKind::Pressure, 2}, {UnitKind::Pressure, 0}}, {{SelField::SupplyPressure, 199}}, 2},
      // Through pascals: 199 Pa = 20.3 mmH2O.
      {"0.8 InH2O is 20 mmH2O", {{SelField::SupplyPressure, "200"}}, 0,
       {{UnitKind::Pressure, 2}, {UnitKind::Pressure, 1}}, {{SelField::SupplyPressure, 20}}, 2},
      {"400 Pa: supply brought to 40, extract 41", {{SelField::SupplyPressure, "400"}}, 400,
       {{UnitKind::Pressure, 1}}, {{SelField::SupplyPressure, 40}, {SelField::ExtractPressure, 41}}, 1},
      {"21.6 C: room cut, outdoor rounded",
       {{SelField::RoomTemp, "21.6"}, {SelField::OutdoorTemp, "21.6"}}, 0, {{UnitKind::Temperature, 1}},
       {{SelField::RoomTemp, 708}, {SelField::OutdoorTemp, 709}}, 1},
      // 400 m3/h = 111.1 l/s; from l/s (kept as the airflow before) 111 l/s = 235 CFM.
      {"airflow through the unit before", {}, 0, {{UnitKind::Airflow, 1}, {UnitKind::Airflow, 2}},
       {{SelField::TotalAir, 235}}, 2},
      // The option in force clicked again is no change: nothing converts twice.
      {"the option in force changes nothing", {{SelField::SupplyPressure, "200"}}, 0,
       {{UnitKind::Pressure, 0}, {UnitKind::Pressure, 2}, {UnitKind::Pressure, 2}},
       {{SelField::SupplyPressure, 80}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue.clear();
    models = {{0, "ALL"}};
    units = {};
    previousPressure = previousAirflow = 0;
    target.switched.clear();
    OpenBoth();
    for (const auto& [field, text] : c.typed) Enter(field, text);
    if (c.extractSpin) screen->WriteSpin(SelField::ExtractPressure, c.extractSpin);
    for (const auto& [kind, index] : c.clicks) dialog->Choose(kind, index);
    for (const auto& [field, spin] : c.spins)
      EXPECT_EQ(screen->SpinValue(field), spin) << SelectionFieldDef(field).textName;
    EXPECT_EQ(target.switched.size(), c.switches);
    const auto& [lastKind, lastIndex] = c.clicks.back();
    EXPECT_EQ(dialog->Chosen(lastKind), lastIndex);
    EXPECT_EQ(UnitIndex(units, lastKind), lastIndex);
  }
}

// The enthalpy unit changes no field; the computed enthalpies follow.
TEST_F(UnitsScreenTest, KcalPerKgChangesNoFieldValue) {
  OpenBoth();
  std::vector<std::int32_t> before;
  for (const FieldDef& def : SelectionFieldTable()) before.push_back(screen->SpinValue(SelField(def.index)));
  const std::string roomEnthalpy = screen->Results().roomEnthalpy;
  EXPECT_TRUE(dialog->Choose(UnitKind::Enthalpy, 1));
  std::vector<std::int32_t> after;
  for (const FieldDef& def : SelectionFieldTable()) after.push_back(screen->SpinValue(SelField(def.index)));
  EXPECT_EQ(after, before);
  EXPECT_NE(screen->Results().roomEnthalpy, roomEnthalpy);
  EXPECT_EQ(units.Enthalpy, 1);
}

// Loading selects the options of the units in force without a click: no
// switch, no unit kept as the one before.
TEST_F(UnitsScreenTest, LoadSelectsTheUnitsInForceWithoutAClick) {
  units = {1, 2, 1, 2};
  previousPressure = 1;
  previousAirflow = 2;
  UnitsScreen d(Session());
  EXPECT_FALSE(d.Ready());
  d.Load();
  EXPECT_TRUE(d.Ready());
  for (UnitKind kind : kUnitKinds) EXPECT_EQ(d.Chosen(kind), UnitIndex(units, kind));
  EXPECT_TRUE(target.switched.empty());
  EXPECT_EQ(units, (UnitSettings{1, 2, 1, 2}));
  EXPECT_EQ(previousPressure, 1);
  EXPECT_EQ(previousAirflow, 2);

  // Once ready, a click switches.
  EXPECT_TRUE(d.Choose(UnitKind::Pressure, 0));
  EXPECT_EQ(previousPressure, 2);
  EXPECT_EQ(target.switched, std::vector<UnitKind>{UnitKind::Pressure});
}

// A project file in other units switches the screen without the dialog; the
// dialog shows those units when it is shown next, without a click.
TEST_F(UnitsScreenTest, ActivationFollowsUnitsChangedElsewhere) {
  UnitsScreen d(Session());
  d.Load();
  units.Airflow = 2;
  d.Activate();
  EXPECT_EQ(d.Chosen(UnitKind::Airflow), 2);
  EXPECT_TRUE(target.switched.empty());
  EXPECT_FALSE(d.Choose(UnitKind::Airflow, 2));
}

TEST_F(UnitsScreenTest, OutOfRangeChoicesAndSettingsAreRefused) {
  units.Pressure = 7;  // only a hand-edited file holds one: the first unit
  UnitsScreen d(Session());
  d.Load();
  EXPECT_EQ(d.Chosen(UnitKind::Pressure), 0);
  EXPECT_FALSE(d.Choose(UnitKind::Temperature, 2));
  EXPECT_FALSE(d.Choose(UnitKind::Airflow, -1));
  EXPECT_EQ(d.Chosen(UnitKind::Temperature), 0);
  EXPECT_TRUE(target.switched.empty());
}

// OK closes the chart when it was closed as the dialog was shown, even when
// a switch opened it since; an open chart stays.
TEST_F(UnitsScreenTest, OkClosesTheChartOnlyWhenItWasClosedAtActivation) {
  const struct {
    bool openAtActivation;
    bool closeChart;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.openAtActivation);
    UnitsScreen d(Session());
    d.Load();
    chartOpen = c.openAtActivation;
    d.Activate();
    chartOpen = true;  // the switch may open it
    d.Choose(UnitKind::Temperature, units.Temperature == 0 ? 1 : 0);
    EXPECT_EQ(d.Ok(), c.closeChart);
  }
}

TEST_F(UnitsScreenTest, CloseWritesTheUnitsInForce) {
  TempDir dir;
  const std::string path = dir.File("Def.ini");
  dir.Write("Def.ini", "[Form11]\r\nLanguage=English\r\n");
  UnitsScreen d(Session(path));
  d.Load();
  d.Choose(UnitKind::Temperature, 1);
  d.Choose(UnitKind::Pressure, 2);
  d.Choose(UnitKind::Enthalpy, 1);
  ASSERT_TRUE(d.Close());
  KeyList keys{{"Temperature", ""}, {"Pressure", ""}, {"Airflow", ""}, {"Enthalpy", ""}};
  ASSERT_TRUE(ReadKeys(path, "Form4", keys));
  EXPECT_EQ(keys[0].Value, "1");
  EXPECT_EQ(keys[1].Value, "2");
  EXPECT_EQ(keys[2].Value, "0");
  EXPECT_EQ(keys[3].Value, "1");
  KeyList language{{"Language", ""}};
  ReadKeys(path, "Form11", language);
  EXPECT_EQ(language[0].Value, "English");
  EXPECT_TRUE(prompt.shown.empty());
}

// A settings file that cannot be written is told, not taken as written.
TEST_F(UnitsScreenTest, AFailedCloseIsTold) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "Def.ini");
  UnitsScreen d(Session(dir.File("Def.ini")));
  d.Load();
  EXPECT_FALSE(d.Close());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Def.ini"), std::string::npos) << prompt.shown[0].text;
}

// Captions go through the session's lookup; the window's own caption does
// not; an option's name says its frame.
TEST_F(UnitsScreenTest, CaptionsThroughThePhraseLookup) {
  UnitsSession s = Session();
  s.phrases = PhraseLookup([](std::string_view key) { return "<" + std::string(key) + ">"; });
  UnitsScreen d(std::move(s));
  EXPECT_EQ(d.Caption("Form4"), "Units in effect");
  EXPECT_EQ(d.Caption("Frame2"), "<Pressure>");
  EXPECT_EQ(d.Caption("Option1(1)"), "<\xC2\xB0" "F>");
  EXPECT_EQ(d.Caption("Command1"), "<OK>");
  EXPECT_EQ(d.Caption("Option5(0)"), "");
  EXPECT_EQ(d.AccessibleName("Option3(2)"), "<Airflow>: <CFM>");
  EXPECT_EQ(d.AccessibleName("Frame4"), "<Enthalpy>");
  for (UnitKind kind : kUnitKinds)
    for (int i = 0; i < UnitsScreen::OptionCount(kind); ++i)
      EXPECT_FALSE(d.Caption(UnitsScreen::OptionName(kind, i)).empty());
}

}  // namespace
}  // namespace vs::test
