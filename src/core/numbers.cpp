#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vs {

double Fix(double v) { return std::trunc(v); }

double RoundScaled(double v, double scale) {
  if (v < 0) return -RoundScaled(-v, scale);
  return Fix(v * scale + 0.5) / scale;
}

double RoundTenth(double v) { return RoundScaled(v, 10); }
double RoundHundredth(double v) { return RoundScaled(v, 100); }
double RoundWhole(double v) {
  if (v < 0) return -RoundWhole(-v);
  return Fix(v + 0.5);
}

std::int64_t ToIntegerHalfEven(double v) {
  // Beyond the int64 range the cast would be undefined: saturate instead.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(v)) return 0;
  if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (v < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, v);
  return static_cast<std::int64_t>(r);
}

std::int32_t ToInt32Saturated(double v) {
  std::int64_t i = ToIntegerHalfEven(v);
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(i < lo ? lo : i > hi ? hi : i);
}

std::optional<std::int16_t> ToInt16HalfEven(double v) {
  if (!std::isfinite(v) || v < -32768.5 || v > 32767.5) return std::nullopt;
  std::int64_t i = ToIntegerHalfEven(v);
  if (i < -32768 || i > 32767) return std::nullopt;
  return static_cast<std::int16_t>(i);
}

namespace {

// The 15 significant digits of |v| and the power of ten of the first one
// (v = 0.d1d2...d15 x 10^pointAt), as the plain text rounds them.
struct Decimal15 {
  bool negative = false;
  std::string digits;  // 15 digits, the first nonzero unless v is 0
  int pointAt = 0;     // digits before the decimal point
};

// Splits a scientific text of to_chars ("-1.2345e+02") into sign, digits
// and the power of ten of the first digit.
Decimal15 SplitScientific(std::string_view t) {
  Decimal15 d;
  if (t.front() == '-') {
    d.negative = true;
    t.remove_prefix(1);
  }
  const std::size_t e = t.find('e');
  // "d.ddd": the first digit, then those after the point (15 fit the
  // string's own buffer, so nothing is allocated).
  d.digits.assign(t.substr(0, 1));
  if (e > 2) d.digits.append(t.substr(2, e - 2));
  int exponent = 0;
  std::string_view exp = t.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.pointAt = exponent + 1;
  return d;
}

Decimal15 ToDecimal15(double v) {
  char buf[40];
  // The shortest text that reads back is fast to make; when it has at most
  // 15 digits it is also the 15-digit rounding (a normal double lies far
  // closer to it than half a step of the 15th digit). Subnormal numbers have
  // too few bits for that, and longer texts need the rounding.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view shortest(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t mantissa = shortest.find('e') - (shortest.front() == '-' ? 1 : 0);
  if (mantissa <= 16 && std::fabs(v) >= std::numeric_limits<double>::min()) {  // 15 digits and a point
    Decimal15 d = SplitScientific(shortest);
    d.digits.resize(15, '0');
    return d;
  }
  res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  return SplitScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

// The %.15g form of a Decimal15: trailing zeros dropped, an exponent of two
// digits at least when the first digit's power lies below -4 or from 15 on.
std::string GeneralText(const Decimal15& d, char sep) {
  std::string_view digits(d.digits);
  while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
  const int x = d.pointAt - 1;
  std::string s = d.negative ? "-" : "";
  if (x < -4 || x >= 15) {
    s += digits.front();
    if (digits.size() > 1) {
      s += sep;
      s += digits.substr(1);
    }
    s += x < 0 ? "E-" : "E+";
    const int a = x < 0 ? -x : x;
    if (a < 10) s += '0';
    s += std::to_string(a);
  } else if (x >= 0) {
    const std::size_t whole = static_cast<std::size_t>(x) + 1;
    if (digits.size() <= whole) {
      s += digits;
      s.append(whole - digits.size(), '0');
    } else {
      s += digits.substr(0, whole);
      s += sep;
      s += digits.substr(whole);
    }
  } else {
    s += '0';
    s += sep;
    s.append(static_cast<std::size_t>(-x - 1), '0');
    s += digits;
  }
  return s;
}

// Adds one to a text of decimal digits ("199" -> "200", "99" -> "100").
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Most texts on the screens are of values with a few decimals (a tenth-
// rounded temperature, a whole number of watts). Such a value is r / 10^k for
// a whole r below 10^15; that decimal then is its 15-digit form, found with
// integer arithmetic instead of the general conversion. False when the value
// is not of that kind (or below 1e-4, which the plain text writes with an
// exponent).
struct ShortDecimal {
  std::int64_t scaled = 0;  // |v| × 10^decimals, whole
  int decimals = 0;
};

bool ToShortDecimal(double v, ShortDecimal& out) {
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double a = std::fabs(v);
  if (!(a >= 1e-4) || a >= 1e15) return false;
  for (int k = 0; k < 7; ++k) {
    const double s = a * kPowers[k];
    if (s >= 1e15) return false;
    const double r = std::nearbyint(s);
    if (r / kPowers[k] == a) {
      out.scaled = static_cast<std::int64_t>(r);
      out.decimals = k;
      return true;
    }
  }
  return false;
}

// The digits of `d` with the separator before its decimals, trailing zeros of
// the decimals dropped.
std::string ShortDecimalText(bool negative, const ShortDecimal& d, char sep) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, d.scaled);
  std::string digits(buf, res.ptr);
  std::string s = negative ? "-" : "";
  if (d.decimals == 0) return s + digits;
  const std::size_t k = static_cast<std::size_t>(d.decimals);
  if (digits.size() <= k) digits.insert(0, k + 1 - digits.size(), '0');
  std::string_view frac = std::string_view(digits).substr(digits.size() - k);
  while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);
  s.append(digits, 0, digits.size() - k);
  if (!frac.empty()) {
    s += sep;
    s += frac;
  }
  return s;
}

// The 15-digit form, except next to the largest double, where rounding the
// 15th digit up would give a number beyond it that cannot be read back: the
// sixteenth digit is then cut, not rounded.
Decimal15 ReadableDecimal15(double v) {
  Decimal15 d = ToDecimal15(v);
  if (std::fabs(v) >= 1.79769313486e308) {
    const std::string rounded = GeneralText(d, '.');
    double back = 0;
    if (std::from_chars(rounded.data(), rounded.data() + rounded.size(), back).ec ==
        std::errc::result_out_of_range) {
      char wide[40];
      auto r17 = std::to_chars(wide, wide + sizeof wide, v, std::chars_format::scientific, 16);
      d = SplitScientific(std::string_view(wide, static_cast<std::size_t>(r17.ptr - wide)));
      d.digits.resize(15);
    }
  }
  return d;
}

}  // namespace

std::string WholeText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  // Below 1e9 the 15-digit form lies within 5e-7 of the value, so a fraction
  // clearly away from a half rounds the same either way.
  if (const double a = std::fabs(v); a < 1e9) {
    const double floor = std::floor(a);
    const double fraction = a - floor;
    if (std::fabs(fraction - 0.5) > 1e-6) {
      const auto whole = static_cast<std::int64_t>(floor) + (fraction > 0.5 ? 1 : 0);
      if (whole == 0) return "0";
      return (v < 0 ? "-" : "") + std::to_string(whole);
    }
  }
  if (ShortDecimal sd; ToShortDecimal(v, sd)) {
    std::int64_t whole = sd.scaled;
    std::int64_t unit = 1;
    for (int i = 0; i < sd.decimals; ++i) unit *= 10;
    whole = sd.scaled / unit;
    if (sd.decimals > 0 && (sd.scaled % unit) * 10 / unit >= 5) ++whole;  // halves away from zero
    if (whole == 0) return "0";
    return (v < 0 ? "-" : "") + std::to_string(whole);
  }
  const Decimal15 d = ReadableDecimal15(v);
  std::string whole;
  bool roundUp = false;
  if (d.pointAt >= static_cast<int>(d.digits.size())) {
    whole = d.digits + std::string(static_cast<std::size_t>(d.pointAt) - d.digits.size(), '0');
  } else if (d.pointAt <= 0) {
    whole = "0";
    roundUp = d.pointAt == 0 && d.digits.front() >= '5';
  } else {
    whole = d.digits.substr(0, static_cast<std::size_t>(d.pointAt));
    roundUp = d.digits[static_cast<std::size_t>(d.pointAt)] >= '5';
  }
  if (roundUp) Increment(whole);
  if (whole == "0") return whole;  // no "-0"
  return d.negative ? "-" + whole : whole;
}

std::string PlainText(double v, char sep) {
  if (v == 0 || !std::isfinite(v)) return "0";
  if (ShortDecimal sd; ToShortDecimal(v, sd)) return ShortDecimalText(v < 0, sd, sep);
  return GeneralText(ReadableDecimal15(v), sep);
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Accepts [sign] digits [sep digits] [(e|E) [sign] digits], with at least one
// mantissa digit, and rewrites it with "." for from_chars.
std::optional<double> ParseStrict(std::string_view text, char sep) {
  text = Trim(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissaStart = i;
  int mantissaDigits = 0;
  std::size_t sepAt = std::string_view::npos;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == sep) {
    sepAt = i++;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  // Up to 15 digits without an exponent: the digits as a whole number divided
  // by a power of ten are both exact, so the one division rounds correctly,
  // as from_chars would.
  if (mantissaDigits <= 15 && (sepAt == std::string_view::npos ? i : i - 1) - mantissaStart ==
                                  static_cast<std::size_t>(mantissaDigits)) {
    static constexpr double kPowers[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t m = 0;
    for (std::size_t j = mantissaStart; j < i; ++j)
      if (j != sepAt) m = m * 10 + (text[j] - '0');
    const std::size_t decimals = sepAt == std::string_view::npos ? 0 : i - sepAt - 1;
    const double v = static_cast<double>(m) / kPowers[decimals];
    return text.front() == '-' ? -v : v;
  }

  // from_chars takes no "+" and only "." as the point: hand it the text
  // itself where it can, else a copy with those two mended.
  std::string copy;
  std::string_view canon = text;
  if (text.front() == '+' || (sepAt != std::string_view::npos && sep != '.')) {
    copy.assign(text.substr(text.front() == '+' ? mantissaStart : 0));
    if (sepAt != std::string_view::npos) copy[sepAt - (text.front() == '+' ? mantissaStart : 0)] = '.';
    canon = copy;
  }
  double v = 0;
  auto res = std::from_chars(canon.data(), canon.data() + canon.size(), v);
  if (res.ec != std::errc() || res.ptr != canon.data() + canon.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, char sep) { return ParseStrict(text, sep); }

double ToNumber(std::string_view text, char sep) { return ParseStrict(text, sep).value_or(0.0); }

std::optional<double> ParseInvariant(std::string_view text) { return ParseStrict(text, '.'); }

double LeadingNumber(std::string_view text) {
  text = Trim(text);
  std::size_t i = 0;
  std::string canon;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canon += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) canon += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    canon += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) canon += text[i++], ++digits;
  }
  if (digits == 0) return 0;
  double v = 0;
  std::from_chars(canon.data(), canon.data() + canon.size(), v);
  return v;
}

}  // namespace vs
