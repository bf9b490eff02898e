// The round grid step: 1, 2 or 5 × 10ⁿ, the fewest lines that still keep
// within the most steps allowed, never below the least step asked for.
#include "ui/charts/chart_grid_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vs {
namespace {

TEST(GridStep, RoundStepsWithinTheMostSteps) {
  const struct {
    double span;
    int most;
    double least;
    double step;
  } cases[] = {
      {3, 10, 1, 1},      // a small chart keeps a line per kilowatt
      {10, 10, 1, 1},     // exactly ten steps
      {11, 10, 1, 2},
      {71, 10, 1, 10},    // eight units: eight lines, not 72
      {401, 10, 1, 50},   // sixteen units: nine lines, not 402
      {31, 10, 1, 5},     // the longest pay-back axis
      {20, 10, 0, 2},
      {50, 10, 0, 5},
      {50.0001, 10, 0, 10},
      {0.3, 10, 0, 0.05},  // below one
      {100, 1000, 5, 5},   // the least decides
      {100, 1000, 7, 10},
      {100, 1000, 25, 50},
      {0, 10, 0, 1},       // nothing to divide
      {-5, 10, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(GridStep(c.span, c.most, c.least), c.step, c.step * 1e-12)
        << c.span << " / " << c.most << ", least " << c.least;
}

// Over many decades: the step is 1, 2 or 5 × 10ⁿ, keeps to ten steps, and
// the next smaller round step would not.
TEST(GridStep, EverySpanGetsTheSmallestRoundStep) {
  const double smaller[] = {0.5, 0.5, 0.4};  // 1 → 0.5, 2 → 1, 5 → 2
  for (double span = 0.013; span < 2e6; span *= 1.37) {
    const double step = GridStep(span, 10);
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / decade;
    const int which = std::fabs(mantissa - 1) < 1e-9 ? 0 : std::fabs(mantissa - 2) < 1e-9 ? 1 : 2;
    EXPECT_NEAR(mantissa, which == 0 ? 1 : which == 1 ? 2 : 5, 1e-9) << span;
    EXPECT_LE(span / step, 10 + 1e-9) << span;
    EXPECT_GT(span / (step * smaller[which]), 10 - 1e-9) << span;
  }
}

}  // namespace
}  // namespace vs
