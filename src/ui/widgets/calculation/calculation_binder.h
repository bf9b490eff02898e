// Binds the calculation window's controls to the calculation screen model:
// each event of a control becomes one model operation, and after every
// operation every control is filled again from the model. The binder adds
// no rule.
#pragma once

#include <optional>

#include "core/units.h"
#include "ui/widgets/calculation/calculation_window_controls.h"
#include "ui/widgets/common/screen_binder.h"

namespace vs {

class CalculationScreen;

class CalculationBinder : public ScreenBinder {
  Q_OBJECT
 public:
  // `units` are those in force, for the accessible names' units.
  CalculationBinder(QWidget& window, CalculationScreen& screen, CalculationControls& controls,
                    const UnitSettings& units, QObject* parent = nullptr);
  // Leaves the field that has the focus, so that a typed text is taken
  // before the program acts on the screen (saving, closing, switching).
  void ConfirmFocused();
  void FocusField(int i);
  // The field whose text box has the focus, if any.
  std::optional<int> FocusedField() const;

 protected:
  // The controls' signals are blocked while they are filled.
  void Fill() override;
  void AfterFill() override;

 private:
  void ConnectField(int i);
  void ConnectLists();
  void RefreshFields();
  void RefreshLists();
  void RefreshTexts();

  CalculationScreen& screen_;
  CalculationControls& c_;
  const UnitSettings& units_;
};

}  // namespace vs
