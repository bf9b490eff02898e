#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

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
  double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, v);
  return static_cast<std::int64_t>(r);
}

std::optional<std::int16_t> ToInt16HalfEven(double v) {
  if (!std::isfinite(v) || v < -32768.5 || v > 32767.5) return std::nullopt;
  std::int64_t i = ToIntegerHalfEven(v);
  if (i < -32768 || i > 32767) return std::nullopt;
  return static_cast<std::int16_t>(i);
}

std::string WholeText(double v) {
  double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
  return std::string(buf, res.ptr);
}

std::string PlainText(double v, char sep) {
  if (v == 0 || !std::isfinite(v)) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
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
