// The selection window as the target of the units dialog's switches.
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window.h"

namespace vs {

void SelectionWindow::SwitchUnits(UnitKind kind) {
  binder_->Run([&] { screen_->SwitchUnits(kind, true); });
  // The chart's grid and read-out units follow the units in force.
  if (chart_) chart_->Redraw();
}

}  // namespace vs
