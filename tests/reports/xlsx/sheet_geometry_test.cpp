// Column widths and row heights in points, and where an offset from a cell lands.
#include <gtest/gtest.h>

#include "reports/xlsx/sheet_geometry.h"

namespace vs {
namespace {

TEST(ColumnWidthPoints, RoundsCharactersToWholePixelsAsSpreadsheetProgramsDo) {
  const std::pair<double, double> cases[] = {
      {2.7109375, 14.25},   // 19 px: 2 characters and padding
      {34.7109375, 182.25},  // 243 px
      {13.7109375, 72},      // 96 px
      {8.43, 44.25},         // 59 px
      {0, 0},
  };
  for (const auto& [chars, points] : cases) EXPECT_DOUBLE_EQ(ColumnWidthPoints(chars), points) << chars;
}

// One static document is reloaded by each call, and load_string drops its earlier content, so each
// test checks one geometry before the next Read replaces the XML.
SheetGeometry Read(const char* xml) {
  static pugi::xml_document doc;
  doc.load_string(xml);
  return SheetGeometry::Read(doc.document_element());
}

TEST(SheetGeometry, TakesWidthsAndHeightsFromTheSheetOrItsDefaults) {
  const SheetGeometry a = Read(R"(<worksheet><sheetFormatPr defaultRowHeight="12.75"/><cols><col min="2" max="3" width="13.7109375"/>)"
                               R"(<col min="4" max="4" width="20" hidden="1"/></cols><sheetData><row r="2" ht="30"/><row r="3" hidden="1"/></sheetData></worksheet>)");
  // Column 1 has no col entry and the sheet no defaults, so it gets 61 px, which is 45.75 pt.
  EXPECT_DOUBLE_EQ(a.ColumnWidth(1), 45.75) << "8 characters and 5 pixels";
  EXPECT_DOUBLE_EQ(a.ColumnWidth(3), 72);
  // A hidden column, like the hidden row 3 below, measures 0 whatever width it declares.
  EXPECT_DOUBLE_EQ(a.ColumnWidth(4), 0);
  EXPECT_DOUBLE_EQ(a.RowHeight(1), 12.75);
  EXPECT_DOUBLE_EQ(a.RowHeight(2), 30);
  EXPECT_DOUBLE_EQ(a.RowHeight(3), 0);
  const SheetGeometry b = Read(R"(<worksheet><sheetFormatPr baseColWidth="10" defaultColWidth="13.7109375"/></worksheet>)");
  EXPECT_DOUBLE_EQ(b.ColumnWidth(9), 72) << "defaultColWidth wins over baseColWidth";
  // With no defaultRowHeight, rows fall back to 15 pt.
  EXPECT_DOUBLE_EQ(b.RowHeight(9), 15);
  // baseColWidth alone, with no defaultColWidth, gives 75 px for 10 characters, which is 56.25 pt.
  EXPECT_DOUBLE_EQ(Read("<worksheet><sheetFormatPr baseColWidth=\"10\"/></worksheet>").ColumnWidth(1), 56.25);
}

TEST(SheetGeometry, LocatesAPointFromACellAcrossColumnsAndRows) {
  // Columns: A..C 72 pt, D hidden, E.. 72 pt; rows 20 pt.
  const SheetGeometry g = Read(R"(<worksheet><sheetFormatPr defaultRowHeight="20" defaultColWidth="13.7109375"/>)"
                               R"(<cols><col min="4" max="4" hidden="1"/></cols></worksheet>)");
  struct Case {
    const char* what;
    CellRef anchor;
    double left, top;
    CellRef cell;
    double dx, dy;
  };
  // CellRef is {row, column}. In the second case, 150 pt from B5 crosses B (72) and C (72), leaves
  // 6, skips hidden D and lands in E; 45 pt down crosses rows 5 and 6 (20 each), leaving 5 in row
  // 7. An offset exactly on a boundary belongs to the next cell at 0, and going past A1 clamps
  // there with zero offsets.
  const Case cases[] = {
      {"inside the cell", {5, 2}, 10, 5, {5, 2}, 10, 5},
      {"into the next cells", {5, 2}, 150, 45, {7, 4 + 1}, 6, 5},  // 72+72 then D is hidden
      {"back into the cells before", {5, 3}, -15, -7, {4, 2}, 57, 13},
      {"back past a hidden column", {5, 5}, -10, 0, {5, 3}, 62, 0},
      {"on a boundary", {5, 2}, 72, 20, {6, 3}, 0, 0},
      {"beyond the sheet's edge", {2, 2}, -500, -100, {1, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SheetGeometry::Spot s = g.Locate(c.anchor, c.left, c.top);
    EXPECT_EQ(s.cell, c.cell) << s.cell.row << "," << s.cell.column;
    EXPECT_DOUBLE_EQ(s.dx, c.dx);
    EXPECT_DOUBLE_EQ(s.dy, c.dy);
  }
}

}  // namespace
}  // namespace vs
