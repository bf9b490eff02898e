// Writing values into a worksheet's <sheetData>.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "reports/content/report_content.h"

namespace vs {

// Writes each cell with its type: text inline, numbers as <v>. A cell that
// exists keeps its style and loses any formula or old value; a missing row
// or cell is inserted in order, styled as its row when the row says so.
// <dimension> is widened to cover the cells written. Returns true when a
// formula was removed, so the caller can drop the workbook's calculation chain.
bool WriteSheetCells(pugi::xml_node worksheet, const std::vector<ReportCell>& cells);

}  // namespace vs
