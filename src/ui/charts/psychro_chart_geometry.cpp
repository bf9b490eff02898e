// The chart's geometry: bounds, curves, grid-line ends, process points and
// load markers, all in chart units.
#include "ui/charts/psychro_chart_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/psychrometrics.h"

namespace vs {
namespace {

// Humidity in chart units at display temperature t and relative humidity phi (0..1).
double CurveY(const UnitSettings& units, double t, double phi) {
  return HumidityRatio(TemperatureToInternal(units, t), phi) * 10000;
}

// The point where a curve that is above the plot at a whole t leaves it:
// scanning from one unit left of the plot in tenths of a display unit, the
// first t' above yMax. The scan counts tenths so that it meets every whole t
// exactly.
ChartPoint TopExit(const ChartBounds& b, const UnitSettings& units, double phi, double t) {
  const double firstTenths = b.xMin - 10;  // (xMin/10 - 1) in tenths
  for (double tenths = firstTenths; tenths <= b.xMax; tenths += 1) {
    const double tPrime = tenths / 10;
    if (CurveY(units, tPrime, phi) > b.yMax) return {10 * tPrime, b.yMax};
  }
  return {10 * t, b.yMax};  // the scan reaches t itself, so this is not met
}

}  // namespace

ChartBounds ChartBoundsFor(const UnitSettings& units) {
  ChartBounds b;
  b.xMin = -400;  // -40 is the same in both units
  b.yMin = 0;
  b.yMax = 370;
  b.marginLeft = -50;
  b.marginRight = 100;
  if (TemperatureUnitOf(units) == TemperatureUnit::Fahrenheit) {
    b.xMax = 1220;  // 50 °C = 122 °F
    b.marginTop = 100;
    b.marginBottom = -200;
  } else {
    b.xMax = 500;
    b.marginTop = 50;
    b.marginBottom = -100;
  }
  return b;
}

double SaturationY(const UnitSettings& units, double t) { return CurveY(units, t, 1); }

HumidityCurve RelativeHumidityCurve(const ChartBounds& b, const UnitSettings& units, int percent) {
  HumidityCurve curve;
  curve.percent = percent;
  // From the whole percentage, so the label never reads 79 for 80.
  const double phi = percent / 100.0;
  curve.label = WholeText(100 * phi);
  const int first = static_cast<int>(b.xMin / 10);
  const int last = static_cast<int>(b.xMax / 10);
  for (int t = first; t <= last; ++t) {
    const double y = CurveY(units, t, phi);
    const ChartPoint point = y > b.yMax ? TopExit(b, units, phi, t) : ChartPoint{10.0 * t, y};
    curve.points.push_back(point);
    if (point.y == b.yMax) break;
  }
  return curve;
}

std::optional<double> HumidityLineStart(const ChartBounds& b, const UnitSettings& units, int gramsPerKg) {
  // Counted in fifths of a display unit (twice the chart unit) so that no
  // step drifts.
  for (double twoTenths = b.xMin; twoTenths <= b.xMax; twoTenths += 2) {
    const double t = twoTenths / 10;
    if (SaturationY(units, t) > 10.0 * gramsPerKg) return t;
  }
  return std::nullopt;
}

ProcessPoints ProcessPointsOf(const SelectionState& s) {
  ProcessPoints p;
  p.OA = {10 * s.OutdoorTempDisplay, 10 * s.OutdoorAir.x};
  p.OA2 = {10 * s.PreheatedTempDisplay, 10 * s.PreheatedAir.x};
  p.RA = {10 * s.RoomTempDisplay, 10 * s.RoomAir.x};
  p.EA = {10 * s.ExhaustTempDisplay, 10 * RoundTenth(s.ExhaustAir.x)};
  p.SA = {10 * s.SupplyTempDisplay, 10 * s.SupplyAir.x};
  p.SA2 = {10 * s.ReheatedTempDisplay, 10 * s.ReheatedAir.x};
  return p;
}

ChartPoint EnthalpyCrossing(const ChartPoint& p, const ChartPoint& through) {
  const double offset = p.y - p.x;  // of the line of slope +1
  const double x = ((through.x + through.y) - offset) / 2;
  return {x, x + offset};
}

LoadMarkers LoadMarkersOf(const ProcessPoints& pts, const ChartBounds& bounds) {
  LoadMarkers m;
  // Longer markers in winter, when the outdoor air is the colder.
  m.length = bounds.ScaleWidth() / (pts.OA.x < pts.RA.x ? 5 : 8);
  m.P1 = {pts.RA.x - m.length, pts.RA.y + m.length};
  m.Q = EnthalpyCrossing(m.P1, pts.OA2);
  m.P2 = {pts.SA.x - m.length / 1.5, pts.SA.y + m.length / 1.5};
  m.Q2 = EnthalpyCrossing(m.P2, pts.OA2);
  return m;
}

ChartPoint MarkerTextCorner(const ChartPoint& a, const ChartPoint& b, double fraction, double width,
                            const ChartBounds& bounds) {
  const double right = std::min(a.x, b.x) + fraction * std::fabs(b.x - a.x);
  const double top = std::min(a.y, b.y) + fraction * std::fabs(b.y - a.y);
  return {std::max(right - width, bounds.xMin), top};
}

}  // namespace vs
