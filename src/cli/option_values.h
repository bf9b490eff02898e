// Numbers of ventsizer-cli options and CSV cells: read with "." as decimal
// separator whatever the locale, and refused (usage error, exit status 2)
// with a message naming the option and its range when they fall outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "core/units.h"

namespace vs::cli {

struct ValueRange {
  double low = 0;
  double high = 0;
  std::string unit;    // shown after the range ("m3/h", "°C"); may be empty
  bool whole = false;  // only whole numbers (fields that accept digits only)
};

// "1 to 500 m3/h"
std::string RangeText(const ValueRange& range);

// The number in `text` (locale-free); a usage error naming `what` when it is
// not a number, not whole where it must be, or outside `range`.
double CheckedNumber(std::string_view what, std::string_view text, const ValueRange& range);

// The option --name as a checked number; nullopt when it was not given.
std::optional<double> NumberOption(const ParsedArgs& args, std::string_view name, const ValueRange& range);

// "--units T,P,A,E": the four unit indexes of the settings section "Form4".
UnitSettings ParseUnits(std::string_view text);

}  // namespace vs::cli
