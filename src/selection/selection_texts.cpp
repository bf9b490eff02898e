// Humidity and enthalpy texts of the selection results.
#include "selection/selection_texts.h"

#include "core/numbers.h"

namespace vs {

std::string HumidityText(const UnitSettings& units, double xGramPerKg, char sep) {
  if (EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb) return PlainText(RoundScaled(xGramPerKg / 1000, 10000), sep);
  return PlainText(RoundTenth(xGramPerKg), sep);
}

std::string EnthalpyText(const UnitSettings& units, double hKJPerKg, char sep) {
  return PlainText(RoundTenth(EnthalpyToDisplay(units, hKJPerKg)), sep);
}

}  // namespace vs
