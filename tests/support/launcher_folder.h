// A program folder for launcher tests: a fresh state pointing at a temporary
// folder, a scripted prompt, and the stored "Language" value.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/settings_file.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs::test {

class LauncherFolder : public ::testing::Test {
 protected:
  LauncherFolder() { state.AppFolder = dir.path().string() + "/"; }

  std::string StoredLanguage() const {
    KeyList keys{{"Language", ""}};
    ReadKeys(state.SettingsPath(), "Form11", keys);
    return keys[0].Value;
  }

  TempDir dir;
  ScriptedPrompt prompt;
  AppState state;
};

}  // namespace vs::test
