/*
 * Checks A1-style names both ways: letters give a one-based column and digits a one-based row, and
 * CellName writes the same name back. Names that are empty or lower-case, have a zero or
 * leading-zero row, go past XFD or row 1048576, or carry blanks or dollar signs are refused.
 */
#include <gtest/gtest.h>

#include "reports/content/report_content.h"

namespace vs {
namespace {

TEST(CellName, ReadsAndWritesBack) {
  const struct {
    const char* name;
    int row, column;
  } cases[] = {{"A1", 1, 1}, {"B7", 7, 2}, {"Z10", 10, 26}, {"AA1", 1, 27}, {"XFD1048576", 1048576, 16384}};
  for (const auto& c : cases) {
    const auto at = ParseCellName(c.name);
    ASSERT_TRUE(at) << c.name;
    EXPECT_EQ(at->row, c.row) << c.name;
    EXPECT_EQ(at->column, c.column) << c.name;
    EXPECT_EQ(CellName(*at), c.name);
  }
}

TEST(CellName, RefusesWhatIsNoCell) {
  for (const char* name : {"", "A", "7", "a1", "A0", "A01", "B-1", "XFE1", "A1048577", "A1 ", "$A$1"})
    EXPECT_FALSE(ParseCellName(name)) << name;
}

}  // namespace
}  // namespace vs
