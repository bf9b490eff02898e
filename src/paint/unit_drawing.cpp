// The unit's drawing (see unit_drawing.h). The drawing is made in a box of
// 360 × 200 units and scaled into its area, so the markers the form places
// over it find their points at any size.
#include "paint/unit_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
namespace vs {
namespace {

constexpr double kWidth = 360;
constexpr double kHeight = 200;

// The streams: fresh air (outdoor in, supply out) blue, room and exhaust air
// warm.
const QColor kFresh(36, 108, 196);
const QColor kStale(214, 108, 36);
const QColor kOutline(52, 62, 80);
const QColor kHeater(196, 44, 44);

// The drawing's box inside `area`, centred, at a uniform scale.
QTransform Mapping(const QRectF& area) {
  const double s = std::min(area.width() / kWidth, area.height() / kHeight);
  const double dx = area.left() + (area.width() - kWidth * s) / 2;
  const double dy = area.top() + (area.height() - kHeight * s) / 2;
  return QTransform(s, 0, 0, s, dx, dy);
}

// Casing and core.
const QRectF kCasing(92, 30, 176, 140);
const QPointF kCore(180, 100);
constexpr double kCoreHalf = 40;  // half of the diamond's diagonal

// The middles of the core's four faces.
QPointF Face(double dx, double dy) { return kCore + QPointF(dx * kCoreHalf / 2, dy * kCoreHalf / 2); }

// Duct heights of the upper and lower streams.
constexpr double kUpper = 56;
constexpr double kLower = 144;

void Arrow(QPainter& p, QPointF tip, double direction, const QColor& colour) {
  // An arrow head of 11 units pointing along `direction` (+1 right, −1 left).
  const QPolygonF head{tip, tip + QPointF(-11 * direction, -6.5), tip + QPointF(-11 * direction, 6.5)};
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

void Stream(QPainter& p, const std::array<QPointF, 3>& path, const QColor& colour) {
  QPainterPath line(path[0]);
  line.lineTo(path[1]);
  line.lineTo(path[2]);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(line);
}

void Core(QPainter& p) {
  const QPolygonF diamond{kCore + QPointF(0, -kCoreHalf), kCore + QPointF(kCoreHalf, 0),
                          kCore + QPointF(0, kCoreHalf), kCore + QPointF(-kCoreHalf, 0)};
  QLinearGradient fill(kCore + QPointF(-kCoreHalf, -kCoreHalf), kCore + QPointF(kCoreHalf, kCoreHalf));
  fill.setColorAt(0, QColor(222, 234, 248));
  fill.setColorAt(1, QColor(250, 232, 218));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPolygon(diamond);
  // The plates: the two flows cross in alternate channels. Each plate runs
  // from one edge of the diamond to the opposite one, worked out rather than
  // clipped, since an SVG or PDF copy of the drawing keeps no clipping.
  p.setPen(QPen(QColor(150, 164, 184), 0.8));
  const double h = kCoreHalf;
  for (double t = -2 * h; t <= 2 * h; t += 8) {
    if (std::abs(t) >= h) continue;
    p.drawLine(kCore + QPointF((t - h) / 2, (-h - t) / 2), kCore + QPointF((t + h) / 2, (h - t) / 2));
    p.drawLine(kCore + QPointF((t - h) / 2, (t + h) / 2), kCore + QPointF((t + h) / 2, (t - h) / 2));
  }
  p.setPen(QPen(kOutline, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(diamond);
}

void Fan(QPainter& p, QPointF centre, const QColor& colour) {
  const double r = 11;
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(centre, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int blade = 0; blade < 3; ++blade) {
    p.save();
    p.translate(centre);
    p.rotate(blade * 120.0 + 15);
    QPainterPath b;
    b.moveTo(0, 0);
    b.cubicTo(3, -4, 8, -5, 9, -1);
    b.cubicTo(6, 0, 3, 1, 0, 0);
    p.drawPath(b);
    p.restore();
  }
  p.setBrush(kOutline);
  p.drawEllipse(centre, 1.8, 1.8);
}

void Heater(QPainter& p, QPointF centre) {
  const QRectF box(centre.x() - 11, centre.y() - 13, 22, 26);
  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(QColor(255, 246, 240));
  p.drawRoundedRect(box, 2, 2);
  // The heating coil across the duct.
  QPainterPath coil(QPointF(box.left() + 4, box.top() + 4));
  bool right = true;
  for (double y = box.top() + 4; y < box.bottom() - 4; y += 4) {
    coil.lineTo(right ? box.right() - 4 : box.left() + 4, y + 4);
    right = !right;
  }
  p.setPen(QPen(kHeater, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(coil);
}

// The marker points in the drawing's box, by marker index.
const std::array<QPointF, 7> kMarkers = {{
    {14, kUpper - 17},   // 0: outdoor air, both drawings
    {76, kUpper - 17},   // 1: after the pre-heater
    {346, kUpper - 17},  // 2: room air (with heaters)
    {282, kLower + 17},  // 3: supply air after the core (with heaters)
    {346, kLower + 17},  // 4: after the after-heater
    {346, kUpper - 17},  // 5: room air (without heaters)
    {346, kLower + 17},  // 6: supply air (without heaters)
}};
constexpr std::array<int, 7> kMarkerNumbers = {1, 2, 3, 4, 5, 3, 4};

}  // namespace

QPointF UnitMarkerCentre(const QRectF& area, int marker) {
  if (marker < 0 || marker >= static_cast<int>(kMarkers.size())) return area.center();
  return Mapping(area).map(kMarkers[static_cast<std::size_t>(marker)]);
}

int UnitMarkerNumber(int marker) {
  if (marker < 0 || marker >= static_cast<int>(kMarkerNumbers.size())) return 0;
  return kMarkerNumbers[static_cast<std::size_t>(marker)];
}

void PaintUnitDrawing(QPainter& p, const QRectF& area, bool heaters) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(Mapping(area), true);

  // Casing.
  p.setPen(QPen(kOutline, 1.8));
  p.setBrush(QColor(238, 241, 246));
  p.drawRoundedRect(kCasing, 6, 6);

  // Outdoor air in at the upper left, through the core, out as supply air
  // at the lower right; room air in at the upper right, out as exhaust air
  // at the lower left.
  Stream(p, {QPointF(0, kUpper), QPointF(138, kUpper), Face(-1, -1)}, kFresh);
  Stream(p, {Face(1, 1), QPointF(222, kLower), QPointF(352, kLower)}, kFresh);
  Stream(p, {QPointF(360, kUpper), QPointF(222, kUpper), Face(1, -1)}, kStale);
  Stream(p, {Face(-1, 1), QPointF(138, kLower), QPointF(8, kLower)}, kStale);
  Arrow(p, QPointF(24, kUpper), 1, kFresh);
  Arrow(p, QPointF(360, kLower), 1, kFresh);
  Arrow(p, QPointF(330, kUpper), -1, kStale);
  Arrow(p, QPointF(0, kLower), -1, kStale);

  Core(p);
  Fan(p, QPointF(246, kLower), kFresh);
  Fan(p, QPointF(114, kLower), kStale);
  if (heaters) {
    Heater(p, QPointF(48, kUpper));   // pre-heater, before the core
    Heater(p, QPointF(314, kLower));  // after-heater, on the supply side
  }
  p.restore();
}

}  // namespace vs
