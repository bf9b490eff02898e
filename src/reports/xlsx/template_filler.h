// Fills a spreadsheet template (.xltx) with the report's values and
// pictures; the result is again a template, which a spreadsheet program
// opens as a new, unsaved workbook.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/content/report_content.h"
#include "reports/xlsx/sheet_picture.h"

namespace vs {

struct TemplateFill {
  std::vector<ReportCell> cells;
  std::vector<SheetPicture> pictures;
  bool tidySheets = false;  // rename the first sheet (remove "idx0", trim blanks) and delete all other sheets
};

struct FillResult {
  bool ok = false;
  std::string bytes;    // the filled .xltx
  std::string message;  // the reason when !ok
};

// Writes into the template's first sheet. A template that is not a readable
// workbook gives ok=false and an English reason; entries the fill does not
// touch are packed back unchanged.
FillResult FillTemplate(std::string_view templateBytes, const TemplateFill& fill);

}  // namespace vs
