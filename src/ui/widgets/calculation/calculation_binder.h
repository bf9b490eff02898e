// Binds the calculation window's controls to the calculation screen model:
// each event of a control becomes one model operation, and after every
// operation every control is filled again from the model. The binder adds
// no rule.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/units.h"
#include "ui/widgets/calculation/calculation_window_controls.h"

namespace vs {

class CalculationScreen;

class CalculationBinder : public QObject {
  Q_OBJECT
 public:
  // `units` are those in force, for the accessible names' units.
  CalculationBinder(CalculationScreen& screen, CalculationControls& controls, const UnitSettings& units,
                    QObject* parent = nullptr);

  // Fills every control from the model with the controls' signals blocked,
  // so filling never fires an event back into the model.
  void Refresh();
  // Runs a model operation, then refreshes.
  void Run(const std::function<void()>& operation);
  // Leaves the field that has the focus, so that a typed text is taken
  // before the program acts on the screen (saving, closing, switching).
  void ConfirmFocused();
  void FocusField(int i);
  // The field whose text box has the focus, if any.
  std::optional<int> FocusedField() const;

  // Called after every refresh (the window's menus follow the model too).
  void OnRefreshed(std::function<void()> callback) { refreshed_ = std::move(callback); }

 private:
  void ConnectField(int i);
  void ConnectLists();
  void RefreshFields();
  void RefreshLists();
  void RefreshTexts();

  CalculationScreen& screen_;
  CalculationControls& c_;
  const UnitSettings& units_;
  std::function<void()> refreshed_;
  bool refreshing_ = false;
};

}  // namespace vs
