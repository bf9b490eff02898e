// Cell texts made safe for the file.
#include <gtest/gtest.h>

#include "reports/xlsx/cell_text.h"

namespace vs {
namespace {

TEST(CellText, KeepsUtf8AndEscapesWhatXmlCannotHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"m³/h 20 °C 日本", "m³/h 20 °C 日本"},
      {"tab\tline\n", "tab\tline\n"},
      {std::string("a\0b", 3), "a_x0000_b"},
      {"\x1f", "_x001F_"},
      {"_x0041_ _x41_", "_x005F_x0041_ _x41_"},
      {"\xC3", "\xEF\xBF\xBD"},              // cut sequence
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFF
  };
  for (const auto& [text, safe] : cases) EXPECT_EQ(CellText(text), safe) << text;
}

}  // namespace
}  // namespace vs
