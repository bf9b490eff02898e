// The shipped templates read back as authored: sizes, print area, texts and looks.
#include <gtest/gtest.h>

#include "reports/xlsx/sheet_layout.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

SheetLayout Layout(const char* name) {
  std::string message;
  const auto layout = ReadSheetLayout(test::ReadDistFile(std::string("Template/") + name), &message);
  EXPECT_TRUE(layout) << message;
  return layout ? *layout : SheetLayout{};
}

TEST(ShippedLayout, SelectionHasItsColumnsRowsAndPrintArea) {
  const SheetLayout s = Layout("Selection.xltx");
  EXPECT_TRUE(s.hasPrintArea);
  EXPECT_EQ(s.lastColumn, 7);
  EXPECT_EQ(s.lastRow, 64);
  EXPECT_EQ(s.columnWidths, (std::vector<double>{14.25, 182.25, 72, 35.25, 182.25, 72, 14.25}));
  ASSERT_EQ(s.rowHeights.size(), 64u);
  EXPECT_DOUBLE_EQ(s.rowHeights[1], 26);
  EXPECT_DOUBLE_EQ(s.rowHeights[63], 12.75);
  ASSERT_EQ(s.texts.size(), 1u);
  EXPECT_EQ(s.texts[0].first, (CellRef{2, 2}));
  EXPECT_EQ(s.texts[0].second, "Aerivo");
  EXPECT_DOUBLE_EQ(s.page.paperWidth, 595.28);
  EXPECT_FALSE(s.page.landscape);
  EXPECT_DOUBLE_EQ(s.page.marginLeft, 36);
  EXPECT_EQ(s.page.fitToWidth, 1);
  EXPECT_EQ(s.page.fitToHeight, 0);
  EXPECT_FALSE(s.page.gridLines);
}

TEST(ShippedLayout, CalculationHasItsColumnsAndTheMergedNote) {
  const SheetLayout c = Layout("Calculation.xltx");
  EXPECT_EQ(c.lastColumn, 9);
  EXPECT_EQ(c.lastRow, 61);
  EXPECT_EQ(c.columnWidths, (std::vector<double>{14.25, 161.25, 77.25, 77.25, 14.25, 171.75, 77.25, 77.25, 14.25}));
  const SheetCell* note = c.Cell(*ParseCellName("B59"));
  ASSERT_TRUE(note);
  ASSERT_TRUE(note->merged);
  EXPECT_EQ(*note->merged, (CellRange{{59, 2}, {60, 8}}));
  EXPECT_TRUE(note->look.wrap);
  EXPECT_TRUE(note->look.italic);
  EXPECT_EQ(note->look.vertical, VerticalAlignment::Top);
  EXPECT_EQ(note->look.horizontal, HorizontalAlignment::Left);
  EXPECT_DOUBLE_EQ(c.rowHeights[58] + c.rowHeights[59], 25.5);
}

TEST(ShippedLayout, ValueCellsCarryTheirNumberFormatsAndLooks) {
  struct Case {
    const char* file;
    const char* cell;
    const char* format;
    HorizontalAlignment horizontal;
    bool bold;
    double size;
  };
  const Case cases[] = {
      {"Selection.xltx", "F8", "0.0", HorizontalAlignment::Right, false, 10},
      {"Selection.xltx", "C13", "General", HorizontalAlignment::Right, false, 10},
      {"Selection.xltx", "F13", "0", HorizontalAlignment::Right, false, 10},
      {"Selection.xltx", "C25", "@", HorizontalAlignment::Right, false, 10},
      {"Selection.xltx", "B19", "General", HorizontalAlignment::Left, false, 10},
      {"Selection.xltx", "B7", "General", HorizontalAlignment::General, true, 11},
      {"Calculation.xltx", "G19", "0.00", HorizontalAlignment::Right, false, 10},
      {"Calculation.xltx", "C23", "0", HorizontalAlignment::Right, false, 10},
      {"Calculation.xltx", "G8", "General", HorizontalAlignment::Center, true, 10},
      {"Calculation.xltx", "B32", "General", HorizontalAlignment::Left, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.cell);
    const SheetLayout layout = Layout(c.file);
    const SheetCell* cell = layout.Cell(*ParseCellName(c.cell));
    ASSERT_TRUE(cell) << "every cell the program writes is in the template";
    EXPECT_EQ(cell->look.numberFormat, c.format);
    EXPECT_EQ(cell->look.horizontal, c.horizontal);
    EXPECT_EQ(cell->look.bold, c.bold);
    EXPECT_DOUBLE_EQ(cell->look.fontSize, c.size);
    EXPECT_EQ(cell->look.fontName, "Liberation Sans");
  }
  const CellLook brand = Layout("Selection.xltx").Look(*ParseCellName("B2"));
  EXPECT_TRUE(brand.bold);
  EXPECT_EQ(brand.color, 0xFF1F3864u);
  EXPECT_GT(brand.fontSize, 11);
}

}  // namespace
}  // namespace vs
