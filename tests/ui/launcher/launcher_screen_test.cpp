/*
 * Tests the launcher screen's model over a temporary folder holding two language files: which
 * language Load selects from the stored setting or the English default, how ChooseLanguage updates
 * the shared state's language, font and captions, and the fallback to English with one prompt when
 * a file cannot be loaded. Two tests cover which language the two ways of closing leave stored.
 * Each test builds the model over the fixture's state and prompt and calls Load before choosing.
 */
#include "ui/launcher/launcher_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/launcher_folder.h"

namespace vs {
namespace {

class Launcher : public test::LauncherFolder {
 protected:
  // Both files have a [FONT] section; English names no font, so choosing it leaves
  // LanguageFontName empty, while Deutsch names Arial.
  void SetUp() override {
    dir.Write("Conf/English.lng", "[FONT]\r\nName=\r\n");
    dir.Write("Conf/Deutsch.lng", "[FONT]\r\nName=Arial\r\n");
  }
};

TEST_F(Launcher, WithoutSettingsEnglishIsChosen) {
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.Languages().size(), 2u);
  EXPECT_EQ(model.SelectedName(), "English");
  EXPECT_EQ(state.CurrentLanguage, "English");
}

// With English.lng removed and nothing stored, the model selects no language rather than the
// remaining Deutsch file, shown by index -1 and an empty current language.
TEST_F(Launcher, WithoutSettingsOrEnglishNothingIsChosen) {
  std::filesystem::remove(dir.path() / "Conf" / "English.lng");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.SelectedIndex(), -1);
  EXPECT_EQ(state.CurrentLanguage, "");
}

// Position of name in the model's language list; when the name is absent this equals the list
// size, one past the last entry.
int IndexOf(const LauncherScreen& model, const std::string& name) {
  const auto& names = model.Languages();
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST_F(Launcher, ChoosingALanguageLoadsItsPhrasesAndFontForTheCaptions) {
  // Replaces the SetUp file so Deutsch also carries a translation list; state.Phrases seeds the
  // English texts expected after switching back.
  dir.Write("Conf/Deutsch.lng", "[FONT]\r\nName=Arial\r\n[TRANSLATIONLIST]\r\nlanguage=Sprache\r\n");
  state.Phrases = {{"Language", "Language"}, {"Exit", "Exit"}};
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_TRUE(model.ChooseLanguage(IndexOf(model, "Deutsch")));
  EXPECT_EQ(state.LanguageFontName, "Arial");
  // A key in other letter case still translates; a missing one shows its key.
  EXPECT_EQ(model.Caption("Label1"), "Sprache");
  EXPECT_EQ(model.Caption("Command1(2)"), "Exit");
  EXPECT_EQ(model.Caption("Form11"), "Select System");
  // Back to English: the design texts and fonts.
  EXPECT_TRUE(model.ChooseLanguage(IndexOf(model, "English")));
  EXPECT_EQ(model.Caption("Label1"), "Language");
  EXPECT_EQ(state.LanguageFontName, "");
}

TEST_F(Launcher, ALanguageThatCannotBeLoadedFallsBackToEnglish) {
  // A backslash would name a path outside "Conf" on the desktop the file came from.
  dir.Write("Conf/Bad\\Name.lng", "[FONT]\r\nName=Courier\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_TRUE(model.ChooseLanguage(IndexOf(model, "Bad\\Name")));
  EXPECT_EQ(model.SelectedName(), "English");
  EXPECT_EQ(state.CurrentLanguage, "English");
  EXPECT_EQ(state.LanguageFontName, "");
  // Exactly one prompt is recorded for the failed load.
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(Launcher, StoredLanguageIsChosenWhenListed) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=Deutsch\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.SelectedName(), "Deutsch");
  EXPECT_EQ(state.CurrentLanguage, "Deutsch");
}

// A stored name with no matching language file selects nothing and shows no prompt.
TEST_F(Launcher, StoredLanguageNotListedIsIgnored) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=Klingon\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.SelectedIndex(), -1);
  EXPECT_TRUE(prompt.shown.empty());
}

// Exit before Close(false) leaves Def.ini holding the language read at Load, even though Deutsch
// was chosen afterwards.
TEST_F(Launcher, ExitKeepsTheStoredLanguage) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=English\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  model.ChooseLanguage(static_cast<int>(
      std::find(model.Languages().begin(), model.Languages().end(), "Deutsch") - model.Languages().begin()));
  model.Exit();
  EXPECT_TRUE(model.Close(false));
  EXPECT_EQ(StoredLanguage(), "English");
}

// Close(true) writes the chosen language back to Def.ini without showing any prompt.
TEST_F(Launcher, CloseBoxStoresTheLanguageShownAndEndsTheProgram) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=English\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  auto it = std::find(model.Languages().begin(), model.Languages().end(), "Deutsch");
  model.ChooseLanguage(static_cast<int>(it - model.Languages().begin()));
  EXPECT_TRUE(model.Close(true));
  EXPECT_EQ(StoredLanguage(), "Deutsch");
  EXPECT_TRUE(prompt.shown.empty());
}

// SystemAvailable is checked without calling Load first.
TEST_F(Launcher, BothSystemsOpenTheirScreens) {
  LauncherScreen model(state, prompt);
  EXPECT_TRUE(model.SystemAvailable(0));
  EXPECT_TRUE(model.SystemAvailable(1));
}

}  // namespace
}  // namespace vs
