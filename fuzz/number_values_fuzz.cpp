// Fuzz target: the texts and whole numbers of any double (its 8 bytes are
// the input). A plain text has at most 15 significant digits and reads back
// to a value with the same text; the "#####0" text is digits with an
// optional minus and rounds the plain text's value, halves away from zero;
// conversions to integers round halves to even and saturate or refuse
// instead of overflowing; the rounding rules treat a negative value as the
// mirror image of its positive.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/numbers.h"
#include "fuzz_support.h"

using vs::fuzz::Require;

namespace {

std::string Shown(double v) { return vs::fuzz::Shown(vs::PlainText(v)) + " (" + std::to_string(v) + ")"; }

void CheckPlainText(double v, char sep) {
  const std::string text = vs::PlainText(v, sep);
  const auto back = vs::ParseNumber(text, sep);
  Require(back.has_value(), "a plain text reads back", Shown(v));
  Require(vs::PlainText(*back, sep) == text, "a plain text reads back to a value with the same text", text);
  if (std::fabs(v) >= DBL_MIN)
    Require(std::fabs(*back - v) <= 5.1e-15 * std::fabs(v), "a plain text is within 15 digits of the value", text);

  int significant = 0;
  bool leadingZeros = true;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == sep) continue;
    Require(text[i] >= '0' && text[i] <= '9', "a plain text's mantissa is digits", text);
    if (text[i] != '0') leadingZeros = false;
    if (!leadingZeros) ++significant;
  }
  Require(significant <= 15, "a plain text has at most 15 significant digits", text);
  const std::size_t mantissaEnd = text.find('E');
  const std::string mantissa = text.substr(0, mantissaEnd);
  if (mantissa.find(sep) != std::string::npos)
    Require(mantissa.back() != '0' && mantissa.back() != sep, "a plain text has no trailing zeros", text);
}

void CheckWholeText(double v) {
  const std::string text = vs::WholeText(v);
  const std::size_t digits = text.starts_with('-') ? 1 : 0;
  Require(text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos,
          "a \"#####0\" text is digits with an optional minus", vs::fuzz::Shown(text));
  Require(text != "-0", "a \"#####0\" text is never -0", Shown(v));
  const auto whole = vs::ParseInvariant(text);
  Require(whole && std::fabs(*whole - v) <= 0.5 + 1e-14 * std::fabs(v), "a \"#####0\" text is within a half",
          Shown(v) + " gave " + text);
  // It rounds the 15-digit decimal form: values with one plain text share it.
  if (const auto shown = vs::ParseInvariant(vs::PlainText(v))) {
    Require(vs::WholeText(*shown) == text, "a \"#####0\" text rounds the plain text's value", Shown(v));
    if (std::fabs(*shown) < 1e15)
      Require(*whole == std::round(*shown), "a \"#####0\" text rounds halves away from zero", Shown(v));
  }
}

void CheckIntegers(double v) {
  const std::int64_t i = vs::ToIntegerHalfEven(v);
  constexpr double two63 = 9223372036854775808.0;
  if (v >= two63) {
    Require(i == std::numeric_limits<std::int64_t>::max(), "a conversion saturates above", Shown(v));
  } else if (v < -two63) {
    Require(i == std::numeric_limits<std::int64_t>::min(), "a conversion saturates below", Shown(v));
  } else if (std::isfinite(v)) {
    Require(static_cast<double>(i) == std::nearbyint(v), "a conversion rounds halves to even", Shown(v));
  }

  const auto small = vs::ToInt16HalfEven(v);
  const double nearest = std::nearbyint(v);
  const bool fits = std::isfinite(v) && nearest >= -32768 && nearest <= 32767;
  Require(small.has_value() == fits, "a 16-bit conversion refuses exactly what does not fit", Shown(v));
  if (small) Require(*small == nearest, "a 16-bit conversion rounds halves to even", Shown(v));
}

void CheckRounding(double v) {
  Require(vs::Fix(v) == std::trunc(v), "Fix cuts toward zero", Shown(v));
  const struct {
    double (*round)(double);
    double step;
  } rules[] = {{vs::RoundWhole, 1}, {vs::RoundTenth, 0.1}, {vs::RoundHundredth, 0.01}};
  for (const auto& rule : rules) {
    const double r = rule.round(v);
    Require(rule.round(-v) == -r, "a negative value rounds as the mirror image of its positive", Shown(v));
    if (std::fabs(v) < 1e15)
      Require(std::fabs(r - v) <= rule.step / 2 * (1 + 1e-9) + 1e-15 * std::fabs(v),
              "a rounding stays within a half step", Shown(v) + " gave " + Shown(r));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double v = 0;
  std::memcpy(&v, data, std::min(size, sizeof v));
  if (std::isfinite(v)) {
    CheckPlainText(v, '.');
    CheckPlainText(v, ',');
    CheckWholeText(v);
    CheckRounding(v);
  }
  CheckIntegers(v);
  return 0;
}
