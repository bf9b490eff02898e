// Leaves a workbook with its first sheet only, renamed without its "idx0".
#pragma once

#include <string>

#include <pugixml.hpp>

#include "reports/xlsx/package.h"

namespace vs {

// Renames the first sheet (see TidySheetName) and rewrites the defined
// names that mention it; deletes every other sheet with the parts only it
// used, their content types and the defined names that belong to them or
// mention them. The calculation chain goes too (the program rebuilds it),
// and docProps/app.xml loses its list of sheet titles rather than keep
// stale ones. `firstSheet` (the kept sheet's <worksheet>) becomes the selected tab.
bool TidyWorkbook(Package& package, const std::string& workbookPart, pugi::xml_node firstSheet, std::string* message);

}  // namespace vs
