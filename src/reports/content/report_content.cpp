/*
 * Converts between spreadsheet cell names and row/column pairs, and finds written cells in a
 * ReportContent by either form.
 */
#include "reports/content/report_content.h"

#include <charconv>

namespace vs {

namespace {
constexpr int kMaxColumn = 16384;   // XFD
constexpr int kMaxRow = 1048576;
}  // namespace

// Only uppercase letters followed by a decimal row are accepted. The column is counted in base 26
// with A as 1 ("AB" = 1 × 26 + 2 = 28) and is checked at each letter so it cannot overflow.
// Leading zeros, lowercase, trailing characters and rows outside 1 to 1048576 give nullopt.
std::optional<CellRef> ParseCellName(std::string_view name) {
  std::size_t i = 0;
  int column = 0;
  while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z') {
    column = column * 26 + (name[i] - 'A' + 1);
    if (column > kMaxColumn) return std::nullopt;
    ++i;
  }
  if (i == 0 || i == name.size() || name[i] == '0') return std::nullopt;
  int row = 0;
  const auto [end, error] = std::from_chars(name.data() + i, name.data() + name.size(), row);
  if (error != std::errc{} || end != name.data() + name.size() || row < 1 || row > kMaxRow) return std::nullopt;
  return CellRef{row, column};
}

std::string CellName(CellRef cell) {
  std::string letters;
  for (int c = cell.column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(cell.row);
}

// The search is linear and returns the first match, so for a cell written twice the earlier write
// is found.
const ReportCell* ReportContent::Find(CellRef at) const {
  for (const ReportCell& cell : cells)
    if (cell.at == at) return &cell;
  return nullptr;
}

const ReportCell* ReportContent::Find(std::string_view name) const {
  const std::optional<CellRef> at = ParseCellName(name);
  return at ? Find(*at) : nullptr;
}

}  // namespace vs
