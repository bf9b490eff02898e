// The circled number of a diagram marker (see diagram_marker.h).
#include "ui/widgets/selection/diagram_marker.h"

#include <QPainter>
#include <algorithm>

namespace vs {

DiagramMarker::DiagramMarker(int number, QWidget* parent) : QWidget(parent), number_(number) {
  // Clicks go through to the diagram beneath, and Tab never stops on a marker.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void DiagramMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The 1 px inset keeps the 1.2 px pen inside the widget.
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(QPen(QColor(40, 48, 64), 1.2));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(r);
  QFont f = font();
  f.setBold(true);
  // The text is 68 % of the circle's height, at least 8 px. A 20 px widget gives an 18 px circle
  // and 12 px text.
  f.setPixelSize(std::max(8, static_cast<int>(r.height() * 0.68)));
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, QString::number(number_));
}

}  // namespace vs
