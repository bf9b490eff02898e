// The one writer of whole files: settings, price list, CLI output. A regular
// file is replaced through a unique temporary file in its folder, synced
// before and after the rename, so a reader sees the old bytes or the new ones
// and a failure leaves the old file as it was.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vs {

// The steps of a replacement, in order; named so tests can make one fail.
enum class WriteStep {
  CreateTemporary,  // the unique temporary file beside the target
  Write,            // the bytes into it
  Sync,             // flushed to the disk before the rename
  Rename,           // over the target
  SyncFolder,       // the folder entry made durable
};

struct WriteResult {
  bool ok = false;
  std::string message;  // names the file and the reason; empty when ok
  std::string reason;   // the reason alone ("No space left on device")
  explicit operator bool() const { return ok; }
};

// Test seam: asked before each step; a nonzero errno value makes that step
// fail with it. Empty in normal use.
using WriteFault = std::function<int(WriteStep)>;

// Writes `bytes` as the whole content of `path`.
// - A symbolic link is written through to the file it names; the link stays.
// - Anything that exists and is not a regular file (a device, a FIFO,
//   /dev/stdout) is written directly, never replaced; a FIFO nobody reads
//   is reported instead of waited for.
// - An existing file keeps its mode; one without any write bit is refused,
//   even for the superuser, as is a file in a folder without any write bit.
// - On any failure the old file is intact and no temporary file is left.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                const WriteFault& fault = {});

// The same replacement for content made piece by piece (a schedule written
// as its rooms are computed, so that it is never held whole): Open, Append
// as often as needed, Commit. The pieces go into the temporary file, or
// straight into a device or FIFO. Until Commit succeeds the old file is as
// it was; a failed step, or a writer destroyed before its Commit, removes
// the temporary file. After a failure every call gives that failure.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(WriteFault fault = {});
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // The checks of WriteFileAtomically and the temporary file.
  WriteResult Open(const std::string& path);
  WriteResult Append(std::string_view bytes);
  WriteResult Commit();

 private:
  struct Handle;  // the open descriptor
  enum class State { Closed, Open, Failed, Done };

  void Abandon();
  WriteResult Failed(std::string reason);
  // What Append and Commit give when nothing is open for them.
  WriteResult Refused() const;

  WriteFault fault_;
  std::unique_ptr<Handle> handle_;
  State state_ = State::Closed;
  std::string path_;       // as given, for the messages
  std::string target_;     // the real file, links followed
  bool targetExists_ = false;
  bool direct_ = false;    // a device or FIFO written straight
  std::string temporary_;  // while it exists
  std::string buffer_;     // pieces not written yet
  WriteResult failure_;
};

// The target whose temporary file `name` (a name without its folder) is:
// ".Def.ini.k3x9q2ab.tmp" gives "Def.ini". Empty when the name is not of the
// writer's form: "." + target + "." + 8 small letters or digits + ".tmp".
std::string TemporaryTarget(std::string_view name);

// A temporary file younger than this may belong to a write still running in
// another process (a write takes moments; this leaves hours of margin for a
// slow disk or a suspended machine).
inline constexpr std::time_t kStaleTemporaryAge = 60 * 60;  // seconds

// Removes the temporary files that writes killed before their rename left in
// `folder` for the targets `owned` accepts (a file name without its folder),
// when their status last changed at least kStaleTemporaryAge before `now`.
// Only regular files of the writer's naming form are touched; links,
// folders and every other name are left. Gives how many were removed.
std::size_t RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& owned,
                                   std::time_t now);

// The same for one target: beside the file the path names, links followed
// as the writer follows them.
std::size_t RemoveStaleTemporariesOf(const std::string& target, std::time_t now);

}  // namespace vs
