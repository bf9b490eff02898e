// Numbers of ventsizer-cli options and CSV cells (see option_values.h).
#include "cli/option_values.h"

#include <cmath>
#include <vector>

#include "cli/cli_error.h"
#include "core/numbers.h"

namespace vs::cli {

// The low and high bounds joined by "to", with the unit added after a blank only when the range
// has one.
std::string RangeText(const ValueRange& range) {
  std::string out = PlainText(range.low) + " to " + PlainText(range.high);
  if (!range.unit.empty()) out += " " + range.unit;
  return out;
}

// Checks in this order, and the first failure throws a UsageError that names the field and the
// trimmed text: the text must parse as a finite number, it must be whole if the range says so, and
// it must lie within the bounds, both of which are inclusive. So "2.5" for a whole-number field is
// reported as not whole before any range check.
double CheckedNumber(std::string_view what, std::string_view text, const ValueRange& range) {
  auto v = ParseInvariant(Trim(text));
  std::string shown(Trim(text));
  if (!v || !std::isfinite(*v))
    throw UsageError(std::string(what) + ": \"" + shown + "\" is not a number (use \".\" as decimal separator)");
  // For example 3 passes, but 3.5 differs from its truncation 3 and is refused.
  if (range.whole && *v != std::trunc(*v))
    throw UsageError(std::string(what) + ": " + shown + " must be a whole number from " + RangeText(range));
  if (*v < range.low || *v > range.high)
    throw UsageError(std::string(what) + ": " + shown + " is out of range; allowed " + RangeText(range));
  return *v;
}

// An option that was not given yields nullopt rather than an error.
std::optional<double> NumberOption(const ParsedArgs& args, std::string_view name, const ValueRange& range) {
  auto text = args.Value(name);
  if (!text) return std::nullopt;
  return CheckedNumber("--" + std::string(name), *text, range);
}

// Splits at every comma and keeps empty pieces, so "0,1,2" or "0,1,2,0," give the wrong count, and
// in "0,,1,2" the empty piece fails as not a number.
UnitSettings ParseUnits(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.size() != 4)
    throw UsageError("--units: \"" + std::string(text) +
                     "\" must be four indexes T,P,A,E (temperature 0-1, pressure 0-2, airflow 0-2, enthalpy 0-2)");
  const char* names[4] = {"temperature", "pressure", "airflow", "enthalpy"};
  const std::int16_t max[4] = {kMaxTemperatureUnit, kMaxPressureUnit, kMaxAirflowUnit, kMaxEnthalpyUnit};
  std::int16_t v[4];
  for (int i = 0; i < 4; ++i) {
    ValueRange r{0, static_cast<double>(max[i]), "", true};
    // Each index must be a whole number from 0 up to that unit's maximum, so the cast to int16_t
    // keeps its value.
    v[i] = static_cast<std::int16_t>(CheckedNumber(std::string("--units (") + names[i] + ")", parts[i], r));
  }
  UnitSettings u;
  u.Temperature = v[0];
  u.Pressure = v[1];
  u.Airflow = v[2];
  u.Enthalpy = v[3];
  return u;
}

}  // namespace vs::cli
