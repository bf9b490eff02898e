// Finding a workbook's main part and its first sheet.
#pragma once

#include <string>

#include "reports/xlsx/package.h"

namespace vs {

struct FirstSheet {
  std::string workbookPart;  // normally xl/workbook.xml
  std::string sheetPart;     // where the first <sheet> element's relationship points
};

// Follows the package's office-document relationship (xl/workbook.xml when
// there is none) and the first <sheet> of the workbook; false with a reason
// when either is missing or damaged.
bool FindFirstSheet(Package& package, FirstSheet* found, std::string* message);

}  // namespace vs
