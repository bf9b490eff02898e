// Writes a report's cells in order, by cell name, with the number texts a
// reader of the sheet sees in the user's decimal separator.
#pragma once

#include <string>
#include <string_view>

#include "reports/content/report_content.h"

namespace vs {

class ReportSheet {
 public:
  ReportSheet(std::string templateName, bool tidySheets, char decimalSeparator);

  void Text(std::string_view cell, std::string text);
  // `decimals` as the template formats the cell; -1 for its general format.
  void Number(std::string_view cell, double value, int decimals = -1);
  void Picture(ReportPicture picture);

  ReportContent Take() { return std::move(content_); }

 private:
  CellRef At(std::string_view cell) const;

  ReportContent content_;
  char separator_;
};

// `value` with exactly `decimals` decimals and `separator` ("72.40").
std::string FixedText(double value, int decimals, char separator);

}  // namespace vs
