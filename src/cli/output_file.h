// Writing a whole output file for ventsizer-cli through the one atomic
// writer: a regular file is replaced whole or not at all, a link is written
// through, and a device or FIFO (--out /dev/stdout) is written directly.
#pragma once

#include <string>
#include <string_view>

namespace vs::cli {

// Returns false and describes the failure in `error` ("cannot write PATH:
// reason") when the file could not be written; a regular target is then unchanged.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace vs::cli
