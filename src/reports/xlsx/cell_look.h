// How a cell of a template shows: what the PDF writer needs to draw it as
// the spreadsheet program would.
#pragma once

#include <cstdint>
#include <string>

namespace vs {

enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Bottom, Center, Top };

struct CellLook {
  std::string fontName = "Liberation Sans";
  double fontSize = 10;  // points
  bool bold = false;
  bool italic = false;
  std::uint32_t color = 0xFF000000;  // ARGB
  // General puts numbers right and texts left.
  HorizontalAlignment horizontal = HorizontalAlignment::General;
  VerticalAlignment vertical = VerticalAlignment::Bottom;
  bool wrap = false;
  bool bottomBorder = false;
  std::string numberFormat = "General";  // the format code, "0.0", "@"...
};

}  // namespace vs
