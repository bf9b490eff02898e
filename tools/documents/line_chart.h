// A plain line chart for the specification sheets: a framed plot with a grid,
// numbered axes, axis titles and a legend below, in page units.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace docs {

struct ChartSeries {
  QString label;
  QColor color;
  Qt::PenStyle style = Qt::SolidLine;
  std::vector<QPointF> points;  // in axis values
};

struct ChartAxis {
  QString title;
  double min = 0, max = 1, step = 1;  // step: between numbered grid lines
};

// A limit drawn across the plot as a thin line with its label.
struct ChartMarker {
  bool vertical = false;  // true: at an x value, else at a y value
  double value = 0;
  QString label;
};

struct LineChart {
  QString title;
  ChartAxis x, y;
  std::vector<ChartSeries> series;
  std::vector<ChartMarker> markers;
  QString note;  // shown in an empty frame instead of axes when there is no series
};

// A round grid step (1, 2 or 5 times a power of ten) giving about `ticks`
// intervals over `range`.
double NiceStep(double range, int ticks);
// An axis from `low` to `high` widened to whole steps.
ChartAxis NiceAxis(QString title, double low, double high, int ticks);

void PaintLineChart(QPainter& p, const QRectF& area, const LineChart& chart);

}  // namespace docs
