// The sizes of a worksheet's columns and rows in points, as a spreadsheet
// program lays them out, and where a point offset from a cell lands.
#pragma once

#include <map>

#include <pugixml.hpp>

#include "reports/content/report_content.h"

namespace vs {

// Column widths are stored in characters of the default font's widest digit
// (7 pixels for the 10–11 pt fonts our templates use); a pixel is 0.75 pt.
inline constexpr int kMaxDigitWidthPixels = 7;
double ColumnWidthPoints(double characters);

class SheetGeometry {
 public:
  // Reads <cols>, <sheetFormatPr> and the rows' heights of a <worksheet>.
  static SheetGeometry Read(const pugi::xml_node& worksheet);

  double ColumnWidth(int column) const;
  double RowHeight(int row) const;

  struct Spot {
    CellRef cell;
    double dx = 0;  // points right of the cell's left edge
    double dy = 0;  // points below its top edge
  };
  // The cell holding the point `left`, `top` points from `anchor`'s upper
  // left corner (negative goes left or up), and the offset within it. A
  // point beyond column A or row 1 is held at the sheet's edge.
  Spot Locate(CellRef anchor, double left, double top) const;

 private:
  double defaultColumnWidth_ = 0;
  double defaultRowHeight_ = 15;
  std::map<int, double> columnWidths_;  // only those <cols> sets
  std::map<int, double> rowHeights_;    // only those <row ht> sets
};

}  // namespace vs
