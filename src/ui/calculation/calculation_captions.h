// The fixed texts of the economical calculation screen (Form8) and of its
// pay-back window (Form9): objectName and English design text, so that a
// language switch replaces them through one table. Texts set at run time
// (unit captions, currency symbols, results) are not here; the screen model
// holds them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ui/screen/result_row.h"

namespace vs {

std::span<const Caption> CalculationCaptions();
std::span<const Caption> PayBackCaptions();

// The design text of a control of `captions`; nullopt for a control that has none.
std::optional<std::string_view> DesignCaption(std::span<const Caption> captions, std::string_view objectName);

}  // namespace vs
