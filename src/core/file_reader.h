// The one reader of whole files: catalogue, price list, phrase list,
// settings, room files. It reads regular files only and never more than the
// caller's file can hold, so a FIFO, a device or a huge file can neither
// block the program nor fill its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vs {

enum class ReadStatus {
  Ok,
  Missing,   // nothing of that name (a link to nothing included)
  TooLarge,  // more bytes than the file can hold; `size` tells how many
  Failed,    // anything else: a folder, a device, a FIFO, a link loop, an I/O error
};

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string bytes;    // the whole file when ok, else empty
  std::uint64_t size = 0;  // the file's size when it was seen
  std::string message;  // names the file and the reason; empty when ok
  std::string reason;   // the reason alone ("it is a folder")
  bool ok() const { return status == ReadStatus::Ok; }
};

// Reads the whole file at `path` if it is a regular file of at most
// `maxBytes` bytes. The size is checked before anything is read, and a file
// that grows while it is read is refused once it passes `maxBytes`.
ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes);

// A regular file read piece by piece, for a file used as it is read (the
// schedule's room file), so that memory does not grow with it: opened with
// the checks of ReadWholeFile, without a limit on its size.
class FileChunkReader {
 public:
  FileChunkReader() = default;
  ~FileChunkReader();
  FileChunkReader(const FileChunkReader&) = delete;
  FileChunkReader& operator=(const FileChunkReader&) = delete;

  // Ok, or why the file cannot be read (its bytes are never read here).
  ReadResult Open(const std::string& path);
  // Up to `size` bytes into `to`; 0 at the end of the file and after a
  // failure, which Error() then names.
  std::size_t Read(char* to, std::size_t size);
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string path_;
  std::string error_;
};

}  // namespace vs
