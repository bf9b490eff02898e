// Text made safe for a cell of a spreadsheet file.
#pragma once

#include <string>
#include <string_view>

namespace vs {

// Bytes that are not UTF-8 become U+FFFD; control characters XML cannot
// hold become the _xHHHH_ escapes spreadsheet programs decode, and a
// literal "_xHHHH_" is escaped so it reads back as written.
std::string CellText(std::string_view text);

}  // namespace vs
