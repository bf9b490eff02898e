// Pay-back year search and the top of the pay-back graph's money axis.
#include "economics/payback.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

Money Units(double v) { return *Money::FromDouble(v); }

// Only the prices and annual costs are set. Every other field of CalculationState keeps its
// default.
CalculationState Costs(double priceAerivo, double priceConventional, double annualAerivo, double annualSensible,
                       double annualConventional) {
  CalculationState s;
  s.PriceAerivo = Units(priceAerivo);
  s.PriceConventional = Units(priceConventional);
  s.AnnualCostAerivo = Units(annualAerivo);
  s.AnnualCostSensible = Units(annualSensible);
  s.AnnualCostConventional = Units(annualConventional);
  return s;
}

// The year found is the first n from 1 to 30 where Aerivo's price + n × annual cost is strictly
// below the conventional one. For example, 150000 + 10000n < 50000 + 30000n ties at n = 5 and
// first holds at n = 6. With negative costs, 100 − 50n < −10n first holds at n = 3. No such n up
// to 30 gives kCannotPayBack.
TEST(FindPayBackYearTest, FirstYearOfLowerTotal) {
  const struct {
    const char* name;
    CalculationState state;
    std::int32_t year;
  } cases[] = {
      // Equal totals after 5 years are not "less".
      {"price 100,000 dearer, 20,000 cheaper a year", Costs(150000, 50000, 10000, 20000, 30000), 6},
      {"not dearer and cheaper to run", Costs(50000, 50000, 10000, 20000, 30000), 1},
      {"cheaper to buy but dearer to run", Costs(40000, 50000, 12000, 20000, 10000), 1},
      {"never within 30 years", Costs(150000, 50000, 30000, 30000, 30000), kCannotPayBack},
      {"just after 30 years", Costs(30000 + 1, 0, 1000, 1500, 2000), kCannotPayBack},
      {"in year 30", Costs(30000 - 1, 0, 1000, 1500, 2000), 30},
      // 1.3 + 0.1 * 3 == 1.0 + 0.2 * 3 exactly; in doubles the right side is larger.
      {"exact arithmetic", Costs(1.3, 1.0, 0.1, 0.15, 0.2), 4},
      {"negative costs", Costs(100, 0, -50, -20, -10), 3},
  };
  for (const auto& c : cases) {
    CalculationState s = c.state;
    FindPayBackYear(s);
    EXPECT_EQ(s.PayBackYear, c.year) << c.name;
  }
}

// A zero in any of the three annual costs makes FindPayBackYear return without writing, so a year
// set earlier stays.
TEST(FindPayBackYearTest, ZeroAnnualCostKeepsThePreviousYear) {
  for (int zero = 0; zero < 3; ++zero) {
    CalculationState s = Costs(150000, 50000, 10000, 20000, 30000);
    (zero == 0 ? s.AnnualCostAerivo : zero == 1 ? s.AnnualCostSensible : s.AnnualCostConventional) = Money();
    s.PayBackYear = 12;
    FindPayBackYear(s);
    EXPECT_EQ(s.PayBackYear, 12) << zero;
  }
}

// The larger total one year after pay-back decides the top.
TEST(PayBackAxisTopTest, RoundTopAboveTheLargerTotal) {
  // The top is strictly above the larger total's size, in thousands, and is rounded. For example,
  // 12345 and 14999 give 15, while 15000 gives 20. 10 gives 0.015, 9.99 and anything smaller gives
  // the floor 0.01, and a negative total of −12345 also gives 15.
  const struct {
    double total;
    double top;  // thousands
  } cases[] = {
      {12345, 15},     {14999, 15},      {15000, 20},   {17345, 20},  {97000, 100},
      {150000, 200},   {99999.99, 100},  {10, 0.015},   {19.5, 20e-3}, {10.5, 0.015},
      {9.99, 0.01},    {0.5, 0.01},      {-3, 0.01},    {-12345, 15}, {1e14, 1e9},
      {1234567, 1500},
  };
  for (const auto& c : cases) {
    // The conventional total is the larger one.
    CalculationState s = Costs(c.total - 1, c.total, 0, 0, 0);
    // With zero annual costs and year 1, the totals at year 2 are just the prices.
    s.PayBackYear = 1;
    std::optional<double> top = PayBackAxisTop(s);
    ASSERT_TRUE(top.has_value()) << c.total;
    EXPECT_DOUBLE_EQ(*top, c.top) << c.total;
    // When a top exists, PayBackAxisTop leaves the year as it was.
    EXPECT_EQ(s.PayBackYear, 1);
  }
}

TEST(PayBackAxisTopTest, UsesTheYearAfterPayBack) {
  CalculationState s = Costs(150000, 50000, 10000, 20000, 30000);
  FindPayBackYear(s);
  ASSERT_EQ(s.PayBackYear, 6);
  // After 7 years: Aerivo 220,000, conventional 260,000.
  EXPECT_EQ(PayBackAxisTop(s), std::optional<double>(300));
}

// A zero larger total gives no top. It also writes kCannotPayBack back, the one case here where
// PayBackAxisTop changes the state.
TEST(PayBackAxisTopTest, ZeroTotalCannotPayBack) {
  CalculationState s = Costs(0, 0, 0, 0, 0);
  s.PayBackYear = 4;
  EXPECT_EQ(PayBackAxisTop(s), std::nullopt);
  EXPECT_EQ(s.PayBackYear, kCannotPayBack);
}

}  // namespace
}  // namespace vs
