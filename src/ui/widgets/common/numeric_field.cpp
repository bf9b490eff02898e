// The numeric input field (see numeric_field.h).
#include "ui/widgets/common/numeric_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace vs {
namespace {

// A character the key filter can judge: printable ASCII. Everything else is
// dropped, as the filter would drop it.
bool Typeable(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }

}  // namespace

NumericField::NumericField(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Every way in for new characters goes through the filter: drops and
  // input methods would bypass it, so they are off.
  setAcceptDrops(false);
  setDragEnabled(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  SetHighlighted(false);
  connect(this, &QLineEdit::textEdited, this, &NumericField::Edited);
}

TextState NumericField::Box() const {
  TextState box;
  box.text = text().toStdString();
  if (hasSelectedText()) {
    box.selectionStart = selectionStart();
    box.selectionLength = static_cast<int>(selectedText().size());
  } else {
    box.selectionStart = cursorPosition();
  }
  return box;
}

void NumericField::ShowBox(const TextState& box) {
  const QString shown = QString::fromStdString(box.text);
  if (text() != shown) setText(shown);
  if (box.selectionLength > 0)
    setSelection(box.selectionStart, box.selectionLength);
  else
    setCursorPosition(box.selectionStart);
}

void NumericField::SetHighlighted(bool on) {
  highlighted_ = on;
  QPalette p = palette();
  p.setColor(QPalette::Active, QPalette::Base, on ? QColor(0, 255, 0) : QColor(255, 255, 255));
  p.setColor(QPalette::Inactive, QPalette::Base, on ? QColor(0, 255, 0) : QColor(255, 255, 255));
  setPalette(p);
}

bool NumericField::TypeKey(char key) {
  if (!filter_) return false;
  const std::optional<TextState> after = filter_(Box(), key);
  if (!after) return false;
  ShowBox(*after);
  return true;
}

void NumericField::PasteFiltered(const QString& text) {
  if (isReadOnly() || !isEnabled()) return;
  for (QChar c : text)
    if (Typeable(c)) TypeKey(static_cast<char>(c.unicode()));
}

void NumericField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The key is swallowed: it never reaches the text.
    event->accept();
    emit EnterPressed();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    event->accept();
    PasteFiltered(QApplication::clipboard()->text());
    return;
  }
  if (event->key() == Qt::Key_Backspace) {
    event->accept();
    TypeKey('\b');
    return;
  }
  const QString text = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && !text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7f) {
    // A character: the filter decides; one it cannot judge is dropped.
    event->accept();
    if (text.size() == 1 && Typeable(text.front())) TypeKey(static_cast<char>(text.front().unicode()));
    return;
  }
  // Moving the cursor, selecting, copying, Delete and cut: these never add a
  // character, so the line edit does them itself.
  QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focusClick_.FocusIn(event);
  emit FocusEntered();
}

void NumericField::mousePressEvent(QMouseEvent* event) {
  focusClick_.Press(*this, [&] { QLineEdit::mousePressEvent(event); });
}

void NumericField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  focusClick_.FocusOut();
  emit FocusLeft(event->reason());
}

void NumericField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's own paste would insert the clipboard unfiltered.
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String("edit-paste")) {
      disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
      connect(action, &QAction::triggered, this, [this] { PasteFiltered(QApplication::clipboard()->text()); });
    }
  menu->popup(event->globalPos());
}

void NumericField::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    // The X11 selection paste, filtered like any other.
    event->accept();
    PasteFiltered(clipboard->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace vs
