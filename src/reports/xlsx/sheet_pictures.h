// Placing PNG pictures on a worksheet through its drawing part.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "reports/xlsx/package.h"
#include "reports/xlsx/sheet_picture.h"

namespace vs {

inline constexpr long kEmuPerPoint = 12700;

// Adds each picture as media, anchored at the cell where its upper left
// corner falls, to the sheet's drawing (a new one when it has none). False
// with a reason for a picture that is not a PNG or has no size, or a damaged part.
bool AddSheetPictures(Package& package, const std::string& sheetPart, pugi::xml_node worksheet,
                      const std::vector<SheetPicture>& pictures, std::string* message);

}  // namespace vs
