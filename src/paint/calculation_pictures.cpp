/*
 * Paints the load bar charts and the pay-back graph onto any Qt paint device. A QPainter on the
 * device is wrapped in a QtChartCanvas, and the chart drawing routines draw through it. The bar
 * chart's background follows the season. The pay-back overload that takes a message first draws
 * the graph, then lets its canvas end and draws the message centred over the whole device in a
 * large font.
 */
#include "paint/calculation_pictures.h"

#include <QPaintDevice>
#include <QPainter>

#include "paint/qt_chart_canvas.h"

namespace vs {
namespace {

// Turns the chart's colour channels into a Qt colour.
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
  // An empty message makes the full overload skip the caption.
  PaintPayBackGraph(device, graph, texts, family, QString());
}

void PaintPayBackGraph(QPaintDevice& device, const PayBackGraph& graph, const PayBackGraphTexts& texts,
                       const QString& family, const QString& message) {
  QPainter painter(&device);
  {
    QtChartCanvas canvas(painter, family, Q(kPayBackBackground));
    DrawPayBackGraph(canvas, graph, texts, device.width());
  }
  if (message.isEmpty()) return;
  // Any transform or clip that the graph drawing left on the painter is dropped, so the message is
  // centred on the whole device.
  painter.resetTransform();
  painter.setClipping(false);
  QFont big(family);
  big.setPointSizeF(kPayBackMessagePoints);
  painter.setFont(big);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, device.width(), device.height()), Qt::AlignCenter, message);
}

}  // namespace vs
