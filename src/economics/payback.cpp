// Pay-back year search and the round top of the pay-back graph.
#include "economics/payback.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"

namespace vs {

namespace {

constexpr std::int64_t kSmallestTop = 10;  // units; a graph of 0 to 10 in steps of 2
constexpr double kLargestTop = 1e9;        // thousands

// A round value above `whole` (at least 10): the first digit followed by 5,
// or the first digit raised by one, then zeros.
double RoundTop(std::int64_t whole) {
  std::string digits = std::to_string(whole);
  const int n = static_cast<int>(digits.size());
  const int d1 = digits[0] - '0';
  const int d12 = d1 * 10 + (digits[1] - '0');
  const double up = RoundWhole(d12 / 10.0);
  double scale = 1;
  for (int i = 0; i < n - 2; ++i) scale *= 10;
  if (up == d1) return (d1 * 10 + 5) * scale;
  return up * 10 * scale;
}

}  // namespace

void FindPayBackYear(CalculationState& st) {
  if (st.AnnualCostAerivo.IsZero() || st.AnnualCostSensible.IsZero() || st.AnnualCostConventional.IsZero())
    return;
  for (std::int32_t i = 1;; ++i) {
    if (st.PriceAerivo + st.AnnualCostAerivo * i < st.PriceConventional + st.AnnualCostConventional * i ||
        i > 30) {
      st.PayBackYear = i;
      return;
    }
  }
}

std::optional<double> PayBackAxisTop(CalculationState& st) {
  const std::int64_t years = st.PayBackYear + 1;
  const Money a = st.PriceAerivo + st.AnnualCostAerivo * years;
  const Money c = st.PriceConventional + st.AnnualCostConventional * years;
  const Money h = c < a ? a : c;
  if (h.IsZero()) {
    st.PayBackYear = kCannotPayBack;
    return std::nullopt;
  }
  // The magnitude's whole units; Min() has no positive counterpart, and its
  // magnitude is far beyond the cap anyway.
  std::int64_t whole = h == Money::Min() ? Money::Max().WholeUnits() : std::max(h, Money() - h).WholeUnits();
  double top = whole < 10 ? static_cast<double>(kSmallestTop) : RoundTop(whole);
  return std::min(top / 1000, kLargestTop);
}

}  // namespace vs
