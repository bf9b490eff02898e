// The calculation window as the target of the units dialog's switches; the
// load charts and the pay-back window follow through the binder's refresh.
#include "ui/widgets/calculation/calculation_binder.h"
#include "ui/widgets/calculation/calculation_window.h"

namespace vs {

void CalculationWindow::SwitchUnits(UnitKind kind) {
  binder_->Run([&] { screen_->SwitchUnits(kind, true); });
}

}  // namespace vs
