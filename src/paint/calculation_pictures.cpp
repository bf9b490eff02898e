#include "paint/calculation_pictures.h"

#include <QPaintDevice>
#include <QPainter>

#include "paint/qt_chart_canvas.h"

namespace vs {
namespace {

QColor Q(ChartColour c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

void PaintLoadBarChart(QPaintDevice& device, Season season, const LoadBarTexts& loads, const QString& family) {
  QPainter painter(&device);
  const ChartColour background = season == Season::Heating ? kHeatingChartBackground : kCoolingChartBackground;
  QtChartCanvas canvas(painter, family, Q(background));
  DrawLoadBarChart(canvas, season, loads);
}

void PaintPayBackGraph(QPaintDevice& device, const PayBackGraph& graph, const PayBackGraphTexts& texts,
                       const QString& family) {
  QPainter painter(&device);
  QtChartCanvas canvas(painter, family, Q(kPayBackBackground));
  DrawPayBackGraph(canvas, graph, texts, device.width());
}

}  // namespace vs
