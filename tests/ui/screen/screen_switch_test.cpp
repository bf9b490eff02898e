#include "ui/screen/screen_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"

namespace vs {
namespace {

// The opening screen's load leaves its own mark; the closing screen must
// still see its unsaved changes, and the opened screen keeps its mark.
TEST(ScreenSwitchTest, TheCloseSeesItsOwnMarkAndTheOpenedScreenKeepsIts) {
  const struct {
    bool closingModified;
    bool openedLeaves;
  } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const auto& c : cases) {
    AppState state;
    state.SettingsModified = c.closingModified;
    std::vector<std::string> order;
    bool closeSaw = !c.closingModified;
    SwitchMainScreens(
        state,
        [&] {
          order.push_back("open");
          state.SettingsModified = c.openedLeaves;
        },
        [&] {
          order.push_back("close");
          closeSaw = state.SettingsModified;
          state.SettingsModified = false;  // a save in the close sequence
        });
    EXPECT_EQ(order, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(closeSaw, c.closingModified) << c.closingModified << c.openedLeaves;
    EXPECT_EQ(state.SettingsModified, c.openedLeaves) << c.closingModified << c.openedLeaves;
  }
}

}  // namespace
}  // namespace vs
