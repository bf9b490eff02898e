// Binds the selection window's controls to the selection screen model: each
// event of a control becomes one model operation, and after every operation
// every control is filled again from the model. The binder adds no rule.
#pragma once

#include <optional>

#include "ui/selection/selection_fields.h"
#include "ui/widgets/common/screen_binder.h"
#include "ui/widgets/selection/selection_controls.h"

namespace vs {

class SelectionScreen;

class SelectionBinder : public ScreenBinder {
  Q_OBJECT
 public:
  SelectionBinder(QWidget& window, SelectionScreen& screen, SelectionControls& controls, QObject* parent = nullptr);
  // Confirms the field that has the focus, so that a typed text is taken
  // before the program acts on the screen (saving, printing, closing).
  void ConfirmFocused();
  // Puts the focus into a field's text box.
  void FocusField(SelField field);
  // The field whose text box has the focus, if any.
  std::optional<SelField> FocusedField() const;

 protected:
  // Signals of the controls are blocked while they are filled.
  void Fill() override;
  void AfterFill() override;

 private:
  void ConnectField(const FieldControls& f);
  void ConnectChoices();
  void RefreshFields();
  void RefreshChoices();
  void RefreshList();
  void RefreshResults();

  SelectionScreen& screen_;
  SelectionControls& c_;
};

}  // namespace vs
