#include "ui/launcher/launcher_screen.h"

#include <algorithm>

#include "app/settings_operations.h"
#include "core/prompt.h"
#include "lang/language_list.h"

namespace vs {

void LauncherScreen::Load() {
  languages_ = ListLanguages(state_.DataPath("Conf"), CodePage::System());
  selected_ = -1;
  std::string stored = Read_DefIni(state_.SettingsPath());
  if (stored.empty()) return;
  auto it = std::find(languages_.begin(), languages_.end(), stored);
  if (it != languages_.end()) ChooseLanguage(static_cast<int>(it - languages_.begin()));
}

std::string LauncherScreen::SelectedName() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(languages_.size())) return {};
  return languages_[static_cast<std::size_t>(selected_)];
}

void LauncherScreen::ChooseLanguage(int index) {
  if (index < 0 || index >= static_cast<int>(languages_.size())) return;
  selected_ = index;
  state_.CurrentLanguage = languages_[static_cast<std::size_t>(index)];
}

bool LauncherScreen::SystemAvailable(int system) const { return system == 0 || system == 1; }

bool LauncherScreen::Close(bool closedByUser) {
  if (!exiting_) {
    auto written = SaveLanguage(state_.SettingsPath(), SelectedName());
    if (!written)
      prompt_.Tell("The language choice could not be stored in \"Def.ini\": " + written.Error,
                   PromptIcon::Exclamation);
  }
  return closedByUser || exiting_;
}

}  // namespace vs
