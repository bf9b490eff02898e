// The chart window's read-out panel: the air state under the mouse pointer
// (six values) and the unit texts beside them.
#pragma once

#include <array>
#include <string>

#include "core/units.h"

namespace vs {

// Label1(0) to Label1(5): dry bulb, wet bulb, dew point, relative humidity,
// absolute humidity and enthalpy in the display units, tenth-rounded, with
// `sep` as decimal separator. All six are empty when (x, y), in chart units,
// lies outside the plot or above the saturation curve.
using ChartReadoutValues = std::array<std::string, 6>;
ChartReadoutValues ShowChartReadout(double x, double y, const UnitSettings& units, char sep);

// Label3(0) to Label3(5) as the window sets them when it loads: the
// temperature unit three times, "%", then the humidity and enthalpy units.
std::array<std::string, 6> ChartReadoutUnitTexts(const UnitSettings& units);

}  // namespace vs
