// The bounds the selection screen's range checks hold the heater fields in,
// for the results of the last computation: the pre-heater must warm air colder
// than the exchanger takes, and enough to keep the exhaust air unsaturated.
// Used by the selection screen and ventsizer-cli.
#pragma once

#include <string_view>

#include "core/units.h"
#include "selection/selection_state.h"

namespace vs {

// Outdoor air down to this temperature passes the exchanger without
// pre-heating; colder air is pre-heated to it. A saturation limit (see
// ExhaustSaturationLimit) below it means there is none.
inline constexpr double kLowestUnheatedOutdoorC = -9.9;

// Temperatures in the display unit, powers in W.
struct HeaterBounds {
  double preHeaterPowerLow = 0, preHeaterPowerHigh = 32767;
  double preHeaterTempLow = 0, preHeaterTempHigh = 50;
  double afterHeaterTempLow = 0, afterHeaterTempHigh = 122;
};

// `outdoorTempShown` is the outdoor temperature field's value (display unit,
// already rounded to a tenth); `realAirVolumeText` the Aerivo real air volume
// the screen shows (display airflow unit, the user's number format with
// decimal separator `sep`). The pre-heater's power bound rises above 0 only
// while the inlet heater is "Necessary" and that text is not empty. `state`
// holds the air states and efficiencies of the last computation.
HeaterBounds ComputeHeaterBounds(const UnitSettings& units, double outdoorTempShown, bool inletHeaterNecessary,
                                 std::string_view realAirVolumeText, char sep, const SelectionState& state);

}  // namespace vs
