// Plain-text tables for ventsizer-cli's readable output: columns padded to
// their widest cell, the first column left-aligned, the others right-aligned.
#pragma once

#include <string>
#include <vector>

namespace vs::cli {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> header = {}) : header_(std::move(header)) {}
  void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  // The table, one line per row, a rule under the header when there is one.
  std::string Render() const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

// The number of characters a UTF-8 text shows (°, ³ count once).
std::size_t DisplayWidth(const std::string& text);

}  // namespace vs::cli
