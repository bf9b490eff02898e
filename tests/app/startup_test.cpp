/*
 * Tests of program start-up: how the application folder and decimal separator are derived, how
 * stale save temporaries are cleared, and how StartUp fills an AppState from a data folder.
 * StartUp reads the catalogue first. A missing or garbled catalogue stops it with one prompt
 * message before the settings are read. A missing phrase list or settings file is silent, and an
 * unreadable one produces one exclamation message while start-up goes on. Messages are captured by
 * a scripted prompt so the tests can check their text and icon.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <iterator>

#include <sys/stat.h>

#include "core/atomic_file.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

// A slash is added only when the path lacks one, so the root "/" stays "/" and does not become
// "//".
TEST(StartUp, AppFolderGetsOneTrailingSlash) {
  EXPECT_EQ(AppFolderFrom("/opt/ventsizer"), "/opt/ventsizer/");
  EXPECT_EQ(AppFolderFrom("/opt/ventsizer/"), "/opt/ventsizer/");
  EXPECT_EQ(AppFolderFrom("/"), "/");
}

// The separator is taken from the text of one tenth, with or without a leading zero; "0,1" and
// ",1" both give ','.
TEST(StartUp, DecimalSeparatorWithOrWithoutLeadingZero) {
  const struct {
    const char* tenth;
    char sep;
  } cases[] = {{"0.1", '.'}, {".1", '.'}, {"0,1", ','}, {",1", ','}};
  for (const auto& c : cases) EXPECT_EQ(DecimalSeparatorFrom(c.tenth), c.sep) << c.tenth;
}

// Saves killed before their rename leave hidden temporaries beside the files
// the program owns; start-up removes the stale ones and nothing else.
TEST(StartUp, RemovesTheTemporariesOfUnfinishedSaves) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "Conf");
  // Removed: hidden temporaries of Def.ini and Price.pra, and of language files in Conf whatever
  // the case of ".lng".
  const char* removed[] = {".Def.ini.abcdefgh.tmp", ".Price.pra.0a1b2c3d.tmp", "Conf/.English.lng.zzzzzzzz.tmp",
                           "Conf/.Deutsch.LNG.12345678.tmp"};
  // Kept: the real files, temporaries of other names such as Model.pra, plant.aer and notes.txt,
  // an empty language stem, and a name with anything after ".tmp".
  const char* kept[] = {"Def.ini",          "Price.pra", ".Model.pra.abcdefgh.tmp", ".plant.aer.abcdefgh.tmp",
                        "Conf/English.lng", "Conf/.notes.txt.abcdefgh.tmp", "Conf/..lng.abcdefgh.tmp",
                        ".Def.ini.abcdefgh.tmp.keep"};
  auto lay = [&] {
    for (const char* name : removed) dir.Write(name, "left");
    for (const char* name : kept) dir.Write(name, "kept");
  };
  lay();
  // Just made: they may be the saves of another running copy.
  EXPECT_EQ(RemoveUnfinishedSaves(dir.path().string(), std::time(nullptr)), 0u);
  for (const char* name : removed) EXPECT_EQ(dir.Read(name), "left") << name;

  // Moving "now" forward by kStaleTemporaryAge makes all four stale; the return value is the
  // number deleted.
  EXPECT_EQ(RemoveUnfinishedSaves(dir.path().string(), std::time(nullptr) + kStaleTemporaryAge), std::size(removed));
  for (const char* name : removed) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
  for (const char* name : kept) EXPECT_EQ(dir.Read(name), "kept") << name;
}

// Each test gets its own empty folder, prompt and state; CopyShipped takes a file from the shipped
// data folder.
class StartUpFolder : public ::testing::Test {
 protected:
  void CopyShipped(const char* name) {
    std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
  }
  test::TempDir dir;
  test::ScriptedPrompt prompt;
  AppState state;
};

TEST_F(StartUpFolder, MissingCatalogueEndsWithItsMessageAndPreparesNothing) {
  dir.Write("Def.ini", "[Form4]\r\nTemperature=1\r\n");
  // Def.ini sets Temperature=1, so a 0 afterwards shows it was never read.
  EXPECT_FALSE(StartUp(state, dir.path().string(), "0.1", prompt));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Search file is not found"});
  EXPECT_TRUE(state.Product.Models.empty());
  EXPECT_EQ(state.Units.Temperature, 0);  // the settings were not read
}

TEST_F(StartUpFolder, LoadsCatalogueModelNamesPhrasesAndUnits) {
  CopyShipped("Model.pra");
  dir.Write("Convert.pra", "\"Exit\",\"Leave\"\r\n");
  // Section and key names match whatever their case, and keys that are absent leave their unit at
  // 0.
  dir.Write("Def.ini", "[form4]\r\nTEMPERATURE=1\r\nAirflow=2\r\n");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0,1", prompt));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(state.AppFolder, dir.path().string() + "/");
  EXPECT_EQ(state.DecimalSeparator, ',');
  EXPECT_EQ(state.FanSpeedKeys[0], "Ex. High(1)");
  EXPECT_EQ(state.FanSpeedKeys[3], "Ex. Low(4)(5)");
  ASSERT_FALSE(state.Product.Catalogue.empty());
  ASSERT_GE(state.Product.Models.size(), 2u);
  EXPECT_EQ(state.Product.Models[0].Name, "ALL");
  EXPECT_FALSE(state.Product.Supplies.empty());
  ASSERT_EQ(state.Phrases.size(), 1u);
  EXPECT_EQ(state.Phrases[0].Text, "Leave");
  EXPECT_EQ(state.Units.Temperature, 1);
  EXPECT_EQ(state.Units.Airflow, 2);
  EXPECT_EQ(state.Units.Pressure, 0);
}

// The price table has one row per model. Row 0 pairs with the "ALL" entry, so it has an empty
// model name and holds the currency symbol.
TEST_F(StartUpFolder, PriceTableFollowsTheModelListAndLoadsThePriceFile) {
  CopyShipped("Model.pra");
  CopyShipped("Price.pra");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  ASSERT_EQ(state.Product.Prices.size(), state.Product.Models.size());
  EXPECT_EQ(state.Product.Prices[0].ModelName, "");
  EXPECT_FALSE(state.Product.Prices[0].CurrencySymbol.empty());
  for (std::size_t k = 1; k < state.Product.Prices.size(); ++k) {
    EXPECT_EQ(state.Product.Prices[k].ModelName, state.Product.Models[k].Name);
    EXPECT_GT(state.Product.Prices[k].AerivoPrice, 0) << state.Product.Models[k].Name;
  }
}

// Neither Convert.pra nor Def.ini exists here, and no message is shown.
TEST_F(StartUpFolder, MissingPhraseListAndSettingsAreNotErrors) {
  CopyShipped("Model.pra");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  EXPECT_TRUE(state.Phrases.empty());
  EXPECT_EQ(state.Product.Prices.size(), state.Product.Models.size());  // no price file: all zero
  EXPECT_EQ(state.Product.Prices.back().AerivoPrice, 0);
  EXPECT_EQ(state.Units.Temperature, 0);
  EXPECT_EQ(state.Units.Enthalpy, 0);
  EXPECT_TRUE(prompt.shown.empty());
}

// A folder named Price.pra cannot be read: one exclamation message names it, prices stay sized to
// the models, and Def.ini is still read.
TEST_F(StartUpFolder, UnreadablePriceListIsToldAndStartUpGoesOn) {
  CopyShipped("Model.pra");
  std::filesystem::create_directory(dir.path() / "Price.pra");
  dir.Write("Def.ini", "[Form4]\r\nPressure=1\r\n");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Price.pra"), std::string::npos) << prompt.shown[0].text;
  EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(state.Product.Prices.size(), state.Product.Models.size());
  EXPECT_EQ(state.Units.Pressure, 1);  // the settings still load
}

// A phrase list or settings file that is a folder, a FIFO or a link to a
// device is never read (it would throw, block or grow without bound): the user
// is told which file and why, and the program starts with the design captions
// and the first units.
TEST_F(StartUpFolder, UnreadablePhraseListOrSettingsAreToldAndStartUpGoesOn) {
  // Each case uses a new folder, prompt and state so that one case's leftovers cannot affect the
  // next; "zero" is a link to /dev/zero.
  const struct {
    const char* file;
    const char* kind;
  } cases[] = {{"Convert.pra", "folder"}, {"Convert.pra", "fifo"}, {"Convert.pra", "zero"},
               {"Def.ini", "folder"},     {"Def.ini", "fifo"},     {"Def.ini", "zero"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.kind);
    test::TempDir folder;
    std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / "Model.pra", folder.path() / "Model.pra");
    const auto path = folder.path() / c.file;
    if (std::string(c.kind) == "folder") std::filesystem::create_directory(path);
    if (std::string(c.kind) == "fifo") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (std::string(c.kind) == "zero") std::filesystem::create_symlink("/dev/zero", path);
    test::ScriptedPrompt told;
    AppState fresh;
    ASSERT_TRUE(StartUp(fresh, folder.path().string(), "0.1", told));
    ASSERT_EQ(told.shown.size(), 1u);
    EXPECT_NE(told.shown[0].text.find(c.file), std::string::npos) << told.shown[0].text;
    EXPECT_EQ(told.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_TRUE(fresh.Phrases.empty());
    EXPECT_EQ(fresh.Units.Temperature, 0);
    EXPECT_FALSE(fresh.Product.Catalogue.empty());
  }
}

// A catalogue too short for a row fails like a missing one: one message naming Model.pra, and the
// catalogue and models stay empty.
TEST_F(StartUpFolder, GarbledCatalogueEndsLikeAMissingOne) {
  dir.Write("Model.pra", "too short to hold a row\r\n");
  EXPECT_FALSE(StartUp(state, dir.path().string(), "0.1", prompt));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Model.pra"), std::string::npos);
  EXPECT_TRUE(state.Product.Catalogue.empty());
  EXPECT_TRUE(state.Product.Models.empty());
}

}  // namespace
}  // namespace vs
