// Fuzz target: the value texts of the settings file. A text is either
// refused (the setting stays) or read as a value in range; what the writers
// produce reads back unchanged.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/settings_operations.h"
#include "core/numbers.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

// The nearest whole number, halves to even (the default rounding mode).
bool NearestIs(double d, double whole) { return std::isfinite(d) && std::nearbyint(d) == whole; }

void CheckTexts(std::string_view text, char sep) {
  double real = -1.25;
  if (vs::ReadReal(text, sep, real)) {
    Require(std::isfinite(real), "a real setting is finite", Shown(text));
    const std::string written = vs::WriteReal(real, sep);
    double back = 0;
    Require(vs::ReadReal(written, sep, back) && vs::WriteReal(back, sep) == written,
            "a written real reads back", Shown(written));
  } else {
    Require(real == -1.25, "a refused real keeps the setting", Shown(text));
  }

  std::int16_t small = -7;
  const auto parsed = vs::ParseNumber(text, sep);
  if (vs::ReadInteger(text, sep, small))
    Require(parsed && NearestIs(*parsed, small), "a 16-bit setting is its number rounded half to even", Shown(text));
  else
    Require(small == -7, "a refused 16-bit setting keeps the setting", Shown(text));

  std::int32_t large = -7;
  if (vs::ReadInteger(text, sep, large))
    Require(parsed && NearestIs(*parsed, large), "a 32-bit setting is its number rounded half to even", Shown(text));
  else
    Require(large == -7, "a refused 32-bit setting keeps the setting", Shown(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vs::fuzz::AsBytes(data, size);
  CheckTexts(text, '.');
  CheckTexts(text, ',');

  std::int16_t leading = -7;
  if (vs::ReadLeadingInteger(text, leading))
    Require(NearestIs(vs::LeadingNumber(text), leading), "a leading-number setting is that number rounded",
            Shown(text));
  else
    Require(leading == -7, "a refused leading-number setting keeps the setting", Shown(text));

  // Whatever integer is stored reads back.
  std::int32_t stored = 0;
  std::memcpy(&stored, data, std::min(size, sizeof stored));
  std::int32_t back = 0;
  Require(vs::ReadInteger(vs::WriteInteger(stored), '.', back) && back == stored, "a written integer reads back",
          vs::WriteInteger(stored));
  return 0;
}
