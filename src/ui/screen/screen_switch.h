// The switch between the two main screens: the other screen opens first,
// then this one closes with the close sequence of a switch.
#pragma once

#include <functional>

namespace vs {

struct AppState;

// Opening a screen clears the settings' modified mark (its New ends so), yet
// the closing screen must still offer to save its own changes; so the close
// sees the mark as it was before the opening, and the opened screen keeps
// the mark its load left.
void SwitchMainScreens(AppState& state, const std::function<void()>& openOther,
                       const std::function<void()>& closeThis);

}  // namespace vs
