// Cell names read and written.
#include <gtest/gtest.h>

#include "reports/content/report_content.h"

namespace vs {
namespace {

TEST(CellName, ReadsAndWritesTheNamesOfTheWholeSheet) {
  const std::pair<const char*, CellRef> cases[] = {
      {"A1", {1, 1}}, {"B7", {7, 2}}, {"Z9", {9, 26}}, {"AA10", {10, 27}}, {"AZ1", {1, 52}}, {"XFD1048576", {1048576, 16384}},
  };
  for (const auto& [name, cell] : cases) {
    EXPECT_EQ(ParseCellName(name), cell) << name;
    EXPECT_EQ(CellName(cell), name);
  }
}

TEST(CellName, RefusesWhatIsNotACellOfTheSheet) {
  for (const char* name : {"", "A", "7", "A0", "A01", "b7", "B7 ", "$B$7", "XFE1", "A1048577", "A-1", "A1:B2"}) {
    EXPECT_FALSE(ParseCellName(name)) << name;
  }
}

}  // namespace
}  // namespace vs
