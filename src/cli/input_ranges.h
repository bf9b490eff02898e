// The ranges the selection screen keeps its fields in, per display unit;
// ventsizer-cli refuses values outside them.
#pragma once

#include "cli/option_values.h"
#include "core/units.h"

namespace vs::cli {

ValueRange AirflowPerPersonRange(const UnitSettings& u);  // m3/h 1-500, l/s 1-139, CFM 1-294
ValueRange PersonsRange();                                // 1-32767
ValueRange TotalAirRange(const UnitSettings& u);          // m3/h 1-32767, l/s 1-9102, CFM 1-19278
ValueRange TemperatureRange(const UnitSettings& u);       // °C -40-50, °F -40-122
ValueRange HumidityRange();                               // 0-100 %
ValueRange StaticPressureRange(const UnitSettings& u);    // Pa 0-400, mmH2O 0-40, InH2O 0-1.6
ValueRange HeaterPowerRange();                            // 0-32767 W
ValueRange AfterHeaterTempRange(const UnitSettings& u);   // up to 122 in either unit

}  // namespace vs::cli
