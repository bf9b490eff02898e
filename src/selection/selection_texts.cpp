// Humidity and enthalpy texts of the selection results.
#include "selection/selection_texts.h"

#include "core/numbers.h"

namespace vs {

double HumidityShown(const UnitSettings& units, double xGramPerKg) {
  if (EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb) return RoundScaled(xGramPerKg / 1000, 10000);
  return RoundTenth(xGramPerKg);
}

double EnthalpyShown(const UnitSettings& units, double hKJPerKg) {
  return RoundTenth(EnthalpyToDisplay(units, hKJPerKg));
}

std::string HumidityText(const UnitSettings& units, double xGramPerKg, char sep) {
  return PlainText(HumidityShown(units, xGramPerKg), sep);
}

std::string EnthalpyText(const UnitSettings& units, double hKJPerKg, char sep) {
  return PlainText(EnthalpyShown(units, hKJPerKg), sep);
}

}  // namespace vs
