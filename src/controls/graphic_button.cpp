/*
 * Draws a push button from one of three pictures chosen by pressed and focused state, with the
 * caption centred over it. The widget is kept at the fixed size of the picture in view, and it is
 * resized whenever a picture or a state changes. pressedState_ records a press in progress, and
 * pressedKey_ records which key made it, or 0 for the mouse. That way only the matching release,
 * or DoClick, emits Click. Losing focus, being disabled or being hidden ends a press without a
 * click.
 */
#include "controls/graphic_button.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/controls_accessibility.h"
#include "core/numbers.h"

namespace vs {
namespace {

// Space, Return and keypad Enter press the button.
bool ActivationKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// A picture's size in the widget's own (device-independent) pixels.
QSize PictureSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

}  // namespace

// Pictures are still null at this point, so the first ApplySize fixes the button at the size of an
// empty pixmap until a picture is set.
ctlGraphicButton::ctlGraphicButton(QWidget* parent) : QWidget(parent), captionFont_("Arial", 9) {
  InstallControlsAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  ApplySize();
}

void ctlGraphicButton::setPNormalPic(const QPixmap& picture) {
  normal_ = picture;
  ApplySize();
  update();
}

void ctlGraphicButton::setPFocusedPic(const QPixmap& picture) {
  focused_ = picture;
  ApplySize();
  update();
}

void ctlGraphicButton::setPPressedPic(const QPixmap& picture) {
  pressed_ = picture;
  ApplySize();
  update();
}

void ctlGraphicButton::setPCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void ctlGraphicButton::setPFont(const QFont& font) {
  captionFont_ = font;
  update();
}

const QPixmap& ctlGraphicButton::ShownPic() const {
  // Pressed wins over focused, and focused wins over normal.
  if (pressedState_) return pressed_;
  return focusedState_ ? focused_ : normal_;
}

QFont ctlGraphicButton::CaptionDrawFont() const {
  QFont font(captionFont_.family());
  font.setWeight(captionFont_.weight());
  font.setItalic(captionFont_.italic());
  font.setUnderline(captionFont_.underline());
  // Point size x 20 twips per point / (1440 / dpi) twips per pixel.
  const double points = captionFont_.pointSizeF();
  if (points > 0) {
    // For example, 9 pt at 96 dpi gives 9 × 96 / 72 = 12 px; the result is never below 1 px.
    font.setPixelSize(std::max(1, ToInt32Saturated(points * logicalDpiX() / 72.0)));
  } else if (captionFont_.pixelSize() > 0) {
    font.setPixelSize(captionFont_.pixelSize());
  }
  return font;
}

QPoint ctlGraphicButton::CaptionOrigin() const {
  const QFontMetricsF metrics(CaptionDrawFont(), this);
  const double w = metrics.horizontalAdvance(caption_);
  const double h = metrics.height();
  // The halves are rounded half to even. For example, a 75×23 button with a caption 20 wide and 14
  // high gives halfW 38 and halfH 12, so the origin is x = 28, y = 5.
  const double halfW = static_cast<double>(ToIntegerHalfEven(width() / 2.0));
  const double halfH = static_cast<double>(ToIntegerHalfEven(height() / 2.0));
  const int x = ToInt32Saturated(halfW - w / 2);
  int y = ToInt32Saturated(halfH - h / 2);
  if (pressedState_) y += 2;  // the caption sinks with the button
  return {x, y};
}

void ctlGraphicButton::DoClick() { emit Click(); }

QSize ctlGraphicButton::sizeHint() const { return PictureSize(ShownPic()); }

void ctlGraphicButton::ApplySize() {
  const QSize size = PictureSize(ShownPic());
  // setFixedSize is called only when the limits differ, so a repeated call costs nothing. A state
  // change can still resize the button if its pictures differ in size.
  if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
}

void ctlGraphicButton::SetPressed(bool pressed) {
  // Ending a press also forgets the key, so a later mouse release is not blocked by a stale key.
  if (pressedState_ == pressed) return;
  pressedState_ = pressed;
  if (!pressed) pressedKey_ = 0;
  ApplySize();
  update();
}

void ctlGraphicButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& picture = ShownPic();
  if (!picture.isNull()) p.drawPixmap(0, 0, picture);
  if (caption_.isEmpty()) return;
  const QFont font = CaptionDrawFont();
  p.setFont(font);
  // The colour comes from the Disabled palette group while the button is disabled.
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QPoint origin = CaptionOrigin();
  const QFontMetrics metrics(font, this);
  // Drawn as it is, without a background and without mnemonic underlines.
  p.drawText(QRect(origin, QSize(metrics.horizontalAdvance(caption_) + 1, metrics.height())),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption_);
}

void ctlGraphicButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // A mouse press takes over from any key press, so its release is the one that counts.
  pressedKey_ = 0;
  SetPressed(true);
}

void ctlGraphicButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release is ignored when no press is held or when a key made the press; only that key's
  // release ends it.
  if (event->button() != Qt::LeftButton || !pressedState_ || pressedKey_ != 0) {
    return QWidget::mouseReleaseEvent(event);
  }
  SetPressed(false);
  // A release away from the button is the user taking the press back.
  if (rect().contains(event->position().toPoint())) emit Click();
}

void ctlGraphicButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double click is a click of its own.
  mousePressEvent(event);
}

void ctlGraphicButton::keyPressEvent(QKeyEvent* event) {
  // Activation keys held with Ctrl or Alt go to the base class, for example to the parent's
  // shortcuts.
  if (!ActivationKey(event->key()) || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    return QWidget::keyPressEvent(event);
  }
  // Auto-repeats and a second key during a press change nothing, but they are still accepted so
  // that they don't propagate.
  if (!event->isAutoRepeat() && !pressedState_) {
    SetPressed(true);
    pressedKey_ = event->key();
  }
  event->accept();
}

void ctlGraphicButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat() || !pressedState_ || event->key() != pressedKey_) {
    return QWidget::keyReleaseEvent(event);
  }
  SetPressed(false);
  event->accept();
  emit Click();
}

void ctlGraphicButton::focusInEvent(QFocusEvent* event) {
  focusedState_ = true;
  ApplySize();
  update();
  QWidget::focusInEvent(event);
}

void ctlGraphicButton::focusOutEvent(QFocusEvent* event) {
  focusedState_ = false;
  // A key press cannot end here any more: its release goes to another control.
  if (pressedKey_ != 0) SetPressed(false);
  ApplySize();
  update();
  QWidget::focusOutEvent(event);
}

// A disabled or hidden button gets no release, so its press ends here.
void ctlGraphicButton::changeEvent(QEvent* event) {
  // Only disabling ends the press; enabling leaves the state as it is.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) SetPressed(false);
  QWidget::changeEvent(event);
}

void ctlGraphicButton::hideEvent(QHideEvent* event) {
  SetPressed(false);
  QWidget::hideEvent(event);
}

void ctlGraphicButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The fixed size is applied again after every resize, so a size imposed from outside reverts to
  // the picture's size.
  ApplySize();
}

}  // namespace vs
