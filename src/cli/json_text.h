// ventsizer-cli's --json output: documents are built as nlohmann::ordered_json
// (members stay in the order they were added) and printed by JsonText with two
// blanks per level and UTF-8 unescaped. Floating-point numbers print as
// std::to_chars gives them: the shortest text that reads back to the same
// double, whole values without ".0" (24, not 24.0), -0 as 0, NaN and infinities
// as null. nlohmann's own form differs (24.0, 0.0001 where to_chars gives
// 1e-04), so the printing of numbers is ours and everything else is nlohmann's.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vs::cli {

using Json = nlohmann::ordered_json;

// The document as ventsizer-cli writes it, ended by a line break.
std::string JsonText(const Json& document);

// A floating-point number as JsonText writes it.
std::string JsonNumber(double value);

}  // namespace vs::cli
