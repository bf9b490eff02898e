// What every window picture tool starts with: the platform (offscreen unless
// one is named), the program started over a folder's data and "Def.ini"
// (with the language stored there),
// and services that cancel every dialog and open nothing.
#pragma once

#include <QApplication>
#include <cstdio>

#include "app/app_state.h"
#include "app/null_services.h"
#include "app/settings_operations.h"
#include "app/startup.h"
#include "lang/language_load.h"
#include "core/prompt.h"
#include "ui/widgets/common/window_services.h"

namespace vs {

class ShotProgram {
 public:
  // Call before the QApplication is made.
  static void ChoosePlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The language the launcher stored in "Def.ini" is in force, as in a
  // window opened after the launcher.
  bool Start(const char* folder) {
    if (!StartUp(state, folder, "0.1", prompt)) return false;
    state.CurrentLanguage = Read_DefIni(state.SettingsPath());
    if (!state.CurrentLanguage.empty())
      LoadLanguage(state.AppFolder, state.CurrentLanguage, state.Phrases, state.LanguageFontName);
    return true;
  }
  WindowServices Services() { return {prompt, dialogs, opener}; }

  AppState state;
  SilentPrompt prompt;
  NoFileDialogs dialogs;
  NoDocumentOpener opener;
};

// Prints the usage line when fewer than `least` arguments are given.
inline bool UsageGiven(int argc, int least, const char* usage) {
  if (argc >= least) return true;
  std::fprintf(stderr, "usage: %s\n", usage);
  return false;
}

}  // namespace vs
