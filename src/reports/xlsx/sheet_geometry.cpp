/*
 * Computes column widths and row heights in points from a worksheet's sheetFormatPr, cols and row
 * elements. It then walks those sizes to turn a point offset from a cell into a cell plus a
 * remaining offset. Read fills two sparse maps with only the columns and rows the sheet sizes, and
 * ColumnWidth and RowHeight fall back to the sheet defaults for the rest. Locate steps through
 * those lookups along each axis.
 */
#include "reports/xlsx/sheet_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
constexpr double kPointsPerPixel = 0.75;
// Excel's limits: a hidden or absurd width must not send Locate looping.
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;

// Parses a size. An absent attribute, text with no number, an infinite or NaN value, or a negative
// value all give fallback.
double Number(const pugi::xml_attribute& a, double fallback) {
  if (!a) return fallback;
  char* end = nullptr;
  const double v = std::strtod(a.value(), &end);
  return end != a.value() && std::isfinite(v) && v >= 0 ? v : fallback;
}

bool IsTrue(const pugi::xml_attribute& a) {
  const std::string_view v = a.value();
  return v == "1" || v == "true";
}
}  // namespace

double ColumnWidthPoints(double characters) {
  const double mdw = kMaxDigitWidthPixels;
  // Converts characters to whole pixels with a rounding term of trunc(128/7) = 18 in 256ths. For
  // example, 8.43 characters give trunc((2158.08 + 18) / 256 * 7) = 59 pixels, or 44.25 points.
  const double pixels = std::trunc((256 * characters + std::trunc(128 / mdw)) / 256 * mdw);
  return pixels * kPointsPerPixel;
}

SheetGeometry SheetGeometry::Read(const pugi::xml_node& worksheet) {
  SheetGeometry g;
  const pugi::xml_node format = FirstChild(worksheet, "sheetFormatPr");
  if (format.attribute("defaultColWidth")) {
    g.defaultColumnWidth_ = ColumnWidthPoints(Number(format.attribute("defaultColWidth"), 8));
  } else {
    // baseColWidth characters plus 5 pixels of margins and gridline.
    const double base = Number(format.attribute("baseColWidth"), 8);
    // With the usual base of 8 this is (8 × 7 + 5) × 0.75 = 45.75 points.
    g.defaultColumnWidth_ = (std::trunc(base) * kMaxDigitWidthPixels + 5) * kPointsPerPixel;
  }
  g.defaultRowHeight_ = Number(format.attribute("defaultRowHeight"), 15);

  for (pugi::xml_node cols = FirstChild(worksheet, "cols"); cols; cols = NextElement(cols, "cols")) {
    for (pugi::xml_node col = FirstChild(cols, "col"); col; col = NextElement(col, "col")) {
      const int min = col.attribute("min").as_int(0);
      const int max = col.attribute("max").as_int(0);
      // Ranges with a missing or reversed min and max, or reaching past the last column, are
      // ignored. A later col covering the same column overrides an earlier one.
      if (min < 1 || max < min || max > kMaxColumn) continue;
      const double width = IsTrue(col.attribute("hidden")) ? 0
                           : col.attribute("width")       ? ColumnWidthPoints(Number(col.attribute("width"), 0))
                                                          : g.defaultColumnWidth_;
      for (int c = min; c <= max; ++c) g.columnWidths_[c] = width;
    }
  }
  const pugi::xml_node data = FirstChild(worksheet, "sheetData");
  for (pugi::xml_node row = FirstChild(data, "row"); row; row = NextElement(row, "row")) {
    // Rows without a usable r are skipped, so their heights fall back to the default.
    const int r = row.attribute("r").as_int(0);
    if (r < 1 || r > kMaxRow) continue;
    if (IsTrue(row.attribute("hidden"))) {
      g.rowHeights_[r] = 0;
    } else if (row.attribute("ht")) {
      g.rowHeights_[r] = Number(row.attribute("ht"), g.defaultRowHeight_);
    }
  }
  return g;
}

double SheetGeometry::ColumnWidth(int column) const {
  const auto it = columnWidths_.find(column);
  return it == columnWidths_.end() ? defaultColumnWidth_ : it->second;
}

double SheetGeometry::RowHeight(int row) const {
  const auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? defaultRowHeight_ : it->second;
}

namespace {
// Moves along one axis from cell `index` by `offset` points. Widths of zero
// (hidden) are stepped over; the sheet's last cell keeps what is left.
template <typename SizeOf>
std::pair<int, double> Walk(int index, double offset, int last, SizeOf size) {
  // Example with every column 45.75 points wide, starting at column 2: an offset of +100 subtracts
  // two widths and ends in column 4 at 8.5. An offset of -10 steps back into column 1 at 35.75. An
  // offset of -100 runs past column A and returns column 1 at 0.
  if (!std::isfinite(offset)) offset = 0;
  index = std::clamp(index, 1, last);
  while (offset < 0) {
    if (index <= 1) return {1, 0};
    --index;
    offset += size(index);
  }
  // A zero size is never greater than the offset, so a hidden column or row is subtracted as
  // nothing and passed. At the last index the remainder stays, however large.
  while (index < last) {
    const double s = size(index);
    if (offset < s) break;
    offset -= s;
    ++index;
  }
  return {index, offset};
}
}  // namespace

SheetGeometry::Spot SheetGeometry::Locate(CellRef anchor, double left, double top) const {
  const auto [column, dx] = Walk(anchor.column, left, kMaxColumn, [this](int c) { return ColumnWidth(c); });
  const auto [row, dy] = Walk(anchor.row, top, kMaxRow, [this](int r) { return RowHeight(r); });
  return Spot{CellRef{row, column}, dx, dy};
}

}  // namespace vs
