// The selection screen's side of the preference models window.
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {

void SelectionScreen::PrepareFanSpeedGroups() { groups_ = BuildFanSpeedGroups(s_.fanSpeedChecks); }

SelectionOutcome SelectionScreen::PreferencesChanged() {
  Recording rec(*this);
  if (eventsEnabled_) RecomputeWithNewList(false, true);
  return rec.Take();
}

}  // namespace vs
