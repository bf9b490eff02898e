// A rectangle of cells as written in a sheet ("A1:G64", "$A$1:$G$64", "B7").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reports/content/report_content.h"

namespace vs {

struct CellRange {
  CellRef first;
  CellRef last;
  friend bool operator==(const CellRange&, const CellRange&) = default;
};

// "$" marks are allowed; a single cell is a range of one.
std::optional<CellRange> ParseCellRange(std::string_view text);
std::string CellRangeName(const CellRange& range);
// The smallest range holding both.
CellRange Union(const CellRange& a, const CellRange& b);

}  // namespace vs
