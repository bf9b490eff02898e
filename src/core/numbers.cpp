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

Decimal15 ToDecimal15(double v) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));  // "-1.23456789012345e+02"
  Decimal15 d;
  if (t.front() == '-') {
    d.negative = true;
    t.remove_prefix(1);
  }
  const std::size_t e = t.find('e');
  for (char c : t.substr(0, e))
    if (c != '.') d.digits += c;
  int exponent = 0;
  std::string_view exp = t.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  d.pointAt = exponent + 1;
  return d;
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

}  // namespace

std::string WholeText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  const Decimal15 d = ToDecimal15(v);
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
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  // Next to the largest double the 15-digit form rounds past it and would
  // overflow when read back; the sixteenth digit is then cut, not rounded.
  double back = 0;
  if (std::from_chars(s.data(), s.data() + s.size(), back).ec == std::errc::result_out_of_range) {
    char wide[40];
    auto r17 = std::to_chars(wide, wide + sizeof wide, v, std::chars_format::scientific, 16);
    std::string_view t(wide, static_cast<std::size_t>(r17.ptr - wide));  // "1.7976931348623157e+308"
    std::string cut(t.substr(0, t.find('.') + 15));
    cut += t.substr(t.find('e'));
    std::from_chars(cut.data(), cut.data() + cut.size(), back);
    res = std::to_chars(buf, buf + sizeof buf, back, std::chars_format::general, 15);
    s.assign(buf, res.ptr);
  }
  auto e = s.find('e');
  if (e != std::string::npos) {
    // to_chars writes e.g. "1e-05"; the plain text spells it "1E-05".
    s[e] = 'E';
  }
  for (char& c : s)
    if (c == '.') c = sep;
  return s;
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
  std::string canon;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canon += '-';
    ++i;
  }
  int mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) canon += text[i++], ++mantissaDigits;
  if (i < text.size() && text[i] == sep) {
    canon += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) canon += text[i++], ++mantissaDigits;
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    canon += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) canon += text[i++];
    int expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) canon += text[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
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
