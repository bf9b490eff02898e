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

// The most a heater power field holds, W.
inline constexpr double kMaxHeaterPower = 32767;

// Temperatures in the display unit, powers in W. The pre-heater's lower
// bounds are "needed" when they come from the cold outdoor air or the
// saturation limit; otherwise the power's is 0 W and the outlet
// temperature's the outdoor temperature. The power's lower bound can exceed
// its upper one (a large air volume at -40 °C): no power the field holds
// then keeps the exhaust air unsaturated.
struct HeaterBounds {
  double preHeaterPowerLow = 0, preHeaterPowerHigh = kMaxHeaterPower;
  bool preHeaterPowerNeeded = false;
  double preHeaterTempLow = 0, preHeaterTempHigh = 50;
  bool preHeaterTempNeeded = false;
  double afterHeaterTempLow = 0, afterHeaterTempHigh = 122;
};

// `outdoorTempShown` is the outdoor temperature field's value (display unit,
// already rounded to a tenth); `realAirVolumeText` the Aerivo real air volume
// the screen shows (display airflow unit, the user's number format with
// decimal separator `sep`). The pre-heater's power bound rises above 0 only
// while the inlet heater is "Necessary" and that text is not empty. `state`
// holds the air states and efficiencies of the last computation.
//
// The outlet temperature's lower bound is the outdoor temperature raised by
// the rise that the power mode's bound stands for. Where the outdoor air
// needs no warming (above -9.9 °C without a saturation limit, or above a
// limit) the rise is 0, as the power mode's 0 W says: a bound 9.9 K below the
// outdoor air, or one above it, would ask the heater to cool or to warm for
// nothing.
HeaterBounds ComputeHeaterBounds(const UnitSettings& units, double outdoorTempShown, bool inletHeaterNecessary,
                                 std::string_view realAirVolumeText, char sep, const SelectionState& state);

}  // namespace vs
