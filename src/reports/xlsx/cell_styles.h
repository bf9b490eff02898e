// A workbook's cell formats (xl/styles.xml) read into looks.
#pragma once

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "reports/xlsx/cell_look.h"

namespace vs {

class CellStyles {
 public:
  // From a <styleSheet>; a null node gives the spreadsheet defaults.
  static CellStyles Read(const pugi::xml_node& styleSheet);
  // The look of cell format `index` (a cell's s attribute); the first
  // format's for an index the workbook does not have.
  const CellLook& Look(int index) const;

 private:
  std::vector<CellLook> looks_;
  CellLook default_;
};

// The code of a format the file names only by number ("0.00" for 2).
std::string BuiltInNumberFormat(int id);

}  // namespace vs
