// The humidity and enthalpy texts of the selection results, in the display
// units in force. Used by the selection computation and its report.
#pragma once

#include <string>

#include "core/units.h"

namespace vs {

// g/kg to a tenth, or lb/lb to four decimals while the enthalpy unit is Btu/lb.
std::string HumidityText(const UnitSettings& units, double xGramPerKg, char sep);
// The number those texts show, for a report's cell.
double HumidityShown(const UnitSettings& units, double xGramPerKg);
double EnthalpyShown(const UnitSettings& units, double hKJPerKg);
// The display enthalpy unit, to a tenth.
std::string EnthalpyText(const UnitSettings& units, double hKJPerKg, char sep);

}  // namespace vs
