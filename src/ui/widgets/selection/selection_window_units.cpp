// The selection window as the target of the units dialog's switches.
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window.h"

namespace vs {

void SelectionWindow::SwitchUnits(UnitKind kind) {
  binder_->Run([&] { screen_->SwitchUnits(kind, true); });
  // The chart's grid and read-out follow the units in force.
  if (!chart_) return;
  chart_->SwitchReadoutUnits(kind);
  chart_->Redraw();
}

}  // namespace vs
