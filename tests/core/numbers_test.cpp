/*
 * Tests the number helpers: rounding to a tenth, a whole and a hundredth; truncation; half-to-even
 * conversion to integers that clamps at the type's limits; the plain text, which is the 15-digit
 * general form with a chosen separator; the "#####0" whole text; and parsing with a user
 * separator, in the invariant form, or as a leading number. Fixed tables pin the edge cases. Three
 * random sweeps use fixed seeds, so a failure repeats on the next run. They compare PlainText,
 * WholeText and ParseNumber with references built on std::to_chars and std::from_chars.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <limits>

namespace vs {
namespace {

TEST(Rounding, NegativeValuesMirrorPositiveOnes) {
  const struct {
    double v, tenth, whole, hundredth;
  } cases[] = {
      {3.44, 3.4, 3, 3.44},      {3.45, 3.5, 3, 3.45},     {-3.40, -3.4, -3, -3.4},
      {-3.44, -3.4, -3, -3.44},  {-3.45, -3.5, -3, -3.45}, {-2.5, -2.5, -3, -2.5},
      {-0.35, -0.4, 0, -0.35},   {2.5, 2.5, 3, 2.5},       {0, 0, 0, 0},
      {-0.04, 0, 0, -0.04},      {13.85, 13.9, 14, 13.85}, {-3.77, -3.8, -4, -3.77},
      {0.125, 0.1, 0, 0.13},     {-0.125, -0.1, 0, -0.13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_DOUBLE_EQ(RoundTenth(c.v), c.tenth);
    EXPECT_DOUBLE_EQ(RoundWhole(c.v), c.whole);
    EXPECT_DOUBLE_EQ(RoundHundredth(c.v), c.hundredth);
  }
}

TEST(Rounding, FixTruncatesTowardZero) {
  EXPECT_EQ(Fix(2.9), 2);
  EXPECT_EQ(Fix(-2.9), -2);
}

// Only an exact half is a tie and goes to the even neighbour (2.5 -> 2, 3.5 -> 4, 0.5 -> 0);
// 2.4999 and 2.5001 round to the nearer integer as usual.
TEST(Rounding, HalvesToEven) {
  const struct {
    double v;
    std::int64_t i;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
               {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(ToIntegerHalfEven(c.v), c.i) << c.v;
  // The 16-bit form gives a result that tests false once the rounded value leaves the int16 range:
  // 32767.4 rounds to 32767 and fits, while 32768 and -40000 do not.
  EXPECT_EQ(ToInt16HalfEven(32767.4), 32767);
  EXPECT_FALSE(ToInt16HalfEven(32768));
  EXPECT_FALSE(ToInt16HalfEven(-40000));
}

// Out-of-range values clamp to the type's limits instead of wrapping, and NaN gives 0.
// 2147483647.5 is a tie whose even neighbour, 2147483648, fits in int64 but is one past int32's
// maximum, so the 32-bit form clamps it.
TEST(Rounding, IntegersSaturateInsteadOfOverflowing) {
  using L64 = std::numeric_limits<std::int64_t>;
  using L32 = std::numeric_limits<std::int32_t>;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    std::int64_t i64;
    std::int32_t i32;
  } cases[] = {
      {3e9, 3000000000, L32::max()},  // a heater power that wrapped to -1294967296
      {-3e9, -3000000000, L32::min()},
      {2147483647.4, 2147483647, L32::max()},
      {2147483647.5, 2147483648, L32::max()},
      {-2147483648.5, -2147483648, L32::min()},
      {9.3e18, L64::max(), L32::max()},
      {9223372036854775808.0, L64::max(), L32::max()},  // 2^63: one past the largest
      {-9223372036854775808.0, L64::min(), L32::min()},  // -2^63 itself fits
      {-1e300, L64::min(), L32::min()},
      {inf, L64::max(), L32::max()},
      {-inf, L64::min(), L32::min()},
      {std::nan(""), 0, 0},
      {2.5, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(ToIntegerHalfEven(c.v), c.i64);
    EXPECT_EQ(ToInt32Saturated(c.v), c.i32);
  }
}

// Unlike ToIntegerHalfEven, halves go away from zero here (2.5 -> "3", 99.5 -> "100"). A result of
// zero has no sign, so -0.4 prints "0".
TEST(NumberText, WholePatternRoundsHalvesAwayFromZero) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{0, "0"}, {2.5, "3"}, {-2.5, "-3"}, {49.49, "49"}, {-0.4, "0"},
               {123456789, "123456789"}, {99.5, "100"}};
  for (const auto& c : cases) EXPECT_EQ(WholeText(c.v), c.text) << c.v;
}

// The rounding is applied to the 15-digit plain text, not to the binary value. 79.49999999999999
// prints as 79.5 and so becomes 80, while 79.4999999999999 keeps all its digits and stays 79. Past
// 15 digits, the digits that are not kept turn into zeros, as with 123456789012345678.
TEST(NumberText, WholePatternRoundsThePlainTextDigits) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {79.49999999999999, "80"},  // its plain text is 79.5
      {-79.49999999999999, "-80"},
      {0.49999999999999994, "1"},  // plain text 0.5
      {79.4999999999999, "79"},    // plain text 79.4999999999999
      {-0.5, "-1"},
      {-0.49, "0"},
      {-1e-300, "0"},
      {9.5, "10"},
      {999999.5, "1000000"},
      {999999999999999.5, "1000000000000000"},  // 15 digits: 1.00000000000000E+15
      {123456789012345678.0, "123456789012346000"},
  };
  // The plain text is streamed as the failure message, which shows the digits that were rounded.
  for (const auto& c : cases) EXPECT_EQ(WholeText(c.v), c.text) << PlainText(c.v);
}

// Values far beyond any integer type must still print every digit of the integer part: 1e63 gives
// a 1 followed by 63 zeros.
TEST(NumberText, EveryDoubleHasAWholeText) {
  // 1e63 and more once gave the bytes of a stack buffer.
  EXPECT_EQ(WholeText(1e63), "1" + std::string(63, '0'));
  EXPECT_EQ(WholeText(-1e70), "-1" + std::string(70, '0'));
  const std::string largest = WholeText(std::numeric_limits<double>::max());
  // Its 15th digit is cut as in the plain text: rounded up it would not read back.
  EXPECT_EQ(largest, "179769313486231" + std::string(294, '0'));
  // The smallest subnormal rounds to "0". Infinities keep their sign, but a negated NaN still
  // prints plain "nan".
  EXPECT_EQ(WholeText(std::numeric_limits<double>::denorm_min()), "0");
  EXPECT_EQ(WholeText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(WholeText(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(WholeText(-std::nan("")), "nan");
}

// Each value is printed with both separators, parsed back and printed again. The two texts must
// match and the parsed value must be finite, so texts near the largest double never read back as
// infinity.
TEST(NumberText, EveryPlainTextReadsBackToItself) {
  using L = std::numeric_limits<double>;
  const double values[] = {
      L::max(), -L::max(), std::nextafter(L::max(), 0.0), L::max() * (1 - 4e-15), L::max() * (1 - 6e-15),
      1.7976931348623e308, L::min(), L::denorm_min(), -L::denorm_min(), 1e-5, 0.1 + 0.2, 1e16, 123.456,
      -2.5e-300, 999999999999999.9, 79.49999999999999,
  };
  for (double v : values) {
    for (char sep : {'.', ','}) {
      const std::string text = PlainText(v, sep);
      SCOPED_TRACE(text);
      auto back = ParseNumber(text, sep);
      ASSERT_TRUE(back.has_value());
      EXPECT_TRUE(std::isfinite(*back));
      EXPECT_EQ(PlainText(*back, sep), text);
    }
  }
  // Next to the largest double the sixteenth digit is cut, not rounded up,
  // in the plain text and in the "#####0" text alike.
  EXPECT_EQ(PlainText(L::max()), "1.79769313486231E+308");
  // The whole text of these values has 309 digits. It must parse with ParseInvariant and print the
  // same again.
  for (double v : {L::max(), -L::max(), std::nextafter(L::max(), 0.0)}) {
    const auto whole = ParseInvariant(WholeText(v));
    ASSERT_TRUE(whole.has_value()) << v;
    EXPECT_EQ(WholeText(*whole), WholeText(v));
  }
  EXPECT_EQ(PlainText(-L::max(), ','), "-1,79769313486231E+308");
  EXPECT_EQ(PlainText(1.7976931348623e308), "1.7976931348623E+308");
}

// Trailing zeros are dropped, -0.0 prints "0", and 0.1 + 0.2 prints "0.3" because only 15 digits
// are kept. The exponent form is used from an exponent of 16 up and below -4, with at least two
// exponent digits ("E-05").
TEST(NumberText, PlainTextIsShortestWithUserSeparator) {
  const struct {
    double v;
    char sep;
    const char* text;
  } cases[] = {
      {1.8 * 20.3 + 32, '.', "68.54"}, {24, '.', "24"},          {24.50, '.', "24.5"},
      {24.5, ',', "24,5"},             {-3.4, '.', "-3.4"},      {0, '.', "0"},
      {-0.0, '.', "0"},                {0.1 + 0.2, '.', "0.3"},  {1234567.5, ',', "1234567,5"},
      {1e16, '.', "1E+16"},            {0.00001, '.', "1E-05"},  {0.0001, '.', "0.0001"},
      {123456789012345.0, '.', "123456789012345"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.v, c.sep), c.text) << c.v;
}

// The plain text is printf's "%.15g" with "E" for the exponent. It is made
// from the shortest text that reads back where that has at most 15 digits;
// this compares it with the rounding to 15 digits over many magnitudes.
TEST(NumberText, PlainTextIsTheFifteenDigitGeneralForm) {
  // std::to_chars in general format with precision 15 gives the same digits as "%.15g". Only the
  // exponent letter is raised to upper case.
  auto reference = [](double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    if (auto e = s.find('e'); e != std::string::npos) s[e] = 'E';
    return s;
  };
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // Exponents down to -320 reach the subnormal range, where fewer than 15 digits are exact.
  std::uniform_int_distribution<int> exponent(-320, 307);
  for (int i = 0; i < 200000; ++i) {
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 4 == 1) v = std::round(v * 1e3) / 1e3;  // short decimals, the common case
    // One draw in four is an integer below 1e8 divided by 10, so it has at most one decimal.
    if (i % 4 == 2) v = static_cast<double>(static_cast<std::int64_t>(random() % 100000000)) / 10;
    // Values within reach of the largest double are skipped, because there the plain text cuts the
    // last digit where to_chars would round it up.
    if (v == 0 || !std::isfinite(v) || std::fabs(v) >= 1.79769313486e308) continue;
    ASSERT_EQ(PlainText(v), reference(v)) << std::hexfloat << v;
  }
}

// "#####0" rounds the 15-digit form halves away from zero: checked against
// that form's text over values with few and with many decimals.
TEST(NumberText, WholeTextRoundsTheFifteenDigitForm) {
  // The reference works on the magnitude: -2.5 gives "2.5", the first decimal 5 raises it to 3,
  // and the sign is then put back as "-3". Values below 1e6 never take the exponent form, so
  // find('.') and stoll are enough.
  auto reference = [](double v) {
    // The 15 significant digits as text, then rounded at the point.
    char g[64];
    auto rg = std::to_chars(g, g + sizeof g, std::fabs(v), std::chars_format::general, 15);
    std::string d(g, rg.ptr);
    const std::size_t point = d.find('.');
    std::string whole = d.substr(0, point);
    long long w = std::stoll(whole);
    if (point != std::string::npos && d[point + 1] >= '5') ++w;
    // A magnitude that rounds to zero prints "0" without a sign.
    if (w == 0) return std::string("0");
    return (v < 0 ? "-" : "") + std::to_string(w);
  };
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) {
    double v = value(random);
    if (i % 3 == 1) v = std::round(v * 10) / 10;
    if (i % 3 == 2) v = std::round(v * 2) / 2;  // exact halves
    ASSERT_EQ(WholeText(v), reference(v)) << std::hexfloat << v;
  }
}

// Short decimals are read without from_chars; the value must be the same
// correctly rounded double it gives, for every length up to 15 digits.
TEST(NumberParse, ShortDecimalsReadAsFromChars) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    // Builds a decimal of 1 to 15 random digits. The point goes in before digit point, or nowhere
    // when point is 0 or equals digits. The text has a comma for ParseNumber and a dot for
    // from_chars.
    const int digits = 1 + static_cast<int>(random() % 15);
    std::string text = random() % 2 ? "-" : "";
    std::string plain = text;
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += ',', plain += '.';
      const char c = static_cast<char>('0' + random() % 10);
      text += c;
      plain += c;
    }
    double expected = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    const auto got = ParseNumber(text, ',');
    ASSERT_TRUE(got) << text;
    ASSERT_EQ(*got, expected) << text;
    // Texts like "-000" must keep the negative zero that from_chars gives.
    ASSERT_EQ(std::signbit(*got), std::signbit(expected)) << text;
  }
}

// ParseNumber gives no value unless the whole text, apart from outer spaces, is one number. A lone
// sign, an inner space, a dot under a comma separator and a bare "1e" are refused, while ".5",
// "5." and "+7" are read. ToNumber gives the same number, or 0 when there is none.
TEST(NumberParse, UserFormat) {
  const struct {
    const char* text;
    char sep;
    std::optional<double> v;
  } cases[] = {
      {"12.5", '.', 12.5},   {" -3 ", '.', -3},      {"12,5", ',', 12.5}, {"12.5", ',', std::nullopt},
      {"", '.', std::nullopt}, {"-", '.', std::nullopt}, {".5", '.', 0.5}, {"5.", '.', 5},
      {"1E3", '.', 1000},    {"1e", '.', std::nullopt}, {"abc", '.', std::nullopt},
      {"1 000", '.', std::nullopt}, {"+7", '.', 7},   {"N/A", '.', std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(c.text, c.sep), c.v);
    EXPECT_EQ(ToNumber(c.text, c.sep), c.v.value_or(0));
  }
}

// The invariant form always uses a dot and refuses a comma or a second point.
TEST(NumberParse, InvariantIgnoresUserSeparator) {
  EXPECT_EQ(ParseInvariant("-1.25E-03"), -1.25e-3);
  EXPECT_FALSE(ParseInvariant("1,25"));
  EXPECT_FALSE(ParseInvariant("1.2.3"));
}

// Reads the number at the start after spaces and stops at the first character that cannot continue
// it. A comma ends it ("60,5" -> 60), and text with no leading number gives 0.
TEST(NumberParse, LeadingNumber) {
  const struct {
    const char* text;
    double v;
  } cases[] = {{"230", 230}, {"230V", 230}, {" 50.5Hz", 50.5}, {"Hz", 0}, {"", 0}, {"-7x", -7},
               {"60,5", 60}};
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.v) << c.text;
}

}  // namespace
}  // namespace vs
