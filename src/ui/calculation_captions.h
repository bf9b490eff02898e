// The fixed texts of the economical calculation screen (Form8) and of its
// pay-back window (Form9): objectName and English design text, so that a
// language switch replaces them through one table. Texts set at run time
// (unit captions, currency symbols, results) are not here; the screen model
// holds them.
#pragma once

#include <span>

#include "ui/result_row.h"

namespace vs {

std::span<const Caption> CalculationCaptions();
std::span<const Caption> PayBackCaptions();

}  // namespace vs
