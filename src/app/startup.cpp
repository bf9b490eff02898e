#include "app/startup.h"

#include "app/product_data.h"
#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/prompt.h"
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

bool StartUp(AppState& state, const std::string& programFolder, std::string_view tenthText,
             Prompt& prompt) {
  state.AppFolder = AppFolderFrom(programFolder);
  for (std::size_t i = 0; i < state.FanSpeedKeys.size(); ++i) state.FanSpeedKeys[i] = std::string(FanSpeedKeys[i]);
  state.Phrases = ReadPhraseList(state.DataPath("Convert.pra"));
  state.DecimalSeparator = DecimalSeparatorFrom(tenthText);

  const ProductLoad product = LoadProductData(state.AppFolder, state.Product, prompt);
  if (!product.CatalogueLoaded) return false;
  // A damaged price list keeps what loaded; the user is told and the program goes on.
  if (!product.Prices.ok) prompt.Tell(product.Prices.message, PromptIcon::Exclamation);
  LoadUnitSettings(state.SettingsPath(), state.Units, state.DecimalSeparator);
  // The saturation coefficients are a constant table; nothing to fill.
  return true;
}

}  // namespace vs
