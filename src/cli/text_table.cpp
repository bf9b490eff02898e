// Plain-text tables for ventsizer-cli (see text_table.h).
#include "cli/text_table.h"

#include <algorithm>

namespace vs::cli {

// Bytes of the form 10xxxxxx continue a UTF-8 character, so "°C", which is 3 bytes, counts as 2.
std::size_t DisplayWidth(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;  // continuation bytes add nothing
  return n;
}

std::string TextTable::Render() const {
  std::vector<std::size_t> width;
  auto measure = [&](const std::vector<std::string>& cells) {
    // A row may have more cells than the header, and widths grow to cover the longest row.
    if (width.size() < cells.size()) width.resize(cells.size(), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) width[i] = std::max(width[i], DisplayWidth(cells[i]));
  };
  measure(header_);
  for (const auto& r : rows_) measure(r);

  auto line = [&](const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // This never underflows, because width[i] is at least the width of every cell in column i.
      std::size_t pad = width[i] - DisplayWidth(cells[i]);
      if (i) out += "  ";
      if (i == 0) {
        out += cells[i];
        // A lone first cell gets no padding, and trailing spaces are trimmed from every line.
        if (cells.size() > 1) out.append(pad, ' ');
      } else {
        out.append(pad, ' ');
        out += cells[i];
      }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + "\n";
  };

  std::string out;
  if (!header_.empty()) {
    out += line(header_);
    std::size_t total = 0;
    // The rule spans every column plus the two-space gaps; for example, widths 5 and 3 give 10
    // dashes.
    for (std::size_t i = 0; i < width.size(); ++i) total += width[i] + (i ? 2 : 0);
    out += std::string(total, '-') + "\n";
  }
  for (const auto& r : rows_) out += line(r);
  return out;
}

}  // namespace vs::cli
