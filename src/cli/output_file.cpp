// ventsizer-cli's output files (see output_file.h).
#include "cli/output_file.h"

#include "core/atomic_file.h"

namespace vs::cli {

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error) {
  WriteResult written = WriteFileAtomically(path, bytes);
  if (!written) error = "cannot write " + path + ": " + written.reason;
  return written.ok;
}

}  // namespace vs::cli
