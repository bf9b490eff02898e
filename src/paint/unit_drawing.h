// The picture of an Aerivo unit: a cross-flow exchanger core in its casing
// with the four air streams (outdoor air in, supply air out, room air in,
// exhaust air out), the two fans and, in the drawing with heaters, the
// pre-heater before the core and the after-heater on the supply side. The
// selection screen shows it and the selection report takes the same picture.
#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;

namespace vs {

// Draws the unit into `area`, keeping the drawing's proportions.
void PaintUnitDrawing(QPainter& painter, const QRectF& area, bool heaters);
// Where marker `marker` sits on a drawing in `area`: markers 1 to 4 number
// the points of the drawing with heaters, 5 and 6 those of the drawing
// without, 0 the outdoor air inlet of both.
QPointF UnitMarkerCentre(const QRectF& area, int marker);
// The number marker `marker` shows: the point of the process it marks (1
// outdoor air, 2 after the pre-heater, 3 room air, 4 supply air, 5 after the
// after-heater).
int UnitMarkerNumber(int marker);

}  // namespace vs
