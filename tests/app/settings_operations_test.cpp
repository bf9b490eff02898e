// Tests of the named "Def.ini" loads and saves and the value rules they share.
#include "app/settings_operations.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings_keys.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

// Each test gets a fresh temporary folder, with Path naming "Def.ini" in it.
class SettingsOperationsTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.File("Def.ini"); }
  test::TempDir dir;
};

// The list always starts with an "ALL" entry, followed by the named models, all with the same
// mark. So index 0 is "ALL" and index 1 is the first named model.
ModelList Models(std::initializer_list<const char*> names, std::int16_t mark) {
  ModelList list{{mark, "ALL"}};
  for (const char* n : names) list.push_back({mark, n});
  return list;
}

// A failed read returns false and leaves the 7 in place. Decimals round halves to the even
// neighbour: "2,5" gives 2, "3.5" gives 4 and "-2.5" gives -2. Only the given separator counts, so
// "1.5" is refused under ','. Values outside the int16 range, 32768 and -32769, are refused.
TEST(SettingsValueRules, IntegerTexts) {
  const struct {
    const char* text;
    char sep;
    bool applied;
    std::int16_t expected;
  } cases[] = {
      {"1", '.', true, 1},        {"-1", '.', true, -1},     {" 2 ", '.', true, 2},
      {"2,5", ',', true, 2},      {"3.5", '.', true, 4},     {"-2.5", '.', true, -2},
      {"1.5", ',', false, 7},     {"abc", '.', false, 7},    {"", '.', false, 7},
      {"32767", '.', true, 32767}, {"32768", '.', false, 7}, {"-32769", '.', false, 7},
  };
  for (const auto& c : cases) {
    std::int16_t v = 7;
    EXPECT_EQ(ReadInteger(c.text, c.sep, v), c.applied) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  // The int32 overload accepts 57600, which is beyond int16. It refuses "1e12" and keeps the
  // earlier value.
  std::int32_t size = 5;
  EXPECT_TRUE(ReadInteger("57600", '.', size));
  EXPECT_EQ(size, 57600);
  EXPECT_FALSE(ReadInteger("1e12", '.', size));
  EXPECT_EQ(size, 57600);
  EXPECT_EQ(WriteInteger(-1), "-1");
  EXPECT_EQ(WriteInteger(57600), "57600");
}

// WriteReal uses the given separator and drops a zero fraction (26.0 is written "26"). The loop
// checks that every value written with either separator reads back equal.
TEST(SettingsValueRules, RealTextsFollowTheDecimalSeparator) {
  EXPECT_EQ(WriteReal(-3.5, ','), "-3,5");
  EXPECT_EQ(WriteReal(26.0, '.'), "26");
  double v = 1;
  EXPECT_TRUE(ReadReal("21,5", ',', v));
  EXPECT_DOUBLE_EQ(v, 21.5);
  EXPECT_FALSE(ReadReal("21.5", ',', v));
  EXPECT_FALSE(ReadReal("", ',', v));
  EXPECT_DOUBLE_EQ(v, 21.5);
  for (double x : {0.1, -12.345, 1234567.875, 1e-5}) {
    for (char sep : {'.', ','}) {
      double back = 0;
      ASSERT_TRUE(ReadReal(WriteReal(x, sep), sep, back));
      EXPECT_DOUBLE_EQ(back, x);
    }
  }
}

// Only the digits at the start count, after leading blanks, and the fraction is cut off rather
// than rounded: " 50.5Hz" gives 50. A text that does not start with a number, or 99999, which is
// over the int16 range, leaves the 9 in place.
TEST(SettingsValueRules, LeadingIntegerIgnoresTheLocale) {
  const struct {
    const char* text;
    bool applied;
    std::int16_t expected;
  } cases[] = {
      {"230", true, 230}, {"230V", true, 230}, {" 50.5Hz", true, 50}, {"60,2", true, 60},
      {"V230", false, 9}, {"", false, 9},      {"99999", false, 9},
  };
  for (const auto& c : cases) {
    std::int16_t v = 9;
    EXPECT_EQ(ReadLeadingInteger(c.text, v), c.applied) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
}

// A trailing slash on the folder does not double the separator.
TEST(SettingsPathRule, JoinsTheProgramFolder) {
  EXPECT_EQ(SettingsPath("/opt/ventsizer/"), "/opt/ventsizer/Def.ini");
  EXPECT_EQ(SettingsPath("/opt/ventsizer"), "/opt/ventsizer/Def.ini");
}

// Every loader keeps the caller's defaults when the file is missing, and none of them creates the
// file.
TEST_F(SettingsOperationsTest, FirstRunWithoutFileKeepsEveryDefault) {
  UnitSettings units;
  LoadUnitSettings(Path(), units, '.');
  EXPECT_EQ(units.Temperature, 0);
  EXPECT_EQ(units.Pressure, 0);
  EXPECT_EQ(units.Airflow, 0);
  EXPECT_EQ(units.Enthalpy, 0);
  ModelList models = Models({"AV-100", "AV-200"}, 1);
  std::array<std::int16_t, 4> fans{1, 1, 1, 1};
  LoadPreferences(Path(), models, fans, '.');
  for (const auto& m : models) EXPECT_EQ(m.Mark, 1);
  EXPECT_EQ(fans, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Read_DefIni(Path()), "");
  std::int32_t h = 5475, w = 7635;
  LoadWindowSize(Path(), "Form3", h, w, '.');
  EXPECT_EQ(h, 5475);
  EXPECT_EQ(w, 7635);
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

// Saves to different sections build up one file, each new section appended in call order. The
// units are loaded with ',' and still come back, since they are integers.
TEST_F(SettingsOperationsTest, EveryNamedSaveReadsBack) {
  const UnitSettings units{1, 2, 1, 2};
  ASSERT_TRUE(SaveUnitSettings(Path(), units).Ok);
  ModelList saved = Models({"AV-100", "AV-200"}, 1);
  // Index 2 is "AV-200", because "ALL" takes index 0.
  saved[2].Mark = 0;
  ASSERT_TRUE(SavePreferences(Path(), saved, {1, 0, -1, 1}).Ok);
  ASSERT_TRUE(SaveWindowSize(Path(), "Form3", 6000, 9000).Ok);
  ASSERT_TRUE(SaveWindowSize(Path(), "Form9", 4000, 5000).Ok);
  ASSERT_TRUE(SaveLanguage(Path(), "Deutsch").Ok);

  UnitSettings u;
  LoadUnitSettings(Path(), u, ',');
  EXPECT_EQ(u.Temperature, 1);
  EXPECT_EQ(u.Pressure, 2);
  EXPECT_EQ(u.Airflow, 1);
  EXPECT_EQ(u.Enthalpy, 2);
  ModelList loaded = Models({"AV-100", "AV-200"}, 1);
  std::array<std::int16_t, 4> fans{1, 1, 1, 1};
  LoadPreferences(Path(), loaded, fans, '.');
  EXPECT_EQ(loaded[0].Mark, 1);
  EXPECT_EQ(loaded[1].Mark, 1);
  EXPECT_EQ(loaded[2].Mark, 0);
  EXPECT_EQ(fans, (std::array<std::int16_t, 4>{1, 0, -1, 1}));
  std::int32_t h = 0, w = 0;
  LoadWindowSize(Path(), "Form3", h, w, '.');
  EXPECT_EQ(h, 6000);
  EXPECT_EQ(w, 9000);
  LoadWindowSize(Path(), "Form9", h, w, '.');
  EXPECT_EQ(h, 4000);
  EXPECT_EQ(w, 5000);
  EXPECT_EQ(Read_DefIni(Path()), "Deutsch");

  // The four fan settings are stored under the keys "Ex. High(1)", "High(2)", "Low(3)" and "Ex.
  // Low(4)(5)", after the model keys in section Form1.
  EXPECT_EQ(dir.Read("Def.ini"),
            "[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=1\r\nEnthalpy=2\r\n"
            "[Form1]\r\nALL=1\r\nAV-100=1\r\nAV-200=0\r\n"
            "Ex. High(1)=1\r\nHigh(2)=0\r\nLow(3)=-1\r\nEx. Low(4)(5)=1\r\n"
            "[Form3]\r\nHeight_DEF=6000\r\nWidth_DEF=9000\r\n"
            "[Form9]\r\nHeight_DEF=4000\r\nWidth_DEF=5000\r\n"
            "[Form11]\r\nLanguage=Deutsch\r\n");
}

// Each key is read into its own setting whatever the order of the table or
// of the file.
TEST_F(SettingsOperationsTest, EveryKeyReachesItsOwnSetting) {
  // Each case writes only its own key, set to its maximum, and checks that every other field kept
  // its default of 0. A lookup that matched keys by position would show up as a wrong field.
  const struct {
    const char* key;
    std::int16_t UnitSettings::*field;
    std::int16_t max;
  } units[] = {
      {"Temperature", &UnitSettings::Temperature, kMaxTemperatureUnit},
      {"Pressure", &UnitSettings::Pressure, kMaxPressureUnit},
      {"Airflow", &UnitSettings::Airflow, kMaxAirflowUnit},
      {"Enthalpy", &UnitSettings::Enthalpy, kMaxEnthalpyUnit},
  };
  for (const auto& c : units) {
    SCOPED_TRACE(c.key);
    dir.Write("Def.ini", std::string("[Form4]\r\n") + c.key + "=" + std::to_string(c.max) + "\r\n");
    UnitSettings loaded;
    LoadUnitSettings(Path(), loaded, '.');
    for (const auto& other : units) EXPECT_EQ(loaded.*other.field, &other == &c ? c.max : 0) << other.key;
  }

  // Width comes before Height in the file and still reaches the right setting.
  dir.Write("Def.ini", "[Form9]\r\nWidth_DEF=7000\r\nHeight_DEF=5000\r\n");
  std::int32_t h = 0, w = 0;
  LoadWindowSize(Path(), "Form9", h, w, '.');
  EXPECT_EQ(h, 5000);
  EXPECT_EQ(w, 7000);
}

// Temperature=7 and Enthalpy=-1 are refused while Airflow=2 is taken. In Form1, "yes" and 40000
// keep the current marks, while ALL=0 and Low(3)=0 are applied. "8000,4" rounds to 8000 under ',',
// and "tall" keeps 5475.
TEST_F(SettingsOperationsTest, MalformedAndOutOfRangeValuesKeepTheCurrentSetting) {
  dir.Write("Def.ini",
            "[Form4]\r\nTemperature=7\r\nPressure=abc\r\nAirflow=2\r\nEnthalpy=-1\r\n"
            "[Form1]\r\nALL=0\r\nAV-100=yes\r\nHigh(2)=40000\r\nLow(3)=0\r\n"
            "[Form3]\r\nHeight_DEF=tall\r\nWidth_DEF=8000,4\r\n");
  UnitSettings units{1, 1, 0, 1};
  LoadUnitSettings(Path(), units, ',');
  EXPECT_EQ(units.Temperature, 1);
  EXPECT_EQ(units.Pressure, 1);
  EXPECT_EQ(units.Airflow, 2);
  EXPECT_EQ(units.Enthalpy, 1);
  ModelList models = Models({"AV-100"}, 1);
  std::array<std::int16_t, 4> fans{1, 1, 1, 1};
  LoadPreferences(Path(), models, fans, ',');
  EXPECT_EQ(models[0].Mark, 0);
  EXPECT_EQ(models[1].Mark, 1);
  EXPECT_EQ(fans, (std::array<std::int16_t, 4>{1, 1, 0, 1}));
  std::int32_t h = 5475, w = 7635;
  LoadWindowSize(Path(), "Form3", h, w, ',');
  EXPECT_EQ(h, 5475);
  EXPECT_EQ(w, 8000);
}

// On the second save, "AV-100" and the fan keys are replaced in place, "OLD-1" stays, and the new
// "AV-300" goes after the last key. Loading only AV-300 still finds its mark. PreferenceKeys gives
// one key per list entry, "ALL" included, plus four fan keys.
TEST_F(SettingsOperationsTest, PreferencesAfterACatalogueChangeLeaveOldKeysAlone) {
  ASSERT_TRUE(SavePreferences(Path(), Models({"AV-100", "OLD-1"}, 0), {0, 0, 0, 0}).Ok);
  ASSERT_TRUE(SavePreferences(Path(), Models({"AV-100", "AV-300"}, 1), {1, 1, 1, 1}).Ok);
  EXPECT_EQ(dir.Read("Def.ini"),
            "[Form1]\r\nALL=1\r\nAV-100=1\r\nOLD-1=0\r\n"
            "Ex. High(1)=1\r\nHigh(2)=1\r\nLow(3)=1\r\nEx. Low(4)(5)=1\r\nAV-300=1\r\n");
  ModelList models = Models({"AV-300"}, 0);
  std::array<std::int16_t, 4> fans{0, 0, 0, 0};
  LoadPreferences(Path(), models, fans, '.');
  EXPECT_EQ(models[1].Mark, 1);
  EXPECT_EQ(PreferenceKeys(models).size(), models.size() + 4);
}

// The owner may only read, so both saves fail with an error and the file still gives back
// "English".
TEST_F(SettingsOperationsTest, SavesReportAFailedWrite) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=English\r\n");
  std::filesystem::permissions(Path(), std::filesystem::perms::owner_read);
  auto result = SaveLanguage(Path(), "Deutsch");
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Error.empty());
  EXPECT_FALSE(SaveUnitSettings(Path(), UnitSettings{}).Ok);
  std::filesystem::permissions(Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(Read_DefIni(Path()), "English");
}

}  // namespace
}  // namespace vs
