/*
 * Chooses round axis ranges and paints a framed line chart into a given rectangle in page units.
 * NiceStep and NiceAxis make axes whose min and max are whole multiples of the step; the painter
 * relies on this when it counts grid lines from (max − min) / step. PaintLineChart carves the plot
 * out of the area in multiples of the label line height. It then draws, in order, the title, the
 * grid with numbers, the frame, the axis titles, the clipped curves and markers, and a two-column
 * legend. With no series it draws only the title, an empty frame and the chart's note.
 */
#include "line_chart.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "page_output.h"

namespace docs {
namespace {

QString AxisNumber(double v, double step) {
  // Whole steps print whole; finer ones to a tenth (the charts need no more).
  return QString::fromStdString(step >= 1 ? vs::WholeText(v) : vs::PlainText(vs::RoundTenth(v)));
}

// Axis values to page units.
struct Mapping {
  // Maps axis values linearly onto the plot, with y flipped so that y.min lies on the bottom edge.
  // For example, x 0..1000 on a plot starting at 100 and 500 wide maps 250 to 225. The division
  // needs max above min, which NiceAxis always gives.
  QRectF plot;
  const ChartAxis& x;
  const ChartAxis& y;
  QPointF operator()(QPointF v) const {
    return {plot.left() + (v.x() - x.min) / (x.max - x.min) * plot.width(),
            plot.bottom() - (v.y() - y.min) / (y.max - y.min) * plot.height()};
  }
};

}  // namespace

double NiceStep(double range, int ticks) {
  // A range that is not positive (including NaN, which the negated comparison catches) or a tick
  // count below 1 falls back to a step of 1.
  if (!(range > 0) || ticks < 1) return 1;
  const double raw = range / ticks;
  // power is the largest power of ten not above raw. For example, range 730 over 8 ticks gives raw
  // 91.25 and power 10. None of 10, 20 or 50 reaches 91.25, so the step is 100.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (raw <= m * power) return m * power;
  }
  return 10 * power;
}

ChartAxis NiceAxis(QString title, double low, double high, int ticks) {
  // An empty or inverted range becomes one unit above low, so the step and the axis stay positive.
  if (!(high > low)) high = low + 1;
  const double step = NiceStep(high - low, ticks);
  // The ends snap outward to whole steps. For example, low 0 and high 730 with 8 ticks give step
  // 100 and an axis of 0..800.
  return {std::move(title), std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

void PaintLineChart(QPainter& p, const QRectF& area, const LineChart& chart) {
  p.save();
  const QFont titleFont = PageFont(10, true);
  const QFont labelFont = PageFont(8);
  const QFontMetricsF labelMetrics(labelFont);
  const double line = labelMetrics.height();

  // Room for the title above, numbers and axis titles left and below, legend at the bottom.
  const int legendRows = static_cast<int>((chart.series.size() + 1) / 2);
  // Insets are in label line heights: 4.2 on the left for the numbers and the turned y title, and
  // 1.8 on top for the title. The bottom takes 3 for the numbers and the x title plus 1.2 per
  // legend row; three series make two rows, so 5.4 in all.
  QRectF plot = area.adjusted(4.2 * line, 1.8 * line, -0.5 * line, -(3.0 + legendRows * 1.2) * line);
  const Mapping map{plot, chart.x, chart.y};

  p.setFont(titleFont);
  p.setPen(Qt::black);
  p.drawText(QRectF(area.left(), area.top(), area.width(), 1.6 * line), Qt::AlignLeft | Qt::AlignVCenter,
             chart.title);

  p.setFont(labelFont);
  // Without series the axes carry nothing, so only the frame and the wrapped note are drawn. This
  // restore matches the save at the top.
  if (chart.series.empty()) {
    p.setPen(QPen(QColor(160, 160, 160), 0.8));
    p.drawRect(plot);
    p.setPen(QColor(90, 90, 90));
    p.drawText(plot.adjusted(line, line, -line, -line), Qt::AlignCenter | Qt::TextWordWrap, chart.note);
    p.restore();
    return;
  }

  // Grid and axis numbers.
  const QPen grid(QColor(215, 215, 215), 0.6);
  // Rounding the quotient keeps the last grid line at max when (max − min) / step comes out just
  // under a whole number in floating point.
  const int xSteps = static_cast<int>(std::lround((chart.x.max - chart.x.min) / chart.x.step));
  for (int i = 0; i <= xSteps; ++i) {
    const double v = chart.x.min + i * chart.x.step;
    const double px = map({v, chart.y.min}).x();
    p.setPen(grid);
    p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRectF(px - 3 * line, plot.bottom() + 0.2 * line, 6 * line, line), Qt::AlignHCenter | Qt::AlignTop,
               AxisNumber(v, chart.x.step));
  }
  const int ySteps = static_cast<int>(std::lround((chart.y.max - chart.y.min) / chart.y.step));
  for (int i = 0; i <= ySteps; ++i) {
    const double v = chart.y.min + i * chart.y.step;
    const double py = map({chart.x.min, v}).y();
    p.setPen(grid);
    p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    p.setPen(Qt::black);
    // The y numbers are right-aligned in a three-line box that ends 0.2 line left of the frame.
    p.drawText(QRectF(plot.left() - 3.2 * line, py - 0.5 * line, 3 * line, line), Qt::AlignRight | Qt::AlignVCenter,
               AxisNumber(v, chart.y.step));
  }
  p.setPen(QPen(Qt::black, 0.8));
  p.drawRect(plot);

  // Axis titles: x below the numbers, y turned along the left edge.
  p.drawText(QRectF(plot.left(), plot.bottom() + 1.2 * line, plot.width(), line), Qt::AlignHCenter | Qt::AlignTop,
             chart.x.title);
  p.save();
  // The origin moves to the area's left edge at the plot's vertical middle and turns −90°, so the
  // text runs bottom to top. The box from −h/2 to h/2 then spans the plot's height.
  p.translate(area.left() + 0.1 * line, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop, chart.y.title);
  p.restore();

  // Curves, clipped to the plot.
  p.save();
  // Clipping keeps curve points beyond the axis range, and any marker outside it together with its
  // label, inside the frame.
  p.setClipRect(plot);
  for (const ChartSeries& s : chart.series) {
    // A series needs two points to make a line. A shorter one draws no curve but still gets a
    // legend entry.
    if (s.points.size() < 2) continue;
    QPainterPath path(map(s.points.front()));
    for (std::size_t i = 1; i < s.points.size(); ++i) path.lineTo(map(s.points[i]));
    p.setPen(QPen(s.color, 1.6, s.style, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  for (const ChartMarker& m : chart.markers) {
    p.setPen(QPen(QColor(90, 90, 90), 0.9, Qt::DashDotLine));
    if (m.vertical) {
      const double px = map({m.value, chart.y.min}).x();
      p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
      p.setPen(QColor(70, 70, 70));
      // A vertical marker's label sits just right of its line, at the top of the plot.
      p.drawText(QRectF(px + 0.3 * line, plot.top() + 0.2 * line, plot.width() / 2, line),
                 Qt::AlignLeft | Qt::AlignTop, m.label);
    } else {
      const double py = map({chart.x.min, m.value}).y();
      p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
      p.setPen(QColor(70, 70, 70));
      // A horizontal marker's label is right-aligned in the plot's right half and sits just above
      // its line.
      p.drawText(QRectF(plot.center().x(), py - 1.1 * line, plot.width() / 2 - 0.3 * line, line),
                 Qt::AlignRight | Qt::AlignBottom, m.label);
    }
  }
  p.restore();

  // Legend: two columns of a short line in the series' pen and its label.
  const double legendTop = plot.bottom() + 2.6 * line;
  // Series alternate between the two halves of the area, even indexes left and odd right, with
  // each pair sharing a row. For example, series 3 goes in the right column of the second row.
  const double column = area.width() / 2;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& s = chart.series[i];
    const double x = area.left() + (i % 2) * column + 4.2 * line;
    const double y = legendTop + static_cast<double>(i / 2) * 1.2 * line;
    p.setPen(QPen(s.color, 1.6, s.style, Qt::RoundCap));
    p.drawLine(QPointF(x, y + 0.5 * line), QPointF(x + 2.4 * line, y + 0.5 * line));
    p.setPen(Qt::black);
    // The label box is the column width less 8 lines. This covers the 4.2-line indent, the 3-line
    // gap to the label (which holds the 2.4-line sample) and a small margin.
    p.drawText(QRectF(x + 3 * line, y, column - 8 * line, line), Qt::AlignLeft | Qt::AlignVCenter, s.label);
  }
  p.restore();
}

}  // namespace docs
