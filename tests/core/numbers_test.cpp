#include "core/numbers.h"

#include <gtest/gtest.h>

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

TEST(Rounding, HalvesToEven) {
  const struct {
    double v;
    std::int64_t i;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
               {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(ToIntegerHalfEven(c.v), c.i) << c.v;
  EXPECT_EQ(ToInt16HalfEven(32767.4), 32767);
  EXPECT_FALSE(ToInt16HalfEven(32768));
  EXPECT_FALSE(ToInt16HalfEven(-40000));
}

TEST(NumberText, WholePatternRoundsHalvesAwayFromZero) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{0, "0"}, {2.5, "3"}, {-2.5, "-3"}, {49.49, "49"}, {-0.4, "0"},
               {123456789, "123456789"}, {99.5, "100"}};
  for (const auto& c : cases) EXPECT_EQ(WholeText(c.v), c.text) << c.v;
}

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

TEST(NumberParse, InvariantIgnoresUserSeparator) {
  EXPECT_EQ(ParseInvariant("-1.25E-03"), -1.25e-3);
  EXPECT_FALSE(ParseInvariant("1,25"));
  EXPECT_FALSE(ParseInvariant("1.2.3"));
}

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
