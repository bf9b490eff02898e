// Writing a whole output file for ventsizer-cli through the one atomic
// writer: a regular file is replaced whole or not at all, a link is written
// through, and a device or FIFO (--out /dev/stdout) is written directly.
#pragma once

#include <string>
#include <string_view>

#include "core/atomic_file.h"

namespace vs::cli {

// Returns false and describes the failure in `error` ("cannot write PATH:
// reason") when the file could not be written; a regular target is then unchanged.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);

// An output file written piece by piece through the atomic writer, for
// output made as it is computed. The file is opened at the first piece, so
// a command that fails before it writes leaves the target untouched; it is
// replaced at Finish. A failure throws CliError (kExitOutput, "cannot write
// PATH: reason") and leaves the target as it was, with no temporary file.
class StreamedOutputFile {
 public:
  explicit StreamedOutputFile(std::string path) : path_(std::move(path)) {}
  void Write(std::string_view bytes);
  void Finish();

 private:
  [[noreturn]] void Fail(const WriteResult& r);

  std::string path_;
  bool opened_ = false;
  AtomicFileWriter writer_;
};

}  // namespace vs::cli
