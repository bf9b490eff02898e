// The shipped templates read back as authored: sizes, print area, texts and looks.
#include <gtest/gtest.h>

#include "reports/xlsx/sheet_layout.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

// Returns an empty layout when reading fails, so the caller's checks fail on empty values instead
// of dereferencing nothing; the reader's reason goes into the failure message.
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
  // Each width is a whole pixel count times 0.75, the same rounding ColumnWidthPoints uses, for
  // example 19 px to 14.25 pt.
  EXPECT_EQ(s.columnWidths, (std::vector<double>{14.25, 182.25, 72, 35.25, 182.25, 72, 14.25}));
  // rowHeights holds one entry per row up to lastRow, with index 0 for row 1, so index 1 is row 2
  // and index 63 is row 64.
  ASSERT_EQ(s.rowHeights.size(), 64u);
  EXPECT_DOUBLE_EQ(s.rowHeights[1], 26);
  EXPECT_DOUBLE_EQ(s.rowHeights[63], 12.75);
  ASSERT_EQ(s.texts.size(), 1u);
  // Each text pairs its cell with its string; {2, 2} is B2.
  EXPECT_EQ(s.texts[0].first, (CellRef{2, 2}));
  EXPECT_EQ(s.texts[0].second, "Aerivo");
  // 595.28 pt is the width of A4 paper in portrait.
  EXPECT_DOUBLE_EQ(s.page.paperWidth, 595.28);
  EXPECT_FALSE(s.page.landscape);
  EXPECT_DOUBLE_EQ(s.page.marginLeft, 36);
  EXPECT_EQ(s.page.fitToWidth, 1);
  // The page fits to one page wide, and a height of 0 leaves the page count down the sheet free.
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
  // The note covers B59:H60, written as {row, column} corners.
  EXPECT_EQ(*note->merged, (CellRange{{59, 2}, {60, 8}}));
  EXPECT_TRUE(note->look.wrap);
  EXPECT_TRUE(note->look.italic);
  EXPECT_EQ(note->look.vertical, VerticalAlignment::Top);
  EXPECT_EQ(note->look.horizontal, HorizontalAlignment::Left);
  // Rows 59 and 60 (indexes 58 and 59) together give 25.5 pt, the room for the wrapped two-row
  // note.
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
    // Each case reads its template again, so no case sees another's state.
    const SheetLayout layout = Layout(c.file);
    const SheetCell* cell = layout.Cell(*ParseCellName(c.cell));
    ASSERT_TRUE(cell) << "every cell the program writes is in the template";
    EXPECT_EQ(cell->look.numberFormat, c.format);
    EXPECT_EQ(cell->look.horizontal, c.horizontal);
    EXPECT_EQ(cell->look.bold, c.bold);
    EXPECT_DOUBLE_EQ(cell->look.fontSize, c.size);
    EXPECT_EQ(cell->look.fontName, "Liberation Sans");
  }
  // Look returns the cell's look by value, not a pointer like Cell; B2 is checked for a larger
  // bold font than the 11 pt titles and for an exact ARGB colour.
  const CellLook brand = Layout("Selection.xltx").Look(*ParseCellName("B2"));
  EXPECT_TRUE(brand.bold);
  EXPECT_EQ(brand.color, 0xFF1F3864u);
  EXPECT_GT(brand.fontSize, 11);
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

// "B19-B22" and "C23-D25" name every cell of the rectangle.
std::vector<CellRef> Cells(std::string_view list) {
  // Cells are added column by column and row by row within each column, so "C39-D41" gives C39,
  // C40, C41, D39, D40, D41; a name without a dash adds that one cell.
  std::vector<CellRef> cells;
  while (!list.empty()) {
    const std::size_t space = list.find(' ');
    const std::string_view item = list.substr(0, space);
    list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
    const std::size_t dash = item.find('-');
    const CellRef first = *ParseCellName(item.substr(0, dash));
    const CellRef last = dash == std::string_view::npos ? first : *ParseCellName(item.substr(dash + 1));
    for (int c = first.column; c <= last.column; ++c) {
      for (int r = first.row; r <= last.row; ++r) cells.push_back(CellRef{r, c});
    }
  }
  return cells;
}

// Every cell the program writes exists in the template, styled for what it
// holds: a cell missing there would be written unstyled.
TEST(ShippedLayout, EveryCellTheProgramWritesIsStyledForWhatItHolds) {
  // The order matters: Number through Text are the value kinds tested for right alignment and a
  // bottom border below, so a kind inserted between them gets those checks too.
  enum Kind { Title, Head, Section, Label, Number, Number1, Number2, Whole, Text, Note };
  struct Group {
    const char* file;
    Kind kind;
    const char* cells;
  };
  const Group groups[] = {
      {"Selection.xltx", Title, "B7 B12 B17 B39 B18 B23 B28 B33 E18"},
      {"Selection.xltx", Label, "E8 E9 E10 B8 B13 B14 B15 E13 E14 B19-B22 B24-B27 B29-B32 B34-B37 E19-E22"},
      {"Selection.xltx", Text, "C8 F10 C14 C25 C35 F20"},
      {"Selection.xltx", Number1, "F8 F9"},
      {"Selection.xltx", Number, "C13 C15 C19-C22 C24 C26 C27 C29-C32 C34 C36 C37 F19 F21 F22"},
      {"Selection.xltx", Whole, "F13 F14"},
      {"Calculation.xltx", Title, "B7 B12 B22 B27 B31"},
      {"Calculation.xltx", Head, "G8 H8 C14 D14 G14 H14 C18 D18 G18 H18 C33 D33 C37 D37 C38 D38"},
      {"Calculation.xltx", Section, "B14 F14 B18 F18 B32"},
      {"Calculation.xltx", Label, "B8 F9 F10 B15 B16 F15 F16 B19 B20 F19 F20 B23 B24 B25 B28 B29 B34 B35 B39 B40 B41"},
      {"Calculation.xltx", Text, "C8 G9 G10 C35 D35 C39-D41"},
      {"Calculation.xltx", Number1, "H9 H10 G16 H16"},
      {"Calculation.xltx", Number, "C15 D15 C16 D16 G15 H15 C19 D19 C20 D20 C28 D28 C29 D29 C34 D34"},
      {"Calculation.xltx", Number2, "G19 H19 G20 H20"},
      {"Calculation.xltx", Whole, "C23-D25"},
      {"Calculation.xltx", Note, "B59"},
  };
  // Each template is read once before the loop; any file name other than Selection.xltx below
  // selects the calculation layout.
  const SheetLayout selection = Layout("Selection.xltx"), calculation = Layout("Calculation.xltx");
  for (const Group& g : groups) {
    for (const CellRef at : Cells(g.cells)) {
      SCOPED_TRACE(std::string(g.file) + " " + CellName(at));
      const SheetCell* cell = (std::string_view(g.file) == "Selection.xltx" ? selection : calculation).Cell(at);
      // ASSERT ends the whole test at the first missing cell, so later groups go unchecked until
      // it is there.
      ASSERT_TRUE(cell);
      const CellLook& l = cell->look;
      switch (g.kind) {
        // Titles must be exactly 11 pt, while sections must be 10 pt.
        case Title: EXPECT_TRUE(l.bold && l.fontSize == 11); break;
        case Head: EXPECT_TRUE(l.bold && l.horizontal == HorizontalAlignment::Center); break;
        case Section: EXPECT_TRUE(l.bold && l.horizontal == HorizontalAlignment::Left && l.fontSize == 10); break;
        case Label: EXPECT_TRUE(!l.bold && l.horizontal == HorizontalAlignment::Left); break;
        case Number: EXPECT_EQ(l.numberFormat, "General"); break;
        case Number1: EXPECT_EQ(l.numberFormat, "0.0"); break;
        case Number2: EXPECT_EQ(l.numberFormat, "0.00"); break;
        case Whole: EXPECT_EQ(l.numberFormat, "0"); break;
        case Text: EXPECT_EQ(l.numberFormat, "@"); break;
        case Note: EXPECT_TRUE(l.wrap && l.italic && l.vertical == VerticalAlignment::Top); break;
      }
      // Uses the enum's order: Number, Number1, Number2, Whole and Text are the kinds that hold
      // values.
      const bool value = g.kind >= Number && g.kind <= Text;
      if (value) {
        EXPECT_EQ(l.horizontal, HorizontalAlignment::Right);
        EXPECT_TRUE(l.bottomBorder);
      }
    }
  }
}

}  // namespace
}  // namespace vs
