// ventsizer-cli's output files (see output_file.h).
#include "cli/output_file.h"

#include "cli/cli_error.h"
#include "core/atomic_file.h"

namespace vs::cli {

// WriteFileAtomically's result tests false on failure. The path and the writer's reason then go
// into `error`, which is left as it was on success, and `ok` is returned as the outcome.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error) {
  WriteResult written = WriteFileAtomically(path, bytes);
  if (!written) error = "cannot write " + path + ": " + written.reason;
  return written.ok;
}

void StreamedOutputFile::Fail(const WriteResult& r) {
  throw CliError(kExitOutput, "cannot write " + path_ + ": " + r.reason);
}

void StreamedOutputFile::Write(std::string_view bytes) {
  if (!opened_) {
    opened_ = true;
    if (WriteResult r = writer_.Open(path_); !r) Fail(r);
  }
  if (WriteResult r = writer_.Append(bytes); !r) Fail(r);
}

void StreamedOutputFile::Finish() {
  // A Finish with no Write before it still opens the target through an empty Write, so a command
  // that produced nothing replaces the file with an empty one.
  if (!opened_) Write({});
  if (WriteResult r = writer_.Commit(); !r) Fail(r);
}

}  // namespace vs::cli
