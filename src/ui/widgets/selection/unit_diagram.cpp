/*
 * Paints the Aerivo unit picture by handing the widget's own rectangle to the shared unit drawing;
 * the static helpers forward to that same drawing code, so markers placed from its centres match
 * the picture.
 */
#include "ui/widgets/selection/unit_diagram.h"

#include <QPainter>

#include "paint/unit_drawing.h"

namespace vs {

UnitDiagram::UnitDiagram(bool heaters, QWidget* parent) : QWidget(parent), heaters_(heaters) {
  // Clicks and hovers pass through the picture to whatever widgets lie under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPointF UnitDiagram::MarkerCentre(const QRectF& area, int marker) { return UnitMarkerCentre(area, marker); }

int UnitDiagram::MarkerNumber(int marker) { return UnitMarkerNumber(marker); }

void UnitDiagram::Paint(QPainter& p, const QRectF& area, bool heaters) { PaintUnitDrawing(p, area, heaters); }

void UnitDiagram::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, rect(), heaters_);
}

}  // namespace vs
