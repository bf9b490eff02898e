// Money amounts as texts in the user's regional currency format. The desktop
// layer fills CurrencyFormat from the system locale; the pay-back window, its
// graph labels and the calculation report show MoneyText.
#pragma once

#include <string>

#include "economics/money.h"

namespace vs {

// Where the minus sign of a negative amount goes, or parentheses instead.
enum class NegativeForm {
  MinusFirst,        // -$1,234.00   -1.234,00 €
  MinusBeforeNumber, // $-1,234.00   -1.234,00 € (same as MinusFirst when the symbol follows)
  MinusAfterNumber,  // $1,234.00-   1.234,00- €
  MinusLast,         // $1,234.00-   1.234,00 €-
  Parentheses,       // ($1,234.00)  (1.234,00 €)
};

// The regional currency format. Texts are UTF-8.
struct CurrencyFormat {
  std::string symbol = "$";
  bool symbolBefore = true;         // "$1.00" rather than "1.00 $"
  bool symbolSpaced = false;        // a blank between symbol and number
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  int groupSize = 3;                // digits per group; 0 or less: no grouping
  int decimals = 2;                 // 0 to 9
  NegativeForm negative = NegativeForm::MinusFirst;
};

// The amount in the full currency format: rounded to `decimals` with halves
// away from zero, grouped, with the symbol and the negative form. An amount
// that rounds to zero is written without a sign.
std::string FormatCurrency(Money amount, const CurrencyFormat& format);

// The text the pay-back window shows: the formatted amount from its first
// digit on, at most one character fewer than the formatted text (characters,
// not bytes). So a one-character symbol in front goes ("$1,234.00" ->
// "1,234.00"), and a symbol behind loses its last character ("1.234,00 €" ->
// "1.234,00 "). A format without a symbol loses nothing at the end.
std::string MoneyText(Money amount, const CurrencyFormat& format);

}  // namespace vs
