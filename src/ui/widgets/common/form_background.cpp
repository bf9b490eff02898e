// The painted background of a screen (see form_background.h).
#include "ui/widgets/common/form_background.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace vs {

// Auto-fill stays off because paintEvent covers the whole dirty rectangle from the cached surface,
// so a fill by Qt would only be painted over.
FormBackground::FormBackground(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

void FormBackground::AddPanel(const Panel& panel) {
  panels_.push_back(panel);
  // A new panel changes the cached picture, so the pixmap is dropped and Surface() paints it again
  // on the next paint.
  surface_ = QPixmap();
  update();
}

void FormBackground::AddWell(QWidget* control, Well kind) {
  wells_.emplace_back(control, kind);
  // Wells are not in the cached surface, so a repaint is all that is needed.
  update();
}

const QPixmap& FormBackground::Surface() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  // The pixmap is rebuilt when empty or when the size or pixel ratio changed; a 400×300 form at
  // ratio 1.5 gets a 600×450 pixmap.
  if (surface_.isNull() || surface_.size() != pixels || surface_.devicePixelRatio() != ratio) {
    surface_ = QPixmap(pixels);
    surface_.setDevicePixelRatio(ratio);
    QPainter p(&surface_);
    PaintSurface(p);
  }
  return surface_;
}

void FormBackground::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  const qreal ratio = devicePixelRatioF();
  // The dirty rectangle is in logical pixels and its source in the pixmap is scaled by the ratio:
  // at ratio 2, a dirty (10, 10, 20×20) copies (20, 20, 40×40).
  p.drawPixmap(dirty, Surface(),
               QRectF(dirty.left() * ratio, dirty.top() * ratio, dirty.width() * ratio, dirty.height() * ratio));

  for (const auto& [control, kind] : wells_) {
    if (!control->isVisibleTo(this)) continue;
    const QRect r = control->geometry().adjusted(-1, -1, 0, 0);
    // Drawn with a one-pixel pen, the outline reaches one pixel past r's right and bottom edges,
    // so the test widens r by one pixel there.
    if (!r.adjusted(0, 0, 1, 1).intersects(dirty)) continue;
    p.setPen(kind == Well::Input ? QColor(132, 148, 174) : QColor(198, 208, 222));
    p.setBrush(kind == Well::Input ? QColor(255, 255, 255) : QColor(242, 245, 250));
    p.drawRect(r);
  }
}

void FormBackground::PaintSurface(QPainter& p) const {
  QLinearGradient surface(0, 0, 0, height());
  surface.setColorAt(0, QColor(234, 239, 245));
  surface.setColorAt(1, QColor(220, 227, 236));
  p.fillRect(rect(), surface);

  p.setRenderHint(QPainter::Antialiasing);
  for (const Panel& panel : panels_) {
    // The half-pixel inset puts the antialiased one-pixel border on whole pixels.
    const QRectF r = QRectF(panel.area).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 5, 5);
    p.fillPath(shape, QColor(255, 255, 255));
    if (panel.headingHeight > 0) {
      p.save();
      // Clipping to the rounded shape keeps the heading band's square corners inside the panel's
      // rounded top.
      p.setClipPath(shape);
      p.fillRect(QRectF(r.left(), r.top(), r.width(), panel.headingHeight), QColor(226, 234, 246));
      p.setPen(QPen(QColor(196, 208, 226), 1));
      p.drawLine(QPointF(r.left(), r.top() + panel.headingHeight), QPointF(r.right(), r.top() + panel.headingHeight));
      p.restore();
    }
    p.setPen(QPen(QColor(176, 188, 206), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
  }
}

}  // namespace vs
