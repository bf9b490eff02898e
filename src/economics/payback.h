// The pay-back year and the money axis of the pay-back graph, from the
// prices and annual costs of the last calculation. Used by the pay-back
// window and the calculation report.
#pragma once

#include <optional>

#include "economics/calculation_state.h"

namespace vs {

// Sets PayBackYear to the first year (1..30) at whose end the Aerivo units
// have cost less in total than conventional ventilators, or kCannotPayBack.
// Leaves it alone when any of the three annual costs is zero.
void FindPayBackYear(CalculationState& state);

// The top of the pay-back graph's money axis in thousands of currency units,
// for PayBackYear Y of at most 30: a round value above the larger total one
// year after pay-back (12,345 -> 15; 15,000 -> 20; 97,000 -> 100), at most
// 1e9. Totals whose magnitude is below 10 get 0.01 (ten units); a negative
// total takes the top of its magnitude. A larger total of exactly 0 means the
// units cannot pay back: PayBackYear becomes kCannotPayBack and the result is
// nullopt.
std::optional<double> PayBackAxisTop(CalculationState& state);

}  // namespace vs
