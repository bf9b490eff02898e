// Edits of a package's [Content_Types].xml.
#pragma once

#include <string>
#include <string_view>

#include "reports/xlsx/package.h"

namespace vs {

inline constexpr const char* kContentTypesPart = "[Content_Types].xml";

// Each is false with a reason only when [Content_Types].xml is missing or damaged.
bool EnsureDefaultContentType(Package& package, std::string_view extension, std::string_view type, std::string* message);
bool AddOverrideContentType(Package& package, std::string_view part, std::string_view type, std::string* message);
bool RemoveOverrideContentType(Package& package, std::string_view part, std::string* message);

}  // namespace vs
