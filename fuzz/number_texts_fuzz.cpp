// Fuzz target: reading numbers from any text. The user's reader is the same
// whatever the decimal separator, the invariant reader is the user's reader
// with ".", the leading-number reader agrees with both on a whole number
// text, and every number read has a plain text that reads back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/numbers.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

bool Same(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return !a && !b;
  return std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vs::fuzz::AsBytes(data, size);
  const std::optional<double> dot = vs::ParseNumber(text, '.');
  Require(Same(vs::ParseInvariant(text), dot), "the invariant reader is the reader with \".\"", Shown(text));

  // The same text in a decimal-comma session.
  std::string swapped(text);
  std::replace_if(swapped.begin(), swapped.end(), [](char c) { return c == '.' || c == ','; }, '\x01');
  for (std::size_t i = 0; i < swapped.size(); ++i)
    if (swapped[i] == '\x01') swapped[i] = text[i] == '.' ? ',' : '.';
  Require(Same(vs::ParseNumber(swapped, ','), dot), "the decimal separator changes nothing else", Shown(text));

  const double leading = vs::LeadingNumber(text);
  Require(std::isfinite(leading), "a leading number is finite", Shown(text));
  if (!dot) {
    Require(vs::ToNumber(text, '.') == 0, "a text that is not a number counts as 0", Shown(text));
    return 0;
  }
  Require(std::isfinite(*dot), "a number read is finite", Shown(text));
  Require(vs::ToNumber(text, '.') == *dot, "ToNumber reads what ParseNumber reads", Shown(text));
  if (text.find_first_of("eE") == std::string_view::npos)
    Require(leading == *dot, "the leading number of a plain number is that number", Shown(text));

  const std::string plain = vs::PlainText(*dot);
  const std::optional<double> back = vs::ParseNumber(plain, '.');
  Require(back && vs::PlainText(*back) == plain, "the plain text of a number read reads back", Shown(plain));
  return 0;
}
