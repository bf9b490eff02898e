// The heater bounds of the selection screen's range checks (see heater_bounds.h).
#include "selection/heater_bounds.h"

#include "core/numbers.h"
#include "selection/model_performance.h"

namespace vs {

HeaterBounds ComputeHeaterBounds(const UnitSettings& u, double outdoorShown, bool necessary,
                                 std::string_view realAirVolumeText, char sep, const SelectionState& state) {
  HeaterBounds b;
  const double tOA = TemperatureToInternal(u, outdoorShown);
  const double S = ExhaustSaturationLimit(state);
  constexpr double kLowest = kLowestUnheatedOutdoorC;
  const bool tooCold = tOA < kLowest;
  const bool saturates = S >= kLowest && S >= tOA;  // the exhaust would saturate without pre-heating

  if (necessary && !realAirVolumeText.empty()) {
    const double Q = AirflowToInternal(u, ToNumber(realAirVolumeText, sep));
    if (tooCold) b.preHeaterPowerLow = Fix(HeatingWatts(Q, kLowest - tOA));
    if (saturates) b.preHeaterPowerLow = Fix(HeatingWatts(Q, S - tOA));
    b.preHeaterPowerNeeded = tooCold || saturates;
  }

  // Rise of the pre-heater outlet temperature over the outdoor air (0 where
  // no warming is needed, see heater_bounds.h).
  double g = 0;
  if (tooCold && S < kLowest)
    g = kLowest - tOA;
  else if (saturates)
    g = S - tOA;
  b.preHeaterTempNeeded = (tooCold && S < kLowest) || saturates;
  if (TemperatureUnitOf(u) == TemperatureUnit::Celsius) {
    b.preHeaterTempLow = Fix(10 * (outdoorShown + g)) / 10;
    b.preHeaterTempHigh = 50;
  } else {
    b.preHeaterTempLow = Fix(10 * TemperatureToDisplay(u, tOA + g)) / 10;
    b.preHeaterTempHigh = 122;
  }

  b.afterHeaterTempLow =
      TemperatureUnitOf(u) == TemperatureUnit::Celsius ? state.SupplyAir.t : RoundTenth(TemperatureToDisplay(u, state.SupplyAir.t));
  b.afterHeaterTempHigh = 122;
  return b;
}

}  // namespace vs
