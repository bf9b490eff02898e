// Where the psychrometric chart puts things, in chart units (x: display
// temperature × 10, y: g/kg × 10): its bounds, the relative-humidity curves,
// the grid lines' ends, the process points and the load markers. Pure
// functions, so the paint routine and its tests share one geometry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/units.h"
#include "selection/selection_state.h"

namespace vs {

struct ChartBounds {
  double xMin = 0;  // left edge of the plot
  double xMax = 0;  // right edge, the humidity axis
  double yMin = 0;  // the temperature axis
  double yMax = 0;  // top of the plot
  double marginLeft = 0;
  double marginRight = 0;
  double marginTop = 0;
  double marginBottom = 0;

  // The visible picture, corner to corner.
  double Left() const { return xMin + marginLeft; }
  double Right() const { return xMax + marginRight; }
  double Top() const { return yMax + marginTop; }
  double Bottom() const { return yMin + marginBottom; }
  double ScaleWidth() const { return Right() - Left(); }
};

// The bounds for the temperature unit in force: the plot runs from -40 °C to
// 50 °C and from 0 to 37 g/kg whatever the unit.
ChartBounds ChartBoundsFor(const UnitSettings& units);

struct ChartPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Saturation humidity at display temperature t, in chart units (uncapped).
double SaturationY(const UnitSettings& units, double t);

// One relative-humidity curve of `percent` % (10 ... 100): its first point
// (drawn as a dot), then the end of each straight piece. The last point is
// where the curve leaves the plot (through the top at y = yMax, or at xMax)
// and carries the percentage.
struct HumidityCurve {
  int percent = 0;
  std::vector<ChartPoint> points;
  std::string label;  // "10" ... "100"
};
HumidityCurve RelativeHumidityCurve(const ChartBounds& bounds, const UnitSettings& units, int percent);

// The display temperature at which the horizontal grid line of `gramsPerKg`
// starts: the first t from xMin/10 in steps of 0.2 whose saturation humidity
// exceeds it; nullopt when none up to xMax/10 does.
std::optional<double> HumidityLineStart(const ChartBounds& bounds, const UnitSettings& units, int gramsPerKg);

// The six air states of the selection as plotted.
struct ProcessPoints {
  ChartPoint OA;   // outdoor air
  ChartPoint OA2;  // after the pre-heater
  ChartPoint RA;   // room air
  ChartPoint EA;   // exhaust air, humidity tenth-rounded as the screen shows it
  ChartPoint SA;   // supply air leaving the exchanger
  ChartPoint SA2;  // after the after-heater
};
ProcessPoints ProcessPointsOf(const SelectionState& state);

// The two load markers: dimension lines of slope +1 between lines of slope
// -1 (lines of equal enthalpy) through the room and supply air on one side
// and the pre-heated outdoor air on the other.
struct LoadMarkers {
  double length = 0;  // B: the picture's scale width / 5 or / 8
  ChartPoint P1;      // from the room air
  ChartPoint Q;       // P1's dimension line meets the outdoor air's enthalpy line
  ChartPoint P2;      // from the supply air
  ChartPoint Q2;
};
LoadMarkers LoadMarkersOf(const ProcessPoints& points, const ChartBounds& bounds);

// Where the line of slope +1 through `p` crosses the line of slope -1
// through `through`.
ChartPoint EnthalpyCrossing(const ChartPoint& p, const ChartPoint& through);

// The upper-left corner of a marker text `width` wide whose right edge and
// upper edge lie `fraction` of the way from the lower-left to the upper-right
// of the marker between `a` and `b`, but that never starts left of xMin.
ChartPoint MarkerTextCorner(const ChartPoint& a, const ChartPoint& b, double fraction, double width,
                            const ChartBounds& bounds);

}  // namespace vs
