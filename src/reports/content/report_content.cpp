#include "reports/content/report_content.h"

namespace vs {

namespace {
// The largest sheet a spreadsheet file may describe: XFD1048576.
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;
}  // namespace

std::optional<CellRef> ParseCellName(std::string_view name) {
  std::size_t i = 0;
  long column = 0;
  while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z') {
    column = column * 26 + (name[i] - 'A' + 1);
    if (column > kMaxColumn) return std::nullopt;
    ++i;
  }
  if (i == 0 || i == name.size() || name[i] == '0') return std::nullopt;
  long row = 0;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    row = row * 10 + (name[i] - '0');
    if (row > kMaxRow) return std::nullopt;
  }
  return CellRef{static_cast<int>(row), static_cast<int>(column)};
}

std::string CellName(CellRef cell) {
  std::string letters;
  for (int c = cell.column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(cell.row);
}

}  // namespace vs
