/*
 * Implements the combo from three parts: a read-only text field, a list widget, and a button
 * picture drawn at the right edge. A click on the button rectangle, or F4 or Alt+Down caught by
 * the event filter on the text field, calls OpenList. OpenList moves the list into the top-level
 * window, places it under the text field and gives it the focus. Enter, a click on an item,
 * setPText and setPListIndex all go through ItemChosen, which copies the item's text, closes an
 * open list and raises Click. Layout alone keeps the control at the text field's height, redraws
 * drawn pictures and fits the text field to the left of the button.
 */
#include "controls/graphic_combo.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "controls/controls_accessibility.h"
#include "controls/picture_style.h"
#include "core/numbers.h"

namespace vs {
namespace {

// Twips are 1/1440 inch, so 1410 twips at 96 dpi is 1410 * 96 / 1440 = 94 pixels, and at 144 dpi
// it is 141.
constexpr int kListTwips = 1410;

// Sizes are in device-independent pixels, so a 34x44 pixmap at ratio 2 counts as 17x22.
QSize PictureSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

bool OpensList(const QKeyEvent& key) {
  // F4 counts with any modifiers, Down only when Alt is among them; the same test opens the list
  // from the text field and closes it from the list.
  return key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && key.modifiers() & Qt::AltModifier);
}

}  // namespace

ctlGraphicCombo::ctlGraphicCombo(QWidget* parent) : QWidget(parent) {
  InstallControlsAccessibility();
  text_ = new QLineEdit(this);
  text_->setObjectName("Text");
  text_->setReadOnly(true);
  // The filter sees the text field's key presses, for KeyDown and the opening keys, and its
  // focus-in, to refresh the accessible names.
  text_->installEventFilter(this);
  // The text field stands for the whole control in the focus chain; the
  // drop-down button takes no focus, so clicking it leaves an open list's.
  setFocusPolicy(Qt::NoFocus);
  setFocusProxy(text_);

  list_ = new QListWidget(this);
  list_->setObjectName("List");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setFocusPolicy(Qt::StrongFocus);
  list_->hide();
  list_->installEventFilter(this);
  // Kept as a plain pointer so the filter can still recognise the list after its QPointer has been
  // cleared.
  listObject_ = list_;
  connect(list_, &QListWidget::clicked, this, [this](const QModelIndex& index) { ItemChosen(index.row()); });
  Layout();
}

ctlGraphicCombo::~ctlGraphicCombo() {
  if (!list_) return;
  // The list's own destruction sends events; this filter must not see a
  // half-destroyed list.
  list_->removeEventFilter(this);
  // While the list is still a child, QWidget's own destructor deletes it; once it has moved into
  // the window, only this line deletes it.
  if (list_->parentWidget() != this) delete list_.data();
}

void ctlGraphicCombo::pAddItem(const QString& text, int position) {
  auto* item = new QListWidgetItem(text);
  // A new item carries 0 until setPItemData changes it.
  item->setData(Qt::UserRole, qint32{0});
  // With 3 items, a position of 3, 7 or -1 appends, while 1 inserts before the second item.
  if (position < 0 || position >= list_->count()) {
    list_->addItem(item);
  } else {
    list_->insertItem(position, item);
  }
}

void ctlGraphicCombo::pClear() { list_->clear(); }

QString ctlGraphicCombo::pText() const { return text_->text(); }

void ctlGraphicCombo::setPText(const QString& text) {
  text_->setText(text);
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->text() != text) continue;
    {
      // The blocker covers only the row change; the list's signals are live again before
      // ItemChosen raises Click.
      const QSignalBlocker quiet(list_);
      list_->setCurrentRow(i);
    }
    ItemChosen(i);
  }
}

int ctlGraphicCombo::pListIndex() const { return list_->currentRow(); }

void ctlGraphicCombo::setPListIndex(int index) {
  if (index < 0 || index >= list_->count()) {
    const QSignalBlocker quiet(list_);
    // Signals are blocked here as well, and no Click follows, so clearing stays silent.
    list_->setCurrentRow(-1);
    list_->clearSelection();
    text_->clear();
    return;
  }
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(index);
  }
  ItemChosen(index);
  // A Click handler may have changed the list in the meantime.
  const int chosen = list_->currentRow();
  if (chosen < 0 || chosen >= list_->count()) {
    text_->clear();
    return;
  }
  // The text is read again from the list, since a handler may have renamed the item.
  text_->setText(list_->item(chosen)->text());
  emit Click();
}

int ctlGraphicCombo::pListCount() const { return list_->count(); }

QString ctlGraphicCombo::pList(int position) const {
  const QListWidgetItem* item = list_->item(position);
  return item ? item->text() : QString();
}

void ctlGraphicCombo::setPList(int position, const QString& text) {
  QListWidgetItem* item = list_->item(position);
  if (!item) return;
  item->setText(text);
  // Renaming any other item leaves the shown text alone.
  if (position == list_->currentRow()) text_->setText(text);
}

qint32 ctlGraphicCombo::pItemData(int position) const {
  const QListWidgetItem* item = list_->item(position);
  // A missing item reads as 0, the same as an item whose number was never set.
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void ctlGraphicCombo::setPItemData(int position, qint32 data) {
  if (QListWidgetItem* item = list_->item(position)) item->setData(Qt::UserRole, data);
}

void ctlGraphicCombo::setPNormalPic(const QPixmap& picture) {
  normal_ = picture;
  // Once either picture has been given, Layout stops redrawing both; a picture that was not given
  // stays as last drawn.
  ownPictures_ = true;
  Layout();
}

void ctlGraphicCombo::setPPressedPic(const QPixmap& picture) {
  pressed_ = picture;
  ownPictures_ = true;
  Layout();
}

QString ctlGraphicCombo::FontName() const { return font().family(); }

void ctlGraphicCombo::setFontName(const QString& name) {
  QFont f = font();
  f.setFamily(name);
  // Going through setFont raises FontChange, which passes the font on to the list and lays the
  // control out again.
  setFont(f);
}

int ctlGraphicCombo::FontSize() const { return font().pointSize(); }

void ctlGraphicCombo::setFontSize(int points) {
  if (points <= 0) return;
  QFont f = font();
  f.setPointSize(points);
  setFont(f);
}

bool ctlGraphicCombo::FontBold() const { return font().bold(); }

void ctlGraphicCombo::setFontBold(bool bold) {
  QFont f = font();
  f.setBold(bold);
  setFont(f);
}

QListWidget* ctlGraphicCombo::ListView() const { return list_.data(); }

int ctlGraphicCombo::ListHeight() const { return ToInt32Saturated(kListTwips * logicalDpiY() / 1440.0); }

// Follows the font, so a larger font makes a taller control.
int ctlGraphicCombo::TextHeight() const { return text_->sizeHint().height(); }

QRect ctlGraphicCombo::ButtonRect() const {
  // The rectangle is right-aligned and sized from the picture shown now; a null picture gives an
  // empty rectangle, and the text field then takes the whole width.
  const QSize size = PictureSize(open_ ? pressed_ : normal_);
  return {QPoint(width() - size.width(), 0), size};
}

void ctlGraphicCombo::OpenList() {
  if (open_ || !isEnabled() || !list_) return;
  open_ = true;
  // The names are set before the list is shown, so a screen reader reaching it hears the control's
  // name.
  NameParts();
  QWidget* host = window();
  const int textHeight = TextHeight();
  if (host == this) {
    // A combo that is its own window cannot float the list; it grows instead.
    setFixedHeight(textHeight + ListHeight());
  } else if (list_->parentWidget() != host) {
    list_->setParent(host);
  }
  list_->setFont(font());
  // The point under the text field is mapped into window coordinates; the list is as wide as the
  // text field, not the button.
  list_->setGeometry(QRect(mapTo(host, QPoint(0, textHeight)), QSize(text_->width(), ListHeight())));
  list_->show();
  list_->raise();
  if (list_->currentItem()) list_->scrollToItem(list_->currentItem());
  // Layout picks up the pressed picture, because ButtonRect reads open_.
  Layout();
  // The focus moves to the list so that the focus-out caught by the filter can close it later.
  list_->setFocus(Qt::OtherFocusReason);
  emit ListDown();
}

void ctlGraphicCombo::mCloseList() {
  if (!open_) return;
  open_ = false;
  // Hand the focus back before hiding, or Qt passes it to the next control.
  if (list_ && list_->hasFocus()) text_->setFocus(Qt::OtherFocusReason);
  if (list_) list_->hide();
  // A combo that is its own window shrinks back to its text field.
  if (window() == this) setFixedHeight(TextHeight());
  Layout();
}

void ctlGraphicCombo::ItemChosen(int row) {
  // Enter with no current row passes -1 and does nothing, so no Click is raised.
  if (!list_ || row < 0 || row >= list_->count()) return;
  text_->setText(list_->item(row)->text());
  // Only a choice in the open list moves the focus; a choice by a write
  // leaves it where the user is typing.
  if (open_) {
    if (list_->hasFocus()) text_->setFocus(Qt::OtherFocusReason);
    // The focus change above may already have closed the list through the filter; mCloseList then
    // returns at once because open_ is false.
    mCloseList();
  }
  // Click is raised even when the chosen text is the same as before.
  emit Click();
}

void ctlGraphicCombo::Layout() {
  const int textHeight = TextHeight();
  // For example, a font that grows the text field from 22 to 26 pixels redraws the drawn pictures
  // at 17x26.
  if (!ownPictures_ && PictureSize(normal_).height() != textHeight) {
    const DropDownPictures drawn = MakeDropDownPictures(QSize(kDropDownWidth, textHeight), devicePixelRatioF());
    normal_ = drawn.normal;
    pressed_ = drawn.pressed;
  }
  // An open combo that is its own window keeps its grown height.
  if (!open_ || window() != this) {
    if (minimumHeight() != textHeight || maximumHeight() != textHeight) setFixedHeight(textHeight);
  }
  const QRect button = ButtonRect();
  // Clamped at 0 for a control narrower than its button.
  text_->setGeometry(0, 0, std::max(0, button.left()), textHeight);
  update();
}

void ctlGraphicCombo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The accessible name may have been set after construction, so the parts are named again on
  // show.
  NameParts();
}

void ctlGraphicCombo::NameParts() {
  const QString name = accessibleName();
  if (text_->accessibleName() != name) text_->setAccessibleName(name);
  if (list_ && list_->accessibleName() != name) list_->setAccessibleName(name);
}

QSize ctlGraphicCombo::sizeHint() const { return {121, TextHeight()}; }

bool ctlGraphicCombo::eventFilter(QObject* watched, QEvent* event) {
  // A list being destroyed is no longer a QListWidget (its own destructor
  // has run) and gets nothing more from here.
  const bool fromList = watched == listObject_ && qobject_cast<QListWidget*>(watched) != nullptr;
  if (watched == text_ && event->type() == QEvent::FocusIn) NameParts();
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Every key pressed in the text field raises KeyDown, an opening key included, before it is
    // handled.
    emit KeyDown(key->key(), key->modifiers());
    if (OpensList(*key)) {
      OpenList();
      return true;
    }
  } else if (fromList && event->type() == QEvent::FocusOut) {
    // Any focus loss closes the list; the button takes no focus, so a click on it does not reach
    // this branch.
    mCloseList();
  } else if (fromList && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ItemChosen(list_->currentRow());
      return true;
    }
    // Returning true keeps these keys from the list; other keys, such as the arrows, still move
    // through it.
    if (key->key() == Qt::Key_Escape || OpensList(*key)) {
      mCloseList();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ctlGraphicCombo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void ctlGraphicCombo::paintEvent(QPaintEvent*) {
  const QPixmap& picture = open_ ? pressed_ : normal_;
  if (picture.isNull()) return;
  QPainter p(this);
  // Only the button is painted here; the text field paints itself.
  p.drawPixmap(ButtonRect().topLeft(), picture);
}

void ctlGraphicCombo::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !ButtonRect().contains(event->position().toPoint())) {
    return QWidget::mousePressEvent(event);
  }
  // A press on the button toggles the list.
  if (open_) {
    mCloseList();
  } else {
    OpenList();
  }
}

void ctlGraphicCombo::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (!isEnabled()) mCloseList();
    // The enabled state is mirrored by hand, because a list moved into the window no longer
    // follows the combo's enabled state.
    if (list_) list_->setEnabled(isEnabled());
    update();
  } else if (event->type() == QEvent::FontChange) {
    // The font is passed on for the same reason, since a list in the window does not take the
    // combo's font.
    if (list_) list_->setFont(font());
    Layout();
  }
  QWidget::changeEvent(event);
}

void ctlGraphicCombo::hideEvent(QHideEvent* event) {
  // The open list lives in the window, so hiding the combo alone would leave it on screen.
  mCloseList();
  QWidget::hideEvent(event);
}

}  // namespace vs
