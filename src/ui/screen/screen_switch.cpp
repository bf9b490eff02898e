/*
 * Runs a main-screen switch: the close sees the modified mark from before the opening, and the
 * opened screen's mark survives the close.
 */
#include "ui/screen/screen_switch.h"

#include "app/app_state.h"

namespace vs {

void SwitchMainScreens(AppState& state, const std::function<void()>& openOther,
                       const std::function<void()>& closeThis) {
  const bool closingModified = state.SettingsModified;
  openOther();
  const bool openedModified = state.SettingsModified;
  state.SettingsModified = closingModified;
  closeThis();
  state.SettingsModified = openedModified;
}

}  // namespace vs
