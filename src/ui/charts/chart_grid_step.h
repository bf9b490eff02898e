// The step between a chart's grid lines: 1, 2 or 5 times a power of ten,
// so a scale of any size gets few, round lines. The bar charts, the pay-back
// graph and the psychrometric chart's axis numbers share it.
#pragma once

namespace vs {

// The smallest step of 1, 2 or 5 × 10ⁿ that is at least `least` and cuts
// `span` (same unit) into at most `maxSteps` steps. A span or least that is
// not positive gives 1.
double GridStep(double span, int maxSteps, double least = 0);

}  // namespace vs
