// Binds the selection window's controls to the selection screen model: each
// event of a control becomes one model operation, and after every operation
// every control is filled again from the model. The binder adds no rule.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "ui/selection/selection_fields.h"
#include "ui/widgets/selection/selection_controls.h"

namespace vs {

class SelectionScreen;

class SelectionBinder : public QObject {
  Q_OBJECT
 public:
  SelectionBinder(SelectionScreen& screen, SelectionControls& controls, QObject* parent = nullptr);

  // Fills every control from the model. Signals of the controls are blocked
  // meanwhile, so filling never fires an event back into the model.
  void Refresh();
  // Runs a model operation, then refreshes.
  void Run(const std::function<void()>& operation);
  // Confirms the field that has the focus, so that a typed text is taken
  // before the program acts on the screen (saving, printing, closing).
  void ConfirmFocused();
  // Puts the focus into a field's text box.
  void FocusField(SelField field);
  // The field whose text box has the focus, if any.
  std::optional<SelField> FocusedField() const;

  // Called after every refresh (the window's menus follow the model too).
  void OnRefreshed(std::function<void()> callback) { refreshed_ = std::move(callback); }

 private:
  void ConnectField(const FieldControls& f);
  void ConnectChoices();
  void RefreshFields();
  void RefreshChoices();
  void RefreshList();
  void RefreshResults();

  SelectionScreen& screen_;
  SelectionControls& c_;
  std::function<void()> refreshed_;
  bool refreshing_ = false;
};

}  // namespace vs
