// The one whole-file reader (see file_reader.h), on POSIX calls: the type and
// size are known from stat before a byte is read.
#include "core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

namespace vs {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Why a file of this type is not read.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

std::string ByteCount(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

ReadResult Fail(ReadStatus status, const std::string& path, std::string reason, std::uint64_t size = 0) {
  ReadResult r;
  r.status = status;
  r.size = size;
  r.message = "\"" + path + "\" cannot be read: " + reason;
  r.reason = std::move(reason);
  return r;
}

std::string TooLargeReason(std::uint64_t size, std::uint64_t maxBytes) {
  return "it holds " + ByteCount(size) + "; at most " + ByteCount(maxBytes) + " can be read";
}

// Opens `path` when it is a regular file of at most `maxBytes`: its
// descriptor, and its size in `size`; else -1 and why in `failure`.
int OpenChecked(const std::string& path, std::uint64_t maxBytes, std::uint64_t& size, ReadResult& failure) {
  auto fail = [&](ReadStatus status, std::string reason, std::uint64_t seen = 0) {
    failure = Fail(status, path, std::move(reason), seen);
    return -1;
  };
  if (path.empty()) return fail(ReadStatus::Failed, "no file name was given");
  // Type and size first: a FIFO or a device is never opened.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    int e = errno;
    if (e == ENOENT) return fail(ReadStatus::Missing, "it does not exist");
    if (e == ELOOP) return fail(ReadStatus::Failed, "its symbolic links form a loop");
    return fail(ReadStatus::Failed, ErrnoText(e));
  }
  if (!S_ISREG(st.st_mode)) return fail(ReadStatus::Failed, NotAFile(st.st_mode));
  size = static_cast<std::uint64_t>(st.st_size);
  if (size > maxBytes) return fail(ReadStatus::TooLarge, TooLargeReason(size, maxBytes), size);

  // The name may have been swapped for a FIFO since; opening without
  // blocking and looking again guards that.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    return e == ENOENT ? fail(ReadStatus::Missing, "it does not exist") : fail(ReadStatus::Failed, ErrnoText(e));
  }
  int result = fd;
  if (::fstat(fd, &st) != 0) {
    result = fail(ReadStatus::Failed, ErrnoText(errno));
  } else if (!S_ISREG(st.st_mode)) {
    result = fail(ReadStatus::Failed, NotAFile(st.st_mode));
  } else {
    size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes) result = fail(ReadStatus::TooLarge, TooLargeReason(size, maxBytes), size);
  }
  if (result < 0) ::close(fd);
  return result;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
  ReadResult failure;
  std::uint64_t size = 0;
  const int fd = OpenChecked(path, maxBytes, size, failure);
  if (fd < 0) return failure;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  ReadResult r;
  r.bytes.reserve(static_cast<std::size_t>(size));
  // One byte past the limit is enough to tell a file that grew too large.
  char chunk[kChunkBytes];
  for (;;) {
    std::uint64_t room = maxBytes - r.bytes.size();
    std::size_t want = room < kChunkBytes ? static_cast<std::size_t>(room) + 1 : kChunkBytes;
    ssize_t n = ::read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(ReadStatus::Failed, path, ErrnoText(errno));
    }
    if (n == 0) break;
    r.bytes.append(chunk, static_cast<std::size_t>(n));
    if (r.bytes.size() > maxBytes) {
      std::string reason = "it grew past " + ByteCount(maxBytes) + " while it was read";
      return Fail(ReadStatus::TooLarge, path, std::move(reason), r.bytes.size());
    }
  }
  r.status = ReadStatus::Ok;
  r.size = r.bytes.size();
  return r;
}

FileChunkReader::~FileChunkReader() {
  if (fd_ >= 0) ::close(fd_);
}

ReadResult FileChunkReader::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  path_ = path;
  ReadResult r;
  std::uint64_t size = 0;
  fd_ = OpenChecked(path, std::numeric_limits<std::uint64_t>::max(), size, r);
  if (fd_ < 0) return r;
  r.status = ReadStatus::Ok;
  r.size = size;
  return r;
}

std::size_t FileChunkReader::Read(char* to, std::size_t size) {
  if (fd_ < 0) return 0;
  for (;;) {
    ssize_t n = ::read(fd_, to, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno == EINTR) continue;
    error_ = Fail(ReadStatus::Failed, path_, ErrnoText(errno)).message;
    ::close(fd_);
    fd_ = -1;
    return 0;
  }
}

}  // namespace vs
