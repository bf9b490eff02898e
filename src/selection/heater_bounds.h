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

// The range one heater field is held in. A pre-heater's lower bound is
// "needed" when it comes from the cold outdoor air or the saturation limit;
// otherwise the power's is 0 W and the outlet temperature's the outdoor
// temperature. The power's lower bound can exceed its upper one (a large air
// volume at -40 °C): no power the field holds then keeps the exhaust air
// unsaturated.
struct HeaterRange {
  double low = 0;
  double high = 0;
  bool needed = false;
};

// `outdoorTempShown` is the outdoor temperature field's value (display unit,
// already rounded to a tenth); `saturationLimit` the ExhaustSaturationLimit
// of the last computation (°C).

// The pre-heater power, W. Its lower bound rises above 0 only while the
// inlet heater is "Necessary" and `realAirVolumeText`, the Aerivo real air
// volume the screen shows (display airflow unit, decimal separator `sep`),
// is not empty; only then is the saturation limit read.
bool PreHeaterPowerReadsSaturationLimit(bool inletHeaterNecessary, std::string_view realAirVolumeText);
HeaterRange PreHeaterPowerRange(const UnitSettings& units, double outdoorTempShown, bool inletHeaterNecessary,
                                std::string_view realAirVolumeText, char sep, double saturationLimit);

// The pre-heater outlet temperature, display unit: the outdoor temperature
// raised by the rise the power mode's bound stands for, up to 50 °C or
// 122 °F. Where the outdoor air needs no warming (above -9.9 °C without a
// saturation limit, or above a limit) the rise is 0, as the power mode's 0 W
// says: a bound 9.9 K below the outdoor air, or one above it, would ask the
// heater to cool or to warm for nothing.
HeaterRange PreHeaterTempRange(const UnitSettings& units, double outdoorTempShown, double saturationLimit);

// The after-heater outlet temperature, display unit: from the supply air of
// the last computation up to 122 in either unit.
HeaterRange AfterHeaterTempRange(const UnitSettings& units, const SelectionState& state);

}  // namespace vs
