/*
 * Collects a report's cells and pictures in call order into a ReportContent, turning cell names
 * into references and numbers into the texts a reader sees; Take hands the result over.
 */
#include "reports/content/report_sheet.h"

#include <charconv>
#include <stdexcept>

#include "core/numbers.h"

namespace vs {

ReportSheet::ReportSheet(std::string templateName, bool tidySheets, char decimalSeparator)
    : separator_(decimalSeparator) {
  content_.templateName = std::move(templateName);
  content_.tidySheets = tidySheets;
}

CellRef ReportSheet::At(std::string_view cell) const {
  // The reports name their cells in code; a wrong name is a programming error.
  const std::optional<CellRef> at = ParseCellName(cell);
  if (!at) throw std::logic_error("not a cell name: " + std::string(cell));
  return *at;
}

void ReportSheet::Text(std::string_view cell, std::string text) {
  content_.cells.push_back(ReportCell{At(cell), false, 0, std::move(text), -1});
}

void ReportSheet::Number(std::string_view cell, double value, int decimals) {
  // With decimals -1 the text is PlainText's general form. The -1 is stored with the cell to mark
  // the template's general format.
  std::string text = decimals < 0 ? PlainText(value, separator_) : FixedText(value, decimals, separator_);
  content_.cells.push_back(ReportCell{At(cell), true, value, std::move(text), decimals});
}

void ReportSheet::Picture(ReportPicture picture) { content_.pictures.push_back(picture); }

// The number is formatted with '.' and the sign of an all-zero result is dropped (-0.04 at one
// decimal → "-0.0" → "0.0"). Then '.' becomes the separator. A conversion that does not fit the
// 400-byte buffer falls back to PlainText.
std::string FixedText(double value, int decimals, char separator) {
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return PlainText(value, separator);
  std::string text(buffer, end);
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);  // no "-0.0"
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace vs
