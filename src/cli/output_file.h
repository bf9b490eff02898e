// Writing a whole output file for ventsizer-cli: the text goes to a temporary
// file beside the target, which is then renamed over it, so a failed write
// never leaves a half-written or destroyed target.
#pragma once

#include <string>
#include <string_view>

namespace vs::cli {

// Returns false and describes the failure in `error` when the file could not
// be written; the target is then unchanged.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace vs::cli
