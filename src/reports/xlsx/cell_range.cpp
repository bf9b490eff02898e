/*
 * Parses and names cell ranges written as "B7", "A1:G64" or with "$" marks, and always orders the
 * two corners into top-left and bottom-right through Union.
 */
#include "reports/xlsx/cell_range.h"

#include <algorithm>

namespace vs {

namespace {
// Every "$" is dropped wherever it stands, so "$A$1", "A$1" and "A1" parse alike.
std::optional<CellRef> ParseAbsolute(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != '$') plain += c;
  }
  return ParseCellName(plain);
}
}  // namespace

std::optional<CellRange> ParseCellRange(std::string_view text) {
  const std::size_t colon = text.find(':');
  const auto first = ParseAbsolute(text.substr(0, colon));
  if (!first) return std::nullopt;
  // Without a colon the single cell is a range of one.
  if (colon == std::string_view::npos) return CellRange{*first, *first};
  const auto last = ParseAbsolute(text.substr(colon + 1));
  if (!last) return std::nullopt;
  // Building the range as the union of two one-cell ranges orders the corners: "C5:A1" gives first
  // A1 and last C5.
  return Union(CellRange{*first, *first}, CellRange{*last, *last});
}

std::string CellRangeName(const CellRange& range) {
  // A one-cell range is named without a colon, so "B7:B7" is written back as "B7".
  if (range.first == range.last) return CellName(range.first);
  return CellName(range.first) + ":" + CellName(range.last);
}

CellRange Union(const CellRange& a, const CellRange& b) {
  return CellRange{CellRef{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
                   CellRef{std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

}  // namespace vs
