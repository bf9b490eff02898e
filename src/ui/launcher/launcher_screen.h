// The rules of the launcher "Select System": the language list, the stored
// language choice, the system buttons, Exit and the close box. The launcher
// window forwards its events here and shows what this holds.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "ui/screen/screen_captions.h"

namespace vs {

class Prompt;

class LauncherScreen {
 public:
  static constexpr const char* kCaption = "Select System";

  LauncherScreen(AppState& state, Prompt& prompt)
      : state_(state), prompt_(prompt), captions_(CaptionTable(), PhraseLookup(state.Phrases, state.LanguageFontName)) {}

  // The launcher's fixed texts: objectName and English design text.
  static std::span<const vs::Caption> CaptionTable();
  // Its captions in the language in force: they follow every language change.
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }

  // Fills the language list from the "Conf" folder and selects the language
  // stored in the settings file, when the list holds it.
  void Load();

  const std::vector<std::string>& Languages() const { return languages_; }
  int SelectedIndex() const { return selected_; }  // -1: none
  std::string SelectedName() const;

  // The user (or the stored setting) chose entry `index` of the list: it
  // becomes the current language and its file gives the phrases and the
  // font. A language that cannot be loaded is told and "English" is chosen
  // instead, when the list holds it. Returns whether a language was loaded
  // (the window then shows it and reloads the units dialog).
  bool ChooseLanguage(int index);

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
  ScreenCaptions captions_;
  std::vector<std::string> languages_;
  int selected_ = -1;
  bool exiting_ = false;
};

}  // namespace vs
