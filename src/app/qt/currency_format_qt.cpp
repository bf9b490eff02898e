/*
 * Works out a CurrencyFormat by having the locale write sample amounts and looking at where the
 * digits, symbol, decimal point and minus sign fall. DigitSpan gives the first and last digit
 * positions that each placement test compares against. IsBlank and IsMinus accept the plain and
 * the Unicode forms of a space and a minus.
 */
#include "app/qt/currency_format_qt.h"

namespace vs {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }
bool IsMinus(QChar c) { return c == u'-' || c == QChar(0x2212); }

// First and last digit positions of a formatted amount.
std::pair<qsizetype, qsizetype> DigitSpan(const QString& s) {
  qsizetype first = -1, last = -1;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (s[i].isDigit()) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

}  // namespace

CurrencyFormat CurrencyFormatFrom(const QLocale& locale) {
  CurrencyFormat f;
  const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
  f.symbol = symbol.toStdString();
  f.decimalSeparator = locale.decimalPoint().toStdString();
  f.groupSeparator = locale.groupSeparator().toStdString();

  // Digits after the last group separator of a plain whole number.
  const QString grouped = locale.toString(1234567.0, 'f', 0);
  const qsizetype lastGroup = grouped.lastIndexOf(locale.groupSeparator());
  // Counts the characters after the last group separator: "1,234,567" gives 9 - 5 - 1 = 3, and a
  // text with no separator gives 0.
  f.groupSize = lastGroup < 0 ? 0 : static_cast<int>(grouped.size() - lastGroup - locale.groupSeparator().size());

  const QString positive = locale.toCurrencyString(1234567.25);
  const auto [first, last] = DigitSpan(positive);
  const qsizetype at = symbol.isEmpty() ? -1 : positive.indexOf(symbol);
  f.symbolBefore = at >= 0 && at < first;
  if (at >= 0) {
    // Spacing is checked just after a leading symbol, or just after the last digit for a trailing
    // one.
    const qsizetype between = f.symbolBefore ? at + symbol.size() : last + 1;
    f.symbolSpaced = between < positive.size() && IsBlank(positive[between]);
  }
  const qsizetype point = positive.lastIndexOf(locale.decimalPoint(), last);
  // In "$1,234,567.25" the point is at 10 and the last digit at 12, so 12 - 10 - 1 + 1 = 2
  // decimals; with no point after the first digit there are 0.
  f.decimals = point > first ? static_cast<int>(last - point - locale.decimalPoint().size() + 1) : 0;

  const QString negative = locale.toCurrencyString(-1234567.25);
  const auto [nFirst, nLast] = DigitSpan(negative);
  qsizetype minus = -1;
  for (qsizetype i = 0; i < negative.size(); ++i)
    if (IsMinus(negative[i])) minus = i;
  // A negative with no minus sign is taken as parentheses; otherwise the last minus found decides
  // by its place relative to the digits and the text's ends.
  if (negative.startsWith(u'(') || minus < 0)
    f.negative = NegativeForm::Parentheses;
  else if (minus == 0)
    f.negative = NegativeForm::MinusFirst;
  else if (minus < nFirst)
    f.negative = NegativeForm::MinusBeforeNumber;
  else if (minus == negative.size() - 1)
    f.negative = NegativeForm::MinusLast;
  else
    f.negative = minus == nLast + 1 ? NegativeForm::MinusAfterNumber : NegativeForm::MinusLast;
  return f;
}

}  // namespace vs
