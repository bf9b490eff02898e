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

namespace vs {
namespace {

TEST(ReadCellText, DecodesTheEscapesSoAWrittenTextReadsBackAsGiven) {
  const std::string texts[] = {"plain", std::string("a\0b\x1f", 4), "_x0041_ and _x005F_", "_x12_ _xZZZZ_", "°C 日本"};
  for (const std::string& text : texts) EXPECT_EQ(ReadCellText(CellText(text)), text) << text;
  EXPECT_EQ(ReadCellText("_x00e9__xD800_"), "é\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vs
