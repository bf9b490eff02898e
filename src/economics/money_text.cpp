// Currency formatting from a plain CurrencyFormat, and the digit cut of the
// pay-back window.
#include "economics/money_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vs {

namespace {

// The digits of |amount| rounded to `decimals` places, halves away from zero,
// as whole and fraction digit strings. Exact: integer arithmetic only.
void AmountDigits(Money amount, int decimals, std::string& whole, std::string& fraction) {
  std::int64_t raw = amount.Raw();
  std::uint64_t mag = raw < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(raw)
                              : static_cast<std::uint64_t>(raw);
  // Money holds four decimals; fewer are rounded away, more are zeros.
  int kept = std::min(decimals, 4);
  std::uint64_t divisor = 1;
  for (int i = kept; i < 4; ++i) divisor *= 10;
  std::uint64_t q = mag / divisor, r = mag % divisor;
  if (divisor > 1 && r * 2 >= divisor) ++q;  // cannot overflow: divisor >= 10
  std::uint64_t unitScale = 1;
  for (int i = 0; i < kept; ++i) unitScale *= 10;
  whole = std::to_string(q / unitScale);
  std::string frac = std::to_string(q % unitScale);
  fraction = std::string(static_cast<std::size_t>(kept) - std::min<std::size_t>(frac.size(), kept), '0');
  if (kept > 0) fraction += frac;
  fraction.append(static_cast<std::size_t>(decimals - kept), '0');
}

std::string Grouped(const std::string& digits, const CurrencyFormat& f) {
  if (f.groupSize <= 0 || f.groupSeparator.empty()) return digits;
  std::string out;
  std::size_t n = digits.size(), g = static_cast<std::size_t>(f.groupSize);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % g == 0) out += f.groupSeparator;
    out += digits[i];
  }
  return out;
}

// Byte offsets of the UTF-8 characters of `s`, plus s.size() at the end.
std::vector<std::size_t> CharStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

}  // namespace

std::string FormatCurrency(Money amount, const CurrencyFormat& format) {
  int decimals = std::clamp(format.decimals, 0, 9);
  std::string whole, fraction;
  AmountDigits(amount, decimals, whole, fraction);
  bool negative = amount.Raw() < 0 && (whole != "0" || fraction.find_first_not_of('0') != std::string::npos);

  std::string number = Grouped(whole, format);
  if (decimals > 0) number += format.decimalSeparator + fraction;
  const std::string gap = format.symbolSpaced ? " " : "";
  const std::string& sym = format.symbol;

  if (!negative) return format.symbolBefore ? sym + gap + number : number + gap + sym;
  switch (format.negative) {
    case NegativeForm::MinusFirst:
      return format.symbolBefore ? "-" + sym + gap + number : "-" + number + gap + sym;
    case NegativeForm::MinusBeforeNumber:
      return format.symbolBefore ? sym + gap + "-" + number : "-" + number + gap + sym;
    case NegativeForm::MinusAfterNumber:
      return format.symbolBefore ? sym + gap + number + "-" : number + "-" + gap + sym;
    case NegativeForm::MinusLast:
      return format.symbolBefore ? sym + gap + number + "-" : number + gap + sym + "-";
    case NegativeForm::Parentheses:
      return "(" + (format.symbolBefore ? sym + gap + number : number + gap + sym) + ")";
  }
  return number;
}

std::string MoneyText(Money amount, const CurrencyFormat& format) {
  std::string text = FormatCurrency(amount, format);
  std::vector<std::size_t> starts = CharStarts(text);
  std::size_t length = starts.size() - 1;  // in characters
  std::size_t p = 0;
  while (p < length && !(text[starts[p]] >= '0' && text[starts[p]] <= '9')) ++p;
  if (p == length || length == 0) return {};  // no digit: cannot come from FormatCurrency
  // The one character dropped is the symbol's; a format without a symbol
  // (the C locale's) would otherwise lose the last digit.
  if (format.symbol.empty()) return text.substr(starts[p]);
  std::size_t end = std::min(p + (length - 1), length);
  return text.substr(starts[p], starts[end] - starts[p]);
}

}  // namespace vs
