// Money: conversion from doubles (ties to even on the scaled value), limits,
// exact and saturating arithmetic, truncation.
#include "economics/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vs {
namespace {

TEST(MoneyTest, FromDoubleRoundsScaledValueHalfToEven) {
  const struct {
    double v;
    std::int64_t raw;
  } cases[] = {
      {0, 0},
      {1, 10000},
      {1234.5678, 12345678},
      {0.00005, 0},       // scaled 0.5 -> 0
      {0.00025, 2},       // scaled 2.5 -> 2
      {0.00035, 4},       // scaled 3.5 -> 4
      {-0.00025, -2},
      {-0.00035, -4},
      {1.23445, 12344},   // scaled 12344.5 -> even
      {1.23455, 12346},   // scaled 12345.5 -> even
      {12345.67895, 123456790},
      {0.00015, 1},       // scaled 1.4999999999999998: just below the half
      {0.00004, 0},
      {0.00006, 1},
      {-0.00006, -1},
  };
  for (const auto& c : cases) {
    auto m = Money::FromDouble(c.v);
    ASSERT_TRUE(m.has_value()) << c.v;
    EXPECT_EQ(m->Raw(), c.raw) << c.v;
  }
}

TEST(MoneyTest, FromDoubleRefusesWhatDoesNotFit) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {std::nan(""), inf, -inf, 1e15, -1e15, 922337203685477.6})
    EXPECT_FALSE(Money::FromDouble(v).has_value()) << v;
  EXPECT_TRUE(Money::FromDouble(9e14).has_value());
  // The most negative count is representable.
  auto lowest = Money::FromDouble(-922337203685477.5808);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_EQ(*lowest, Money::Min());
}

// Unlike FromDouble, the saturated conversion never refuses. NaN becomes zero and any overflow
// clamps to Max or Min.
TEST(MoneyTest, SaturatedConversionHoldsAtTheLimits) {
  EXPECT_EQ(Money::FromDoubleSaturated(std::nan("")), Money());
  EXPECT_EQ(Money::FromDoubleSaturated(1e300), Money::Max());
  EXPECT_EQ(Money::FromDoubleSaturated(-std::numeric_limits<double>::infinity()), Money::Min());
  EXPECT_EQ(Money::FromDoubleSaturated(2.5).Raw(), 25000);
}

// Money works on integer raw counts, so the sum 0.1 + 0.2 is exactly 0.3. The running value m ends
// at 0.1 + 0.2 − 0.4 = −0.1, which is raw −1000.
TEST(MoneyTest, ArithmeticIsExact) {
  Money tenth = *Money::FromDouble(0.1);
  Money fifth = *Money::FromDouble(0.2);
  EXPECT_EQ(tenth + fifth, *Money::FromDouble(0.3));  // 0.1 + 0.2 != 0.3 in doubles
  EXPECT_EQ(tenth * 3, *Money::FromDouble(0.3));
  EXPECT_EQ(fifth - tenth, tenth);
  EXPECT_EQ((tenth * -7).Raw(), -7000);
  EXPECT_EQ((-3 * tenth).Raw(), -3000);
  EXPECT_LT(tenth * 3, fifth * 2);
  Money m = tenth;
  m += fifth;
  m -= tenth * 4;
  EXPECT_EQ(m.Raw(), -1000);
}

// Every operation clamps at Max or Min instead of wrapping. Min × −1 has no positive int64
// counterpart, so it becomes Max. FromUnits multiplies by 10000, so INT64_MAX units also
// saturates.
TEST(MoneyTest, ArithmeticSaturatesInsteadOfWrapping) {
  EXPECT_EQ(Money::Max() + Money::FromRaw(1), Money::Max());
  EXPECT_EQ(Money::Min() - Money::FromRaw(1), Money::Min());
  EXPECT_EQ(Money::Min() + Money::FromRaw(-1), Money::Min());
  EXPECT_EQ(Money::Max() - Money::FromRaw(-1), Money::Max());
  EXPECT_EQ(Money::FromUnits(1'000'000'000'000'000) * 31, Money::Max());
  EXPECT_EQ(Money::FromUnits(1'000'000'000'000) * -31'000'000, Money::Min());
  EXPECT_EQ(Money::Min() * -1, Money::Max());
  EXPECT_EQ(Money::Min() * 1, Money::Min());
  EXPECT_EQ(Money::FromRaw(INT64_MIN / 2) * 2, Money::Min());  // exactly the lowest, no saturation needed
  EXPECT_EQ(Money::FromUnits(INT64_MAX), Money::Max());
  EXPECT_EQ(Money::FromUnits(INT64_MIN), Money::Min());
}

// Both WholeUnits and Truncated drop the fraction toward zero for either sign, so −12.99 gives
// −12, not −13, and −0.9999 gives 0.
TEST(MoneyTest, TruncationKeepsWholeUnitsTowardZero) {
  const struct {
    double v;
    std::int64_t units;
  } cases[] = {{12.99, 12}, {-12.99, -12}, {0.9999, 0}, {-0.9999, 0}, {7, 7}, {-7, -7}};
  for (const auto& c : cases) {
    Money m = *Money::FromDouble(c.v);
    EXPECT_EQ(m.WholeUnits(), c.units) << c.v;
    EXPECT_EQ(m.Truncated(), Money::FromUnits(c.units)) << c.v;
  }
  EXPECT_DOUBLE_EQ(Money::FromRaw(-12345).ToDouble(), -1.2345);
}

}  // namespace
}  // namespace vs
