// The selection defaults in section "Form2": the 19 keys in their order, a
// round trip through the settings file in either decimal separator, and the
// values read back over what the screen shows (absent, malformed, the
// room-conditions option 2, the power supply as leading numbers).
#include "ui/selection/selection_defaults.h"

#include <gtest/gtest.h>

#include "app/settings_keys.h"
#include "ui/selection/selection_screen_fixture.h"
#include "support/temp_dir.h"

namespace vs::test {
namespace {

class DefaultsTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    readDefaults = [this](SelectionScreen& s) { return PutSelectionDefaults(Path(), s); };
  }
  std::string Path() const { return dir.File("Def.ini"); }
  void WriteForm2(const std::string& lines) { dir.Write("Def.ini", "[Form2]\n" + lines); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const FieldDef& def : SelectionFieldTable()) texts.push_back(Text(static_cast<SelField>(def.index)));
    return texts;
  }
  TempDir dir;
};

TEST_F(DefaultsTest, KeysInTheirOrder) {
  Open();
  ASSERT_TRUE(WriteSelectionDefaults(Path(), screen->TakeInputs(), sep));
  const std::string file = dir.Read("Def.ini");
  std::size_t at = 0;
  for (const SettingKey& key : kSelectionKeys) {
    const std::size_t found = file.find("\n" + std::string(key.Name) + "=", at);
    ASSERT_NE(found, std::string::npos) << key.Name;
    at = found + 1;
  }
  EXPECT_NE(file.find("Option1=0"), std::string::npos);
  EXPECT_NE(file.find("optInletHeater=1"), std::string::npos);
  EXPECT_NE(file.find("PowerSupply=230"), std::string::npos);
  EXPECT_NE(file.find("Frequency=50"), std::string::npos);
}

// Written when the screen closes, read by the next New: the same screen, in
// either decimal separator, and no unsaved mark.
TEST_F(DefaultsTest, RoundTripInEitherSeparator) {
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    sep = separator;
    dir.Write("Def.ini", "");
    Open();
    const std::string half = std::string("24") + separator + "5";
    Enter(SelField::RoomTemp, half);
    Enter(SelField::OutdoorTemp, "-7");
    Enter(SelField::Persons, "12");
    screen->ChoosePowerSupply(1);
    const std::vector<std::string> shown = Texts();
    ASSERT_TRUE(WriteSelectionDefaults(Path(), screen->TakeInputs(), sep));
    EXPECT_NE(dir.Read("Def.ini").find("Indoor_Temperature=" + half + "\r\n"), std::string::npos);

    Open();
    EXPECT_EQ(Texts(), shown);
    EXPECT_EQ(screen->PowerSupplyText(), "115V 60Hz");
    EXPECT_FALSE(settingsModified);
  }
}

// Values read over the defaults New has shown: what is absent or malformed
// keeps its field.
TEST_F(DefaultsTest, ValuesReadOverTheScreen) {
  const struct {
    const char* what;
    const char* lines;
    SelField field;
    const char* text;
  } cases[] = {
      {"present", "Indoor_Temperature=22\nOutdoor_Temperature=5\n", SelField::OutdoorTemp, "5"},
      {"absent", "Indoor_Temperature=22\n", SelField::OutdoorTemp, "30"},
      {"written with a comma, read with a point", "Indoor_Temperature=22\nOutdoor_Temperature=5,5\n",
       SelField::OutdoorTemp, "30"},
      {"not a number", "Indoor_Temperature=22\nIndoor_Relative_humidity=wet\n", SelField::RoomHumidity, "50"},
      {"beyond the range", "Indoor_Temperature=22\nIndoor_Relative_humidity=1e300\n", SelField::RoomHumidity,
       "100"},
      {"malformed room temperature", "Indoor_Temperature=warm\n", SelField::RoomTemp, "24"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteForm2(c.lines);
    Open();
    EXPECT_EQ(Text(c.field), c.text);
  }
}

// Without a room temperature nothing is put on the screen: only the inlet
// heater becomes "Unnecessary".
TEST_F(DefaultsTest, NothingWithoutTheRoomTemperature) {
  WriteForm2("Outdoor_Temperature=5\noptInletHeater=0\n");
  Open();
  EXPECT_EQ(Text(SelField::OutdoorTemp), "30");
  EXPECT_FALSE(screen->HeatersNecessary());
  SelectionInputs in;
  EXPECT_FALSE(ReadSelectionDefaults(Path(), in, sep));
  EXPECT_EQ(in.Outdoor_Temperature, 5);  // read all the same
}

// Per person, the total supply air is airflow per person × persons after
// every load: New in other units (20 m3/h is 11 CFM, 400 m3/h 235 CFM), and
// defaults whose total is not the product (damaged, or beyond the range).
TEST_F(DefaultsTest, TotalFollowsItsFactorsAfterEveryLoad) {
  const struct {
    const char* what;
    std::int16_t airflowUnit;
    const char* lines;  // nullptr: no defaults
    const char* perPerson;
    const char* persons;
    const char* total;
  } cases[] = {
      {"New in CFM", 2, nullptr, "11", "20", "220"},
      {"New in l/s", 1, nullptr, "5", "20", "100"},
      {"New in m3/h", 0, nullptr, "20", "20", "400"},
      {"a total beyond the range", 0,
       "Indoor_Temperature=24\nAirflow_per_person=20\nNumber_of_persons=1\nTotal_supply_air=99999\nOption1=0\n",
       "20", "1", "20"},
      {"a total that is not the product, read in CFM", 2,
       "Indoor_Temperature=24\nAirflow_per_person=20\nNumber_of_persons=20\nTotal_supply_air=400\nOption1=0\n",
       "12", "20", "240"},
      {"the product cut to the largest total", 0,
       "Indoor_Temperature=24\nAirflow_per_person=500\nNumber_of_persons=100\nTotal_supply_air=400\nOption1=0\n",
       "327", "100", "32700"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    units.Airflow = c.airflowUnit;
    dir.Write("Def.ini", c.lines ? std::string("[Form2]\n") + c.lines : std::string());
    Open();
    EXPECT_EQ(Text(SelField::AirflowPerPerson), c.perPerson);
    EXPECT_EQ(Text(SelField::Persons), c.persons);
    EXPECT_EQ(Text(SelField::TotalAir), c.total);
    EXPECT_EQ(screen->SpinValue(SelField::TotalAir), std::stoi(c.total));
    EXPECT_DOUBLE_EQ(state.TotalSupplyAir, std::stod(c.total));  // what the computation used
  }
}

TEST_F(DefaultsTest, OptionsAndPowerSupply) {
  const struct {
    const char* lines;
    int roomConditions;
    bool heatersNecessary;
    int powerSupply;
  } cases[] = {
      {"Option1=2\n", 1, false, 0},                          // a stored 2 is the total supply air
      {"Option1=1\noptInletHeater=0\n", 1, true, 0},
      {"Option1=0.5\n", 0, false, 0},                        // halves to even
      {"Option1=1.5\n", 1, false, 0},                        // 2 by rounding, read as 1
      {"Option1=3\noptInletHeater=-1\n", 0, false, 0},       // not options: kept
      {"PowerSupply=115V\nFrequency=60Hz\n", 0, false, 1},   // leading numbers
      {"PowerSupply=115\nFrequency=59.5\n", 0, false, 1},    // 60 by rounding
      {"PowerSupply=400\nFrequency=50\n", 0, false, 0},      // not in the list: kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    WriteForm2(std::string("Indoor_Temperature=22\n") + c.lines);
    Open();
    EXPECT_EQ(screen->RoomConditions(), c.roomConditions);
    EXPECT_EQ(screen->HeatersNecessary(), c.heatersNecessary);
    EXPECT_EQ(screen->PowerSupplyPosition(), c.powerSupply);
  }
}

}  // namespace
}  // namespace vs::test
