/*
 * Draws every state of the picture controls with QPainter into transparent pixmaps. Blank makes
 * the canvas, Face draws a gradient body with its border, and Arrow draws the triangle. Button,
 * Spin and DropDown combine these for each state. The Make functions return the full set for a
 * control, and the Apply functions make that set at the control's pixel ratio and hand it over
 * through the control's picture setters.
 */
#include "controls/picture_style.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"

namespace vs {
namespace {

// The palette of the drawn look, light to dark.
struct Shade {
  QColor top, bottom, border;
};
const Shade kRest{QColor(0xf5, 0xf8, 0xfc), QColor(0xd9, 0xe2, 0xee), QColor(0x8a, 0x9b, 0xb3)};
// The pressed gradient runs from darker to lighter, the reverse of the resting one, so a pressed
// face looks sunk.
const Shade kPressed{QColor(0xbd, 0xca, 0xdc), QColor(0xd0, 0xda, 0xe7), QColor(0x62, 0x77, 0x95)};
const QColor kFocusRing(0x2f, 0x74, 0xd0);
const QColor kArrow(0x33, 0x44, 0x5c);

QPixmap Blank(QSize size, qreal dpr) {
  // A ratio of zero or less is taken as 1; at a ratio of 1.5, a 17x22 picture holds 26x33 device
  // pixels.
  if (dpr <= 0) dpr = 1;
  QPixmap picture(size * dpr);
  picture.setDevicePixelRatio(dpr);
  // The transparent fill lets the window show through outside the rounded corners.
  picture.fill(Qt::transparent);
  return picture;
}

// A face with a gradient and a border. The half-pixel inset keeps the
// one-pixel border on whole device pixels.
void Face(QPainter& p, const QRectF& area, const Shade& shade, qreal radius) {
  const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, shade.top);
  fill.setColorAt(1, shade.bottom);
  p.setPen(QPen(shade.border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, radius, radius);
}

// A filled triangle pointing up or down, centred in `area`; `sink` moves it
// down (pressed) without changing its size.
void Arrow(QPainter& p, const QRectF& area, bool up, qreal sink = 0) {
  // For the 17x11 upper half of a 17x22 spinner, half is min(4.76, 3.52) = 3.52, giving an arrow
  // 7.04 wide and 3.52 high.
  const qreal half = std::max<qreal>(2, std::min(area.width() * 0.28, area.height() * 0.32));
  const QPointF c = area.center() + QPointF(0, sink);
  const qreal tip = up ? c.y() - half / 2 : c.y() + half / 2;
  const qreal base = up ? c.y() + half / 2 : c.y() - half / 2;
  QPainterPath path;
  path.moveTo(c.x() - half, base);
  path.lineTo(c.x() + half, base);
  path.lineTo(c.x(), tip);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kArrow);
  p.drawPath(path);
}

QPixmap Button(QSize size, qreal dpr, const Shade& shade, bool focusRing) {
  QPixmap picture = Blank(size, dpr);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  Face(p, area, shade, 3);
  if (focusRing) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFocusRing, 1));
    // Two rings inset 1.5 and 2.5 pixels sit inside the border at 0.5, the inner one lighter.
    p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    p.setPen(QPen(kFocusRing.lighter(150), 1));
    p.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
  }
  return picture;
}

QPixmap Spin(QSize size, qreal dpr, int pressedHalf) {
  QPixmap picture = Blank(size, dpr);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // A 23-pixel height splits at 11.5, and the lower face takes the remainder, so the two halves
  // fill the height between them.
  const qreal middle = size.height() / 2.0;
  const QRectF upper(0, 0, size.width(), middle);
  const QRectF lower(0, middle, size.width(), size.height() - middle);
  Face(p, upper, pressedHalf == 1 ? kPressed : kRest, 2);
  Face(p, lower, pressedHalf == 2 ? kPressed : kRest, 2);
  // Only the pressed half's arrow sinks, by one pixel.
  Arrow(p, upper, true, pressedHalf == 1 ? 1 : 0);
  Arrow(p, lower, false, pressedHalf == 2 ? 1 : 0);
  return picture;
}

QPixmap DropDown(QSize size, qreal dpr, bool pressed) {
  QPixmap picture = Blank(size, dpr);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  Face(p, area, pressed ? kPressed : kRest, 2);
  Arrow(p, area, false, pressed ? 1 : 0);
  return picture;
}

}  // namespace

ButtonPictures MakeButtonPictures(QSize size, qreal dpr) {
  // The pictures come in the order of the struct's fields: at rest, with the focus ring, and
  // pressed.
  return {Button(size, dpr, kRest, false), Button(size, dpr, kRest, true), Button(size, dpr, kPressed, false)};
}

SpinPictures MakeSpinPictures(QSize size, qreal dpr) {
  return {Spin(size, dpr, 0), Spin(size, dpr, 1), Spin(size, dpr, 2)};
}

DropDownPictures MakeDropDownPictures(QSize size, qreal dpr) {
  return {DropDown(size, dpr, false), DropDown(size, dpr, true)};
}

void ApplyButtonPictures(ctlGraphicButton& button, QSize size) {
  // The pictures are made at the ratio the control has at the time of the call.
  const ButtonPictures pictures = MakeButtonPictures(size, button.devicePixelRatioF());
  button.setPNormalPic(pictures.normal);
  button.setPFocusedPic(pictures.focused);
  button.setPPressedPic(pictures.pressed);
}

void ApplySpinPictures(ctlGraphicSpin& spin, QSize size) {
  const SpinPictures pictures = MakeSpinPictures(size, spin.devicePixelRatioF());
  spin.setPNormalPic(pictures.normal);
  spin.setPUpPressedPic(pictures.upPressed);
  spin.setPDownPressedPic(pictures.downPressed);
}

void ApplyDropDownPictures(ctlGraphicCombo& combo, QSize size) {
  const DropDownPictures pictures = MakeDropDownPictures(size, combo.devicePixelRatioF());
  // These setters mark the pictures as the combo's own, so its Layout no longer redraws them to
  // the text field's height.
  combo.setPNormalPic(pictures.normal);
  combo.setPPressedPic(pictures.pressed);
}

}  // namespace vs
