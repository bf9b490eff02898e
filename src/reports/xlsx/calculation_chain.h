// The workbook's calculation chain lists formula cells; once a formula is
// overwritten or its sheet deleted the list is stale, and a spreadsheet
// program rebuilds it when it is missing, so it is dropped.
#pragma once

#include <string>

#include "reports/xlsx/package.h"

namespace vs {

bool DropCalculationChain(Package& package, const std::string& workbookPart, std::string* message);

}  // namespace vs
