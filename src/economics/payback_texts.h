// The pay-back window's texts and the points of its graph, from the last
// calculation and pay-back search. Used by the pay-back window, the
// calculation report and ventsizer-cli.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economics/calculation_state.h"
#include "economics/money_text.h"

namespace vs {

// Heating, cooling and (where a row has three) total; then the Aerivo units,
// the sensible heat exchangers and the conventional ventilators. Numbers are
// plain texts with decimal separator `sep`, amounts MoneyText in `format`.
struct PayBackTexts {
  std::array<std::string, 3> recoveredLoad, operatingHours;
  std::array<std::string, 3> moneySaved;  // empty for a season whose COP is 0
  std::array<std::string, 3> prices, annualCosts;  // Aerivo, sensible, conventional
  std::string message;  // "Can Not PayBack" or empty
};
// For the state after FindPayBackYear and PayBackAxisTop.
PayBackTexts MakePayBackTexts(const CalculationState& state, const CurrencyFormat& format, char sep);

// Totals spent by the end of each year 0 to PayBackYear + 1 (price plus the
// years' energy costs), as the pay-back graph plots them; the bonus lowers
// only the Aerivo line, and only while its box is checked. Empty while the
// units cannot pay back (PayBackYear above 30): the graph is not drawn then.
struct PayBackLine {
  std::vector<Money> aerivo, sensible, conventional;
};
PayBackLine PayBackLines(const CalculationState& state, bool bonusChecked);
// The same with the bonus given: the pay-back window takes it from its bonus
// text rather than from the state.
PayBackLine PayBackLines(const CalculationState& state, Money bonus);

}  // namespace vs
