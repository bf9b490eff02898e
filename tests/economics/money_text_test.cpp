// Currency texts: the locale format built from CurrencyFormat and the digit
// cut of the pay-back window.
#include "economics/money_text.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// The default CurrencyFormat yields the US form shown below: "$" in front, comma groups of three,
// a point, two decimals and the minus first.
CurrencyFormat UnitedStates() { return {}; }

CurrencyFormat UnitedStatesParentheses() {
  CurrencyFormat f;
  f.negative = NegativeForm::Parentheses;
  return f;
}

CurrencyFormat Germany() {
  CurrencyFormat f;
  f.symbol = "€";
  f.symbolBefore = false;
  f.symbolSpaced = true;
  f.decimalSeparator = ",";
  f.groupSeparator = ".";
  return f;
}

CurrencyFormat France() {  // no-break space as group separator, a multi-byte character
  CurrencyFormat f = Germany();
  f.groupSeparator = "\u00A0";
  return f;
}

CurrencyFormat Japan() {
  CurrencyFormat f;
  f.symbol = "￥";
  f.decimals = 0;
  return f;
}

CurrencyFormat Switzerland() {
  CurrencyFormat f;
  f.symbol = "CHF";
  f.symbolSpaced = true;
  f.groupSeparator = "'";
  f.negative = NegativeForm::MinusBeforeNumber;
  return f;
}

// The C locale's: grouping and decimals, but no currency symbol.
CurrencyFormat NoSymbol() {
  CurrencyFormat f;
  f.symbol.clear();
  return f;
}

CurrencyFormat NoSymbolParentheses() {
  CurrencyFormat f = NoSymbol();
  f.negative = NegativeForm::Parentheses;
  return f;
}

// The result is dereferenced unchecked, so every amount passed here must fit in Money.
Money Units(double v) { return *Money::FromDouble(v); }

// Rounding to the format's decimals goes half away from zero on the stored raw count: 0.125 gives
// 0.13 and −0.125 gives −0.13. A negative that rounds to zero, such as −0.004, prints with no
// minus.
TEST(MoneyTextTest, FormatsInTheLocalesCurrencyFormat) {
  const struct {
    const char* name;
    CurrencyFormat format;
    double amount;
    const char* formatted;
  } cases[] = {
      {"US", UnitedStates(), 1234, "$1,234.00"},
      {"US negative", UnitedStates(), -1234, "-$1,234.00"},
      {"US parentheses", UnitedStatesParentheses(), -1234, "($1,234.00)"},
      {"US millions", UnitedStates(), 1234567.891, "$1,234,567.89"},
      {"US half cent up", UnitedStates(), 0.125, "$0.13"},
      {"US half cent negative", UnitedStates(), -0.125, "-$0.13"},
      {"US rounds to zero", UnitedStates(), -0.004, "$0.00"},
      {"US small", UnitedStates(), 999.9999, "$1,000.00"},
      {"Germany", Germany(), 1234, "1.234,00 €"},
      {"Germany negative", Germany(), -1234, "-1.234,00 €"},
      {"France", France(), 1234567, "1\u00A0234\u00A0567,00 €"},
      {"Japan", Japan(), 1234.5, "￥1,235"},
      {"Switzerland", Switzerland(), -1234, "CHF -1'234.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCurrency(Units(c.amount), c.format), c.formatted) << c.name;
}

// Each NegativeForm is checked with a leading symbol and with a trailing spaced one. With the
// symbol behind, MinusFirst and MinusBeforeNumber give the same text. With it in front,
// MinusAfterNumber and MinusLast do.
TEST(MoneyTextTest, NegativeFormsAroundBothSymbolPlacements) {
  const struct {
    NegativeForm form;
    const char* before;
    const char* after;
  } cases[] = {
      {NegativeForm::MinusFirst, "-$5.00", "-5,00 €"},
      {NegativeForm::MinusBeforeNumber, "$-5.00", "-5,00 €"},
      {NegativeForm::MinusAfterNumber, "$5.00-", "5,00- €"},
      {NegativeForm::MinusLast, "$5.00-", "5,00 €-"},
      {NegativeForm::Parentheses, "($5.00)", "(5,00 €)"},
  };
  for (const auto& c : cases) {
    CurrencyFormat us = UnitedStates(), de = Germany();
    us.negative = de.negative = c.form;
    EXPECT_EQ(FormatCurrency(Units(-5), us), c.before);
    EXPECT_EQ(FormatCurrency(Units(-5), de), c.after);
  }
}

// More than four decimals pad the raw count with zeros, and fewer round it. Raw 12345 (1.2345)
// shows 1.235 at three decimals, and −2.5 at zero decimals shows −3. A groupSize of 0 turns
// grouping off. Min prints in full, with its .5808 rounded to .58.
TEST(MoneyTextTest, DecimalsBeyondAndBelowTheStoredFour) {
  CurrencyFormat f = UnitedStates();
  f.decimals = 6;
  EXPECT_EQ(FormatCurrency(Money::FromRaw(12345), f), "$1.234500");
  f.decimals = 3;
  EXPECT_EQ(FormatCurrency(Money::FromRaw(12345), f), "$1.235");
  f.decimals = 0;
  EXPECT_EQ(FormatCurrency(Money::FromRaw(-25000), f), "-$3");
  f.groupSize = 0;
  f.decimals = 2;
  EXPECT_EQ(FormatCurrency(Units(1234567), f), "$1234567.00");
  EXPECT_EQ(FormatCurrency(Money::Min(), UnitedStates()), "-$922,337,203,685,477.58");
}

// The cases show the cut: text from the first digit, at most one character shorter than the whole,
// counted in characters rather than bytes. So the US "$1,234.00" keeps all its digits, Germany
// loses only the trailing "€" and France's multi-byte space counts once. With an empty symbol the
// last digit stays.
TEST(MoneyTextTest, CutsFromTheFirstDigitAndDropsOneCharacter) {
  const struct {
    const char* name;
    CurrencyFormat format;
    double amount;
    const char* text;
  } cases[] = {
      {"US", UnitedStates(), 1234, "1,234.00"},
      {"Germany keeps the blank", Germany(), 1234, "1.234,00 "},
      {"US parentheses keep the last one", UnitedStatesParentheses(), -1234, "1,234.00)"},
      {"US leading minus", UnitedStates(), -1234, "1,234.00"},
      {"France counts characters, not bytes", France(), 1234, "1\u00A0234,00 "},
      {"Japan full-width symbol", Japan(), 98765, "98,765"},
      {"longer symbol in front stays whole", Switzerland(), 1234, "1'234.00"},
      {"zero", UnitedStates(), 0, "0.00"},
      {"no symbol keeps the last digit", NoSymbol(), 1650.25, "1,650.25"},
      {"no symbol, parentheses", NoSymbolParentheses(), -1650.25, "1,650.25)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyText(Units(c.amount), c.format), c.text) << c.name;
}

}  // namespace
}  // namespace vs
