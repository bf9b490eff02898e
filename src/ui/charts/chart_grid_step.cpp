// The round grid step (see chart_grid_step.h).
#include "ui/charts/chart_grid_step.h"

#include <algorithm>
#include <cmath>

namespace vs {

double GridStep(double span, int maxSteps, double least) {
  const double wanted = std::max(maxSteps > 0 ? span / maxSteps : span, least);
  if (!(wanted > 0) || !std::isfinite(wanted)) return 1;
  // A tiny margin keeps a span of exactly 10 steps of 5 at 5, not 10.
  const double target = wanted * (1 - 1e-12);
  double decade = std::pow(10.0, std::floor(std::log10(target)));
  for (;; decade *= 10)
    for (double mantissa : {1.0, 2.0, 5.0})
      if (mantissa * decade >= target) return mantissa * decade;
}

}  // namespace vs
