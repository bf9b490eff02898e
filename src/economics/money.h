// Money: an exact amount in 1/10000 of a currency unit. Used by the economic
// engine, the pay-back view, calculation files and the reports, so sums and
// comparisons of prices and costs are exact.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace vs {

class Money {
 public:
  static constexpr std::int64_t kScale = 10000;  // counts per currency unit

  constexpr Money() = default;

  // An amount given as its count of 1/10000 (calculation files store it so).
  static constexpr Money FromRaw(std::int64_t count) { return Money(count); }
  // Whole currency units; saturates beyond the representable range.
  static Money FromUnits(std::int64_t units);
  // Rounds v currency units to the nearest 1/10000, ties to even. nullopt
  // for NaN, infinities and amounts beyond about ±9.22e14 units.
  static std::optional<Money> FromDouble(double v);
  // As FromDouble, but NaN gives 0 and anything too large the nearest limit,
  // for results of computations that must always give an amount.
  static Money FromDoubleSaturated(double v);

  static constexpr Money Max() { return Money(INT64_MAX); }
  static constexpr Money Min() { return Money(INT64_MIN); }

  constexpr std::int64_t Raw() const { return count_; }
  // The whole units, cut toward zero (-12.99 -> -12).
  constexpr std::int64_t WholeUnits() const { return count_ / kScale; }
  // The amount with its fraction cut toward zero.
  constexpr Money Truncated() const { return Money(count_ / kScale * kScale); }
  double ToDouble() const { return static_cast<double>(count_) / kScale; }
  constexpr bool IsZero() const { return count_ == 0; }

  // Exact while the result is representable; beyond that they saturate at
  // Max() or Min() instead of wrapping.
  friend Money operator+(Money a, Money b);
  friend Money operator-(Money a, Money b);
  friend Money operator*(Money a, std::int64_t n);
  friend Money operator*(std::int64_t n, Money a) { return a * n; }
  Money& operator+=(Money b) { return *this = *this + b; }
  Money& operator-=(Money b) { return *this = *this - b; }

  friend constexpr auto operator<=>(Money a, Money b) = default;
  friend constexpr bool operator==(Money a, Money b) = default;

 private:
  constexpr explicit Money(std::int64_t count) : count_(count) {}
  std::int64_t count_ = 0;
};

}  // namespace vs
