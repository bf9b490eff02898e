// The ranges of the screens' fields per display unit (see input_ranges.h).
#include "cli/input_ranges.h"

namespace vs::cli {

ValueRange TotalAirRange(const UnitSettings& u) {
  static const double high[3] = {32767, 9102, 19278};
  return {1, high[u.Airflow == 1 || u.Airflow == 2 ? u.Airflow : 0], AirflowUnitText(u), true};
}

ValueRange TemperatureRange(const UnitSettings& u) {
  return {-40, u.Temperature == 1 ? 122.0 : 50.0, TemperatureUnitText(u), false};
}

ValueRange HumidityRange() { return {0, 100, "%", false}; }

ValueRange StaticPressureRange(const UnitSettings& u) {
  // Pa and mmH2O are typed as digits; InH2O comes in hundredths from the spin.
  if (u.Pressure == 1) return {0, 40, PressureUnitText(u), true};
  if (u.Pressure == 2) return {0, 1.6, PressureUnitText(u), false};
  return {0, 400, PressureUnitText(u), true};
}

ValueRange HoursPerDayRange() { return {0, 24, "h", true}; }
ValueRange DaysPerMonthRange() { return {0, 31, "days", true}; }
ValueRange MonthsPerYearRange() { return {0, 12, "months", true}; }
ValueRange EnergyCostRange() { return {0.01, 1000, "per kWh", false}; }
ValueRange CopRange() { return {1.5, 5, "", false}; }
ValueRange BonusRange() { return {0, 99999999, "", true}; }

}  // namespace vs::cli
