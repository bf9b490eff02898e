// The pay-back window (Form9) as a model: its texts, the bonus field and
// check box, the "Can Not PayBack" message and the points of the pay-back
// graph. The calculation screen fills it in every recalculation (also while
// the window is hidden, so the report always finds it current); the window
// and the report only show what it holds.
#pragma once

#include <cstdint>
#include <string>

#include "economics/calculation_state.h"
#include "economics/money_text.h"
#include "economics/payback_texts.h"
#include "economics/price_list.h"
#include "ui/screen/screen_field.h"

namespace vs {

// What the pay-back graph shows. It is redrawn only when the units pay back
// within the graph's years; otherwise the last drawing stays under the message.
struct PayBackGraph {
  bool drawn = false;      // false until the first drawing
  std::int32_t years = 0;  // the last year on the x axis: PayBackYear + 1
  double top = 0;          // the money axis' top, thousands of currency units
  PayBackLine lines;       // totals at the end of years 0 to `years`
  bool showSensible = false;  // the green line is drawn (the legend always names it)
};

class PayBackScreen {
 public:
  // The bonus text box "Text1": digits only, at most 8.
  static const FieldDef& BonusField();
  // Whether a graph drawn with this price list shows the green line.
  static bool ShowsSensibleLine(const PriceTable& prices);

  // ShowPayBack on the last calculation: the texts, the pay-back search and
  // the axis decision, and the graph's points with the bonus while its box is
  // checked. A bonus above the Aerivo price is replaced by the price in the
  // bonus text. Returns true when that replaced the bonus text.
  bool Show(CalculationState& state, const PriceTable& prices, const CurrencyFormat& currency, char decimalSeparator);

  const PayBackTexts& Texts() const { return texts_; }
  bool CannotPayBackShown() const { return cannotPayBack_; }  // Label9(3) visible
  const PayBackGraph& Graph() const { return graph_; }

  // "(" + symbol + ")" of Label2(2), Label2(10) and Label10; the bare symbol
  // of Label7(0). From entry 0 of the price list at the last Show.
  const std::string& CurrencySymbol() const { return symbol_; }
  std::string CurrencyCaption() const { return "(" + symbol_ + ")"; }

  const std::string& BonusText() const { return bonusText_; }
  // Returns whether the text changed.
  bool SetBonusText(std::string text);
  bool BonusChecked() const { return bonusChecked_; }
  void SetBonusChecked(bool checked) { bonusChecked_ = checked; }

  // The Money value of the bonus text (0 when it is empty).
  Money BonusAmount(char decimalSeparator) const;

 private:
  PayBackTexts texts_;
  bool cannotPayBack_ = false;
  PayBackGraph graph_;
  std::string symbol_;
  std::string bonusText_ = "0";
  bool bonusChecked_ = false;
};

}  // namespace vs
