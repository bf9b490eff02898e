// The heater bounds of the selection screen's range checks (see heater_bounds.h).
#include "selection/heater_bounds.h"

#include "core/numbers.h"
#include "selection/model_performance.h"

namespace vs {
namespace {

constexpr double kLowest = kLowestUnheatedOutdoorC;

// The outdoor air must be warmed: it is colder than the exchanger takes, or
// the exhaust air would saturate below the limit.
bool TooCold(double tOA) { return tOA < kLowest; }
bool Saturates(double tOA, double limit) { return limit >= kLowest && limit >= tOA; }

}  // namespace

bool PreHeaterPowerReadsSaturationLimit(bool necessary, std::string_view realAirVolumeText) {
  return necessary && !realAirVolumeText.empty();
}

HeaterRange PreHeaterPowerRange(const UnitSettings& u, double outdoorShown, bool necessary,
                                std::string_view realAirVolumeText, char sep, double S) {
  HeaterRange r{0, kMaxHeaterPower, false};
  if (!PreHeaterPowerReadsSaturationLimit(necessary, realAirVolumeText)) return r;
  const double tOA = TemperatureToInternal(u, outdoorShown);
  const double Q = AirflowToInternal(u, ToNumber(realAirVolumeText, sep));
  if (TooCold(tOA)) r.low = Fix(HeatingWatts(Q, kLowest - tOA));
  if (Saturates(tOA, S)) r.low = Fix(HeatingWatts(Q, S - tOA));
  r.needed = TooCold(tOA) || Saturates(tOA, S);
  return r;
}

HeaterRange PreHeaterTempRange(const UnitSettings& u, double outdoorShown, double S) {
  const double tOA = TemperatureToInternal(u, outdoorShown);
  double g = 0;  // the rise over the outdoor air
  if (TooCold(tOA) && S < kLowest)
    g = kLowest - tOA;
  else if (Saturates(tOA, S))
    g = S - tOA;
  HeaterRange r;
  r.needed = (TooCold(tOA) && S < kLowest) || Saturates(tOA, S);
  if (TemperatureUnitOf(u) == TemperatureUnit::Celsius) {
    r.low = Fix(10 * (outdoorShown + g)) / 10;
    r.high = 50;
  } else {
    r.low = Fix(10 * TemperatureToDisplay(u, tOA + g)) / 10;
    r.high = 122;
  }
  return r;
}

HeaterRange AfterHeaterTempRange(const UnitSettings& u, const SelectionState& state) {
  const double supply = TemperatureUnitOf(u) == TemperatureUnit::Celsius
                            ? state.SupplyAir.t
                            : RoundTenth(TemperatureToDisplay(u, state.SupplyAir.t));
  return {supply, 122, false};
}

}  // namespace vs
