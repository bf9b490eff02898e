// What the PDF writer needs from a template's first sheet to lay a report
// out as the spreadsheet program prints it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/content/report_content.h"
#include "reports/xlsx/cell_look.h"
#include "reports/xlsx/cell_range.h"

namespace vs {

struct SheetCell {
  CellRef at;
  CellLook look;
  std::optional<CellRange> merged;  // the merged range the cell starts, if any
};

struct PageSetup {
  double paperWidth = 595.28;  // points; A4 unless the sheet names another paper
  double paperHeight = 841.89;
  bool landscape = false;
  double marginLeft = 54, marginRight = 54, marginTop = 72, marginBottom = 72;  // points
  int fitToWidth = 0;   // pages across; 0 when the sheet is not fitted to pages
  int fitToHeight = 0;  // pages down; 0 for as many as it takes
  bool gridLines = false;
};

struct SheetLayout {
  std::vector<double> columnWidths;  // points, index 0 = column A, up to lastColumn (or the last of <cols>)
  std::vector<double> rowHeights;    // points, index 0 = row 1, up to lastRow
  int firstColumn = 1, firstRow = 1;
  int lastColumn = 1, lastRow = 1;  // the print area's (or the used range's)
  bool hasPrintArea = false;
  std::vector<std::pair<CellRef, std::string>> texts;  // the template's own constant texts
  std::vector<SheetCell> cells;                         // every cell the sheet lists, in order
  std::vector<CellRange> merges;
  CellLook defaultLook;  // of a cell the sheet does not list
  PageSetup page;

  const SheetCell* Cell(CellRef at) const;
  // The look of `at`, listed or not.
  const CellLook& Look(CellRef at) const;
};

std::optional<SheetLayout> ReadSheetLayout(std::string_view templateBytes, std::string* message = nullptr);

}  // namespace vs
