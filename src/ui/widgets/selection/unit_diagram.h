// The picture of an Aerivo unit on the selection screen (see
// paint/unit_drawing.h). AerivoImage(0) is the drawing with heaters,
// AerivoImage(1) the one without.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace vs {

class UnitDiagram : public QWidget {
  Q_OBJECT
 public:
  UnitDiagram(bool heaters, QWidget* parent = nullptr);

  bool Heaters() const { return heaters_; }

  // Draws the unit into `area`, keeping the drawing's proportions.
  static void Paint(QPainter& painter, const QRectF& area, bool heaters);
  // Where marker NoImage(`marker`) sits on a drawing in `area`: markers 1 to
  // 4 number the points of the drawing with heaters, 5 and 6 those of the
  // drawing without, 0 the outdoor air inlet of both.
  static QPointF MarkerCentre(const QRectF& area, int marker);
  // The number marker `marker` shows: the point of the process it marks
  // (1 outdoor air, 2 after the pre-heater, 3 room air, 4 supply air, 5
  // after the after-heater).
  static int MarkerNumber(int marker);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool heaters_;
};

}  // namespace vs
