// Painting the chart vocabulary with QPainter in device pixels.
#include "paint/qt_chart_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace vs {
namespace {

QColor ToQColor(ChartColour c) { return QColor(c.red, c.green, c.blue); }

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtChartCanvas::QtChartCanvas(QPainter& painter, const QString& family, QColor background)
    : painter_(painter), background_(background), font_(family) {
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  font_.setPointSizeF(8);
  // Set outright, so that a painter on a widget does not fill them in from
  // the widget's own font (a bold window would draw bold texts wider than
  // TextWidth measures them).
  font_.setWeight(QFont::Normal);
  font_.setStyle(QFont::StyleNormal);
  font_.setUnderline(false);
  font_.setStretch(QFont::Unstretched);
  font_.setLetterSpacing(QFont::PercentageSpacing, 100);
  font_.setWordSpacing(0);
  font_.setCapitalization(QFont::MixedCase);
  transform_.width = Device().width();
  transform_.height = Device().height();
}

QPaintDevice& QtChartCanvas::Device() const { return *painter_.device(); }

void QtChartCanvas::Clear() {
  painter_.fillRect(QRectF(0, 0, transform_.width, transform_.height), background_);
}

void QtChartCanvas::SetScale(double left, double top, double right, double bottom) {
  transform_.left = left;
  transform_.top = top;
  transform_.right = right;
  transform_.bottom = bottom;
}

void QtChartCanvas::SetColour(ChartColour colour) { colour_ = ToQColor(colour); }

// The point size becomes pixels through the device's logical resolution, so
// an 8-point text is as tall on a large window as on a small one.
void QtChartCanvas::SetFontSize(double points) { font_.setPointSizeF(points); }

void QtChartCanvas::SetPenWidth(int pixels) { penWidth_ = pixels; }

void QtChartCanvas::Line(double x1, double y1, double x2, double y2) {
  QPen pen(colour_);
  pen.setWidth(penWidth_);
  pen.setCapStyle(Qt::RoundCap);
  painter_.setPen(pen);
  painter_.drawLine(QPointF(transform_.DeviceX(x1), transform_.DeviceY(y1)),
                    QPointF(transform_.DeviceX(x2), transform_.DeviceY(y2)));
}

void QtChartCanvas::FillBox(double x1, double y1, double x2, double y2, ChartColour fill) {
  const QRectF box(QPointF(transform_.DeviceX(x1), transform_.DeviceY(y1)),
                   QPointF(transform_.DeviceX(x2), transform_.DeviceY(y2)));
  painter_.fillRect(box.normalized(), ToQColor(fill));
}

void QtChartCanvas::FilledCircle(double x, double y, double pixels) {
  const QPointF centre(transform_.DeviceX(x), transform_.DeviceY(y));
  if (pixels <= 1) {
    // One whole pixel, as a point set on the screen; a circle that small
    // would fade to a blur.
    painter_.fillRect(QRectF(centre.x() - 0.5, centre.y() - 0.5, 1, 1), colour_);
    return;
  }
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(colour_);
  painter_.drawEllipse(centre, pixels / 2, pixels / 2);
  painter_.setBrush(Qt::NoBrush);
}

void QtChartCanvas::Text(double x, double y, std::string_view text) {
  const QFontMetricsF metrics(font_, &Device());
  painter_.setFont(font_);
  painter_.setPen(colour_);
  painter_.drawText(QPointF(transform_.DeviceX(x), transform_.DeviceY(y) + metrics.ascent()), ToQString(text));
}

double QtChartCanvas::TextWidth(std::string_view text) const {
  return QFontMetricsF(font_, &Device()).horizontalAdvance(ToQString(text)) * transform_.UnitsPerPixelX();
}

double QtChartCanvas::TextHeight(std::string_view) const {
  return QFontMetricsF(font_, &Device()).height() * transform_.UnitsPerPixelY();
}

}  // namespace vs
