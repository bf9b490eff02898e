// The fixed texts of the price dialog (Form7): objectName and English design
// text, so that a language switch replaces them through one table.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ui/screen/result_row.h"

namespace vs {

std::span<const Caption> PriceCaptions();

// The names assistive tools read for the controls whose caption does not
// say what they hold (a caption shared by two controls, a broken caption,
// none at all). Each text's "{...}" parts are phrases of the language file.
std::span<const Caption> PriceAccessibleNames();
// The name of `control` with its phrases in the language of `translate`
// (English when empty); empty for a control the table does not name.
std::string PriceAccessibleName(std::string_view control,
                                const std::function<std::string(std::string_view)>& translate = {});

}  // namespace vs
