#include "ui/launcher/launcher_screen.h"

#include <gtest/gtest.h>

#include "support/launcher_folder.h"

namespace vs {
namespace {

class Launcher : public test::LauncherFolder {
 protected:
  void SetUp() override {
    dir.Write("Conf/English.lng", "[FONT]\r\nName=\r\n");
    dir.Write("Conf/Deutsch.lng", "[FONT]\r\nName=Arial\r\n");
  }
};

TEST_F(Launcher, WithoutSettingsNoLanguageIsChosen) {
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.Languages().size(), 2u);
  EXPECT_EQ(model.SelectedIndex(), -1);
  EXPECT_EQ(state.CurrentLanguage, "");
}

TEST_F(Launcher, StoredLanguageIsChosenWhenListed) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=Deutsch\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.SelectedName(), "Deutsch");
  EXPECT_EQ(state.CurrentLanguage, "Deutsch");
}

TEST_F(Launcher, StoredLanguageNotListedIsIgnored) {
  dir.Write("Def.ini", "[Form11]\r\nLanguage=Klingon\r\n");
  LauncherScreen model(state, prompt);
  model.Load();
  EXPECT_EQ(model.SelectedIndex(), -1);
  EXPECT_TRUE(prompt.shown.empty());
}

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

TEST_F(Launcher, BothSystemsOpenTheirScreens) {
  LauncherScreen model(state, prompt);
  EXPECT_TRUE(model.SystemAvailable(0));
  EXPECT_TRUE(model.SystemAvailable(1));
}

}  // namespace
}  // namespace vs
