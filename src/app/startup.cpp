#include "app/startup.h"

#include <utility>

#include "core/atomic_file.h"

#include "app/product_data.h"
#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/prompt.h"
#include "lang/language_list.h"
#include "lang/phrase_list.h"

namespace vs {

std::string AppFolderFrom(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

char DecimalSeparatorFrom(std::string_view tenthText) {
  if (tenthText.size() == 2) return tenthText[0];
  if (tenthText.size() >= 2) return tenthText[1];
  return '.';
}

std::size_t RemoveUnfinishedSaves(const std::string& appFolder, std::time_t now) {
  const std::string folder = AppFolderFrom(appFolder);
  return RemoveStaleTemporariesOf(SettingsPath(folder), now) + RemoveStaleTemporariesOf(folder + "Price.pra", now) +
         RemoveStaleTemporaries(folder + "Conf", IsLanguageFileName, now);
}

bool StartUp(AppState& state, const std::string& programFolder, std::string_view tenthText,
             Prompt& prompt) {
  state.AppFolder = AppFolderFrom(programFolder);
  RemoveUnfinishedSaves(state.AppFolder, std::time(nullptr));
  for (std::size_t i = 0; i < state.FanSpeedKeys.size(); ++i) state.FanSpeedKeys[i] = std::string(FanSpeedKeys[i]);
  // An unreadable phrase list leaves the design captions; the user is told why.
  // Its keys are the English design texts, shipped in Windows-1252 whatever
  // the user's code page: read in CP932 its degree signs would be katakana
  // and no unit caption would find its translation.
  PhraseListFile phrases = ReadPhraseListFile(state.DataPath("Convert.pra"), CodePage("CP1252"));
  state.Phrases = std::move(phrases.phrases);
  if (!phrases.problem.empty()) prompt.Tell(phrases.problem, PromptIcon::Exclamation);
  state.DecimalSeparator = DecimalSeparatorFrom(tenthText);

  const ProductLoad product = LoadProductData(state.AppFolder, state.Product, prompt);
  if (!product.CatalogueLoaded) return false;
  // A damaged price list keeps what loaded; the user is told and the program goes on.
  if (!product.Prices.ok) prompt.Tell(product.Prices.message, PromptIcon::Exclamation);
  // A settings file that cannot be read keeps the first units; the user is told.
  const SettingsReadResult settings = LoadUnitSettings(state.SettingsPath(), state.Units, state.DecimalSeparator);
  if (!settings) prompt.Tell(settings.Error, PromptIcon::Exclamation);
  // The saturation coefficients are a constant table; nothing to fill.
  return true;
}

}  // namespace vs
