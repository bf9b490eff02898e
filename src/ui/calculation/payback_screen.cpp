// The pay-back window's model (see payback_screen.h).
#include "ui/calculation/payback_screen.h"

#include "core/numbers.h"
#include "economics/payback.h"

namespace vs {

// Built once, on the first call, by the lambda below. All three maxLength and range entries are
// equal, so the field accepts the same 8 digits from 0 to 99999999 whichever entry is read.
const FieldDef& PayBackScreen::BonusField() {
  static const FieldDef field = [] {
    FieldDef f;
    f.textName = "Text1";
    f.role = "bonus";
    f.quantity = Quantity::Count;
    f.keys = KeyClass::Digits;
    f.maxLength = {8, 8, 8};
    f.range = {Bounds{0, 99999999}, Bounds{0, 99999999}, Bounds{0, 99999999}};
    return f;
  }();
  return field;
}

bool PayBackScreen::ShowsSensibleLine(const PriceTable& prices) {
  return !prices.empty() && prices[0].ShowSensible == 1;
}

// Equal text is left alone and reported as no change, which is how Show reports a real replacement
// only.
bool PayBackScreen::SetBonusText(std::string text) {
  if (text == bonusText_) return false;
  bonusText_ = std::move(text);
  return true;
}

// Blank or whitespace-only text counts as zero; any other text is parsed with the given separator
// and saturated into Money.
Money PayBackScreen::BonusAmount(char sep) const {
  if (Trim(bonusText_).empty()) return Money();
  return Money::FromDoubleSaturated(ToNumber(bonusText_, sep));
}

bool PayBackScreen::Show(CalculationState& st, const PriceTable& prices, const CurrencyFormat& currency, char sep) {
  symbol_ = prices.empty() ? std::string() : prices[0].CurrencySymbol;
  bool bonusReplaced = false;

  // FindPayBackYear sets st.PayBackYear. When no axis top results, graph_ keeps its last drawing,
  // but texts_ below are still rebuilt.
  FindPayBackYear(st);
  std::optional<double> top;
  if (st.PayBackYear < kCannotPayBack) top = PayBackAxisTop(st);  // may decide that the units cannot pay back
  cannotPayBack_ = !top;
  if (top) {
    Money bonus;
    if (bonusChecked_) {
      bonus = BonusAmount(sep);
      // The bonus never exceeds the price, so the first red point is never below 0.
      if (st.PriceAerivo - bonus < Money()) {
        // With a price of 1000 and a checked bonus of 1500, the text becomes "1000" and the graph
        // uses 1000. Show returns true only if the text actually differed.
        bonusReplaced = SetBonusText(PlainText(st.PriceAerivo.ToDouble(), sep));
        bonus = st.PriceAerivo;
      }
    }
    graph_.drawn = true;
    // Paying back in year 4 gives an x axis running to year 5.
    graph_.years = st.PayBackYear + 1;
    graph_.top = *top;
    graph_.lines = PayBackLines(st, bonus);
    graph_.showSensible = ShowsSensibleLine(prices);
  }
  texts_ = MakePayBackTexts(st, currency, sep);
  return bonusReplaced;
}

}  // namespace vs
