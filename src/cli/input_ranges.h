// The ranges the calculation screen keeps its fields in, per display unit;
// ventsizer-cli refuses values outside them. (The selection screen's come
// from its field table.)
#pragma once

#include "cli/option_values.h"
#include "core/units.h"

namespace vs::cli {

// Fields of the selection screen the calculation screen shares.
ValueRange TotalAirRange(const UnitSettings& u);          // m3/h 1-32767, l/s 1-9102, CFM 1-19278
ValueRange TemperatureRange(const UnitSettings& u);       // °C -40-50, °F -40-122
ValueRange HumidityRange();                               // 0-100 %
ValueRange StaticPressureRange(const UnitSettings& u);    // Pa 0-400, mmH2O 0-40, InH2O 0-1.6

// Calculation screen.
ValueRange HoursPerDayRange();      // 0-24
ValueRange DaysPerMonthRange();     // 0-31
ValueRange MonthsPerYearRange();    // 0-12
ValueRange EnergyCostRange();       // 0.01-1000 per kWh
ValueRange CopRange();              // 1.5-5
ValueRange BonusRange();            // 0-99999999 (eight digits)

}  // namespace vs::cli
