/*
 * Runs the launcher's language choice. Load lists the languages in the Conf data folder and
 * selects the stored one, or English when none is stored. ChooseLanguage loads a language's
 * phrases and font name into the shared state and falls back to English when loading fails. Close
 * stores the selected name in the settings file unless the screen is exiting.
 */
#include "ui/launcher/launcher_screen.h"

#include <algorithm>

#include "app/settings_operations.h"
#include "core/prompt.h"
#include "lang/language_list.h"
#include "lang/language_load.h"

namespace vs {
namespace {

constexpr Caption kForm11[] = {
    {"Form11", LauncherScreen::kCaption, false},
    {"Label1", "Language"},
    {"Command1(0)", "Aerivo Selection"},
    {"Command1(1)", "Aerivo Economical Calculation"},
    {"Command1(2)", "Exit"},
};

}  // namespace

std::span<const Caption> LauncherScreen::CaptionTable() { return kForm11; }

void LauncherScreen::Load() {
  languages_ = ListLanguages(state_.DataPath("Conf"), CodePage::System());
  selected_ = -1;
  std::string stored = Read_DefIni(state_.SettingsPath());
  // A first start shows the design language chosen rather than an empty list.
  if (stored.empty()) stored = "English";
  // A stored name not in the list chooses nothing, leaving selected_ at -1.
  auto it = std::find(languages_.begin(), languages_.end(), stored);
  if (it != languages_.end()) ChooseLanguage(static_cast<int>(it - languages_.begin()));
}

std::string LauncherScreen::SelectedName() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(languages_.size())) return {};
  return languages_[static_cast<std::size_t>(selected_)];
}

bool LauncherScreen::ChooseLanguage(int index) {
  if (index < 0 || index >= static_cast<int>(languages_.size())) return false;
  // selected_ and CurrentLanguage change before loading, so a failed load with no English fallback
  // leaves them on the failed language.
  selected_ = index;
  const std::string& name = languages_[static_cast<std::size_t>(index)];
  state_.CurrentLanguage = name;
  const LanguageLoadResult loaded =
      LoadLanguage(state_.AppFolder, name, state_.Phrases, state_.LanguageFontName);
  if (loaded) return true;
  prompt_.Tell(loaded.message, PromptIcon::Exclamation);
  const auto english = std::find(languages_.begin(), languages_.end(), "English");
  // Recursion ends here: English is tried only when the failing language is not English itself.
  if (english == languages_.end() || name == "English") return false;
  return ChooseLanguage(static_cast<int>(english - languages_.begin()));
}

bool LauncherScreen::SystemAvailable(int system) const { return system == 0 || system == 1; }

bool LauncherScreen::Close(bool closedByUser) {
  if (!exiting_) {
    // With nothing selected an empty name is saved.
    auto written = SaveLanguage(state_.SettingsPath(), SelectedName());
    if (!written)
      prompt_.Tell("The language choice could not be stored in \"Def.ini\": " + written.Error,
                   PromptIcon::Exclamation);
  }
  // Returns whether the window may close.
  return closedByUser || exiting_;
}

}  // namespace vs
