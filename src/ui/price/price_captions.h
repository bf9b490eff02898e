// The fixed texts of the price dialog (Form7): objectName and English design
// text, so that a language switch replaces them through one table.
#pragma once

#include <span>

#include "ui/screen/result_row.h"

namespace vs {

std::span<const Caption> PriceCaptions();

}  // namespace vs
