// The focus rules of the program's number fields. For line edits whose focus
// selects the text: a mouse press gives the focus first and then places the
// cursor, which would undo that selection. The press that brought the focus
// keeps it, so typing replaces the value; later presses place the cursor as
// usual.
#pragma once

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace vs {

// A focus loss to a popup menu or to another window does not leave a field:
// the user comes back to it as it was. Only a move to another control of the
// window confirms what was typed.
inline bool LeavesTheField(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

class FocusClick {
 public:
  void FocusIn(const QFocusEvent* event) { pending_ = event->reason() == Qt::MouseFocusReason; }
  void FocusOut() { pending_ = false; }

  // Runs the line edit's own press handling, then restores the selection
  // the focus made when this press brought the focus.
  template <typename BasePress>
  void Press(QLineEdit& edit, BasePress basePress) {
    if (!pending_) {
      basePress();
      return;
    }
    pending_ = false;
    const int start = edit.selectionStart();
    const qsizetype length = edit.selectedText().size();
    basePress();
    if (start >= 0 && length > 0) edit.setSelection(start, static_cast<int>(length));
  }

 private:
  bool pending_ = false;
};

}  // namespace vs
