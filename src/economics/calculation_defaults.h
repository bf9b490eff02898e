// The values NewCalculation puts on the calculation screen when no defaults
// were saved, in the display units in force. Used by the calculation screen
// and by ventsizer-cli's calc command.
#pragma once

#include <cstdint>

#include "core/units.h"
#include "economics/calculation.h"

namespace vs {

struct CalculationDefaults {
  double StaticPressure = 100;  // display pressure unit
  SeasonFields Heating;         // temperatures in the display unit
  SeasonFields Cooling;
};

// The defaults set in the first units (20 / 26 °C indoors, -5 / 35 °C
// outdoors, 100 Pa) and converted to `units` as the unit switch converts the
// calculation screen's fields: temperatures rounded (halves to even) to a
// tenth, the pressure by the pressure conversion (10.2 mmH2O, 0.4 InH2O).
CalculationDefaults NewCalculationDefaults(const UnitSettings& units);

// The "Units" field of New: the selection's unit count kept within 1 to 100.
std::int16_t NewCalculationUnitCount(std::int16_t selectionUnitCount);

}  // namespace vs
