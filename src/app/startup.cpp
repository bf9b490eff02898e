#include "app/startup.h"

#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/prompt.h"
#include "economics/price_list.h"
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

  if (!LoadCatalogue(state.DataPath("Model.pra"), state.Catalogue, state.Supplies, prompt))
    return false;
  state.Models = BuildModelNameList(state.Catalogue);
  state.Prices = SizePriceTable(state.Models);
  // A missing price list is not an error; a damaged one keeps what loaded.
  auto prices = LoadPriceFile(state.DataPath("Price.pra"), state.Prices);
  if (!prices.ok) prompt.Tell(prices.message, PromptIcon::Exclamation);
  LoadUnitSettings(state.SettingsPath(), state.Units, state.DecimalSeparator);
  // The saturation coefficients are a constant table; nothing to fill.
  return true;
}

}  // namespace vs
