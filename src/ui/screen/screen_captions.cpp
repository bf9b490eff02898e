/*
 * Finds a window's captions by a linear scan of its table, where the first entry naming the
 * control wins; Caption asks the run-time rule first and translates only the entries marked
 * translated.
 */
#include "ui/screen/screen_captions.h"

namespace vs {

std::optional<std::string_view> ScreenCaptions::DesignText(std::string_view objectName) const {
  for (const vs::Caption& c : table_)
    if (c.control == objectName) return c.text;
  return std::nullopt;
}

std::string ScreenCaptions::Caption(std::string_view objectName) const {
  if (runTime_)
    if (auto caption = runTime_(objectName)) return *std::move(caption);
  for (const vs::Caption& c : table_)
    if (c.control == objectName) return c.translated ? phrases_(c.text) : std::string(c.text);
  return {};
}

}  // namespace vs
