// The rules of the launcher "Select System": the language list, the stored
// language choice, the system buttons, Exit and the close box. The launcher
// window forwards its events here and shows what this holds.
#pragma once

#include <string>
#include <vector>

#include "app/app_state.h"

namespace vs {

class Prompt;

class LauncherScreen {
 public:
  static constexpr const char* kCaption = "Select System";

  LauncherScreen(AppState& state, Prompt& prompt) : state_(state), prompt_(prompt) {}

  // Fills the language list from the "Conf" folder and selects the language
  // stored in the settings file, when the list holds it.
  void Load();

  const std::vector<std::string>& Languages() const { return languages_; }
  int SelectedIndex() const { return selected_; }  // -1: none
  std::string SelectedName() const;

  // The user (or the stored setting) chose entry `index` of the list.
  void ChooseLanguage(int index);

  // Whether a system button opens its screen (0 selection, 1 calculation).
  bool SystemAvailable(int system) const;

  // "Exit": the program ends at once and nothing is written.
  void Exit() { exiting_ = true; }
  bool Exiting() const { return exiting_; }

  // The launcher closes. Unless it closes because of "Exit", the language shown
  // is stored. Returns true when the program must end (the user closed it).
  bool Close(bool closedByUser);

 private:
  AppState& state_;
  Prompt& prompt_;
  std::vector<std::string> languages_;
  int selected_ = -1;
  bool exiting_ = false;
};

}  // namespace vs
