// The chart canvas over a QPainter: the same paint routine draws the chart
// window, the report's image and an SVG. Coordinates are mapped to the
// device's pixels here (each axis on its own, so the chart follows the
// window's proportions), while texts keep their point size whatever the
// picture's size, as on a screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "ui/charts/chart_canvas.h"

class QPainter;
class QPaintDevice;

namespace vs {

class QtChartCanvas : public ChartCanvas {
 public:
  // Draws on the painter's device, whose full size is the picture. `family`
  // is "Arial" or the face the current language names; `background` is
  // what Clear paints.
  explicit QtChartCanvas(QPainter& painter, const QString& family = QStringLiteral("Arial"),
                         QColor background = Qt::white);

  void Clear() override;
  void SetScale(double left, double top, double right, double bottom) override;
  void SetColour(ChartColour colour) override;
  void SetFontSize(double points) override;
  void SetPenWidth(int pixels) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void FillBox(double x1, double y1, double x2, double y2, ChartColour fill) override;
  void FilledCircle(double x, double y, double pixels) override;
  void Text(double x, double y, std::string_view text) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;

  // The mapping in force, for turning mouse positions into user units.
  const CanvasTransform& Transform() const { return transform_; }

 private:
  QPaintDevice& Device() const;

  QPainter& painter_;
  QColor background_;
  QColor colour_ = Qt::black;
  QFont font_;
  int penWidth_ = 1;
  CanvasTransform transform_;
};

}  // namespace vs
