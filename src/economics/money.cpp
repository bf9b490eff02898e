// Money conversions and saturating arithmetic.
#include "economics/money.h"

#include <cmath>
#include <limits>

namespace vs {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// 2^63 as a double: scaled values at or beyond it do not fit.
constexpr double kTwo63 = 9223372036854775808.0;

// Rounds to the nearest whole number, ties to the even neighbour. Works on
// the exact fraction (s - floor(s) is exact for doubles), whatever rounding
// mode the floating-point unit is in.
double RoundHalfEven(double s) {
  double f = std::floor(s);
  double frac = s - f;
  if (frac > 0.5) return f + 1;
  if (frac < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

Money Money::FromUnits(std::int64_t units) {
  if (units > kMax / kScale) return Max();
  if (units < kMin / kScale) return Min();
  return Money(units * kScale);
}

std::optional<Money> Money::FromDouble(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  double s = RoundHalfEven(v * static_cast<double>(kScale));
  // -2^63 is representable, +2^63 is not.
  if (s >= kTwo63 || s < -kTwo63) return std::nullopt;
  return Money(static_cast<std::int64_t>(s));
}

Money Money::FromDoubleSaturated(double v) {
  if (std::isnan(v)) return Money();
  if (auto m = FromDouble(v)) return *m;
  return v > 0 ? Max() : Min();
}

Money operator+(Money a, Money b) {
  if (b.count_ > 0 && a.count_ > kMax - b.count_) return Money::Max();
  if (b.count_ < 0 && a.count_ < kMin - b.count_) return Money::Min();
  return Money(a.count_ + b.count_);
}

Money operator-(Money a, Money b) {
  if (b.count_ < 0 && a.count_ > kMax + b.count_) return Money::Max();
  if (b.count_ > 0 && a.count_ < kMin + b.count_) return Money::Min();
  return Money(a.count_ - b.count_);
}

Money operator*(Money a, std::int64_t n) {
  if (a.count_ == 0 || n == 0) return Money();
  bool negative = (a.count_ < 0) != (n < 0);
  // Compare magnitudes in unsigned arithmetic, where |kMin| is representable.
  auto mag = [](std::int64_t x) {
    return x < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
  };
  std::uint64_t ma = mag(a.count_), mn = mag(n);
  std::uint64_t limit = negative ? std::uint64_t(1) << 63 : static_cast<std::uint64_t>(kMax);
  if (ma > limit / mn) return negative ? Money::Min() : Money::Max();
  std::uint64_t product = ma * mn;
  if (negative) return Money(static_cast<std::int64_t>(std::uint64_t(0) - product));
  return Money(static_cast<std::int64_t>(product));
}

}  // namespace vs
