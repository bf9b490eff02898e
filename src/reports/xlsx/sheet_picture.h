// A picture to place on a sheet.
#pragma once

#include <string>

#include "reports/content/report_content.h"

namespace vs {

struct SheetPicture {
  CellRef anchor;
  double left = 0, top = 0;      // points from the anchor cell's upper left corner; may be negative
  double width = 0, height = 0;  // points as placed
  std::string png;               // the PNG file's bytes
};

}  // namespace vs
