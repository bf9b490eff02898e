// The circle and the dot of an option group (see circle_shape.h).
#include "ui/widgets/common/circle_shape.h"

#include <QPainter>

namespace vs {

CircleShape::CircleShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  // Shapes only show; the option label over them takes the clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void CircleShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (kind_ == Kind::Circle) {
    p.setPen(QPen(isEnabled() ? QColor(96, 112, 136) : QColor(176, 182, 192), 1));
    p.setBrush(isEnabled() ? QColor(255, 255, 255) : QColor(240, 241, 244));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(24, 40, 72) : QColor(150, 156, 166));
  }
  p.drawEllipse(r);
}

}  // namespace vs
