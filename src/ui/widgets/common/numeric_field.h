// A numeric input field of a screen: a borderless, right-aligned line edit
// whose typed and pasted characters pass one at a time through the screen
// model's key filter. The filter also enforces the maximum length, so a text
// the program writes is never cut. Focus changes and Enter are reported to
// the window's binder, which runs the model's rules.
#pragma once

#include <QLineEdit>
#include <functional>
#include <optional>

#include "ui/screen/screen_field.h"
#include "ui/widgets/common/focus_click.h"

namespace vs {

class NumericField : public QLineEdit {
  Q_OBJECT
 public:
  // Gives the text box after `key` ('\b' Backspace), or nullopt when the key
  // is dropped.
  using KeyFilter = std::function<std::optional<TextState>(const TextState& box, char key)>;

  explicit NumericField(QWidget* parent = nullptr);

  void SetKeyFilter(KeyFilter filter) { filter_ = std::move(filter); }
  // The text box as the key filter sees it: the text, and the selection or
  // the cursor.
  TextState Box() const;
  // Shows a text box (a text with its selection) without raising textEdited.
  void ShowBox(const TextState& box);
  // Light green while the field has the focus, white otherwise.
  void SetHighlighted(bool on);
  bool Highlighted() const { return highlighted_; }

  // Pastes `text` as if its characters were typed one by one; the ones the
  // filter drops are left out.
  void PasteFiltered(const QString& text);

 signals:
  void FocusEntered();
  // `reason` tells a move to another control from a switch of windows.
  void FocusLeft(Qt::FocusReason reason);
  void EnterPressed();
  // The user changed the text by an edit that only takes characters away
  // (Delete, cut); typed and pasted characters go through the filter.
  void Edited(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool TypeKey(char key);

  KeyFilter filter_;
  bool highlighted_ = false;
  FocusClick focusClick_;
};

}  // namespace vs
