// The one whole-file writer (see atomic_file.h), on POSIX calls so that every
// step's error is seen and the data reach the disk before the rename.
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

namespace vs {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit

std::string ErrnoText(int error) { return std::generic_category().message(error); }

bool AnyWriteBit(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

// Closes the descriptor it holds on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // The error of close(), 0 when it succeeded.
  int Close() {
    if (fd_ < 0) return 0;
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// A failed step: the reason in words.
struct Failure {
  std::string reason;
};

Failure FromErrno(int error) { return {ErrnoText(error)}; }

// Asks the test seam whether `step` should fail; 0 when not.
int Injected(const WriteFault& fault, WriteStep step) { return fault ? fault(step) : 0; }

// Writes every byte, retrying interrupted and short writes.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The data of `fd` on the disk; a file system without sync support counts as synced.
int Sync(int fd) {
  if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP) return 0;
  return errno;
}

int SyncFolder(const std::string& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  return Sync(dir.get());
}

std::mt19937_64& Random() {
  thread_local std::mt19937_64 gen{std::random_device{}()};
  return gen;
}

// The random tag of a temporary file's name: its length and letters.
constexpr std::size_t kTagLength = 8;
constexpr std::string_view kTagLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryEnd = ".tmp";

// A hidden name beside `target` that no file has yet: ".Def.ini.k3x9q2ab.tmp".
std::string SiblingName(const fs::path& target) {
  std::string tag;
  for (std::size_t i = 0; i < kTagLength; ++i) tag += kTagLetters[Random()() % kTagLetters.size()];
  return (target.parent_path() / ("." + target.filename().string() + "." + tag + std::string(kTemporaryEnd)))
      .string();
}

// The file a path finally names, following links that point to nothing yet
// (a dangling link creates its target, as an open for writing would).
std::optional<Failure> FollowDanglingLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional(FromErrno(errno));
    if (!S_ISLNK(st.st_mode)) return std::nullopt;
    std::error_code ec;
    fs::path to = fs::read_symlink(path, ec);
    if (ec) return Failure{ec.message()};
    if (to.is_relative()) to = fs::path(path).parent_path() / to;
    path = to.string();
  }
  return FromErrno(ELOOP);
}

// Opens something that is not a regular file (a device, a FIFO, a
// terminal) to write straight into it: there is nothing to replace. Opening
// without blocking tells a FIFO that nobody reads instead of waiting for a
// reader forever.
std::optional<Failure> OpenDirectly(const std::string& path, const struct stat& st, Descriptor& fd) {
  fd.Reset(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENXIO && S_ISFIFO(st.st_mode)) return Failure{"no process is reading from the pipe"};
    if (errno == ENXIO && S_ISSOCK(st.st_mode)) return Failure{"it is a socket"};
    return FromErrno(errno);
  }
  // A reader is there; from now on wait for it as an ordinary write does.
  int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return std::nullopt;
}

// Everything a replacement needs to know about the file it replaces.
struct Replaced {
  std::string path;  // the real file, links followed
  bool exists = false;
  struct stat st {};
};

// Creates the temporary file: the old file's mode when there is one, else the
// mode a new file gets (0666 less the umask, applied by open()).
std::optional<Failure> CreateTemporary(const Replaced& target, std::string& tempPath, Descriptor& fd,
                                       const WriteFault& fault) {
  if (int e = Injected(fault, WriteStep::CreateTemporary)) return FromErrno(e);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = SiblingName(target.path);
    int raw = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw >= 0) {
      fd.Reset(raw);
      break;
    }
    if (errno != EEXIST) return Failure{"a temporary file cannot be created beside it: " + ErrnoText(errno)};
  }
  if (fd.get() < 0) return Failure{"a temporary file cannot be created beside it"};
  if (target.exists) {
    // Only the superuser can give the file back its owner; for anyone else
    // the file stays theirs, so a refusal here is no error.
    const bool ownerKept = ::fchown(fd.get(), target.st.st_uid, target.st.st_gid) == 0;
    (void)ownerKept;
    if (::fchmod(fd.get(), target.st.st_mode & 07777) != 0) return FromErrno(errno);
  }
  return std::nullopt;
}

// The folder checks and the temporary file beside the target.
std::optional<Failure> StartReplacing(const Replaced& target, std::string& tempPath, Descriptor& fd,
                                      const WriteFault& fault) {
  const std::string folder = fs::path(target.path).parent_path().string();
  struct stat folderStat {};
  if (::stat(folder.c_str(), &folderStat) != 0) {
    if (errno == ENOENT) return Failure{"its folder \"" + folder + "\" does not exist"};
    return Failure{"its folder \"" + folder + "\" cannot be used: " + ErrnoText(errno)};
  }
  if (!S_ISDIR(folderStat.st_mode)) return Failure{"\"" + folder + "\" is not a folder"};
  // The bits, not only the access test, so the superuser is refused too.
  if (!AnyWriteBit(folderStat.st_mode) || ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
    return Failure{"its folder \"" + folder + "\" is read-only"};

  auto failed = CreateTemporary(target, tempPath, fd, fault);
  if (failed && fd.get() >= 0) {  // made, but its mode could not be set
    fd.Close();
    ::unlink(tempPath.c_str());
    tempPath.clear();
  }
  return failed;
}

// The written temporary file made the target: synced, renamed over it, the
// folder synced.
std::optional<Failure> SyncAndRename(const std::string& targetPath, bool targetExists, const std::string& tempPath,
                                     Descriptor& fd, const WriteFault& fault) {
  if (int e = Injected(fault, WriteStep::Sync)) return FromErrno(e);
  if (int e = Sync(fd.get())) return FromErrno(e);
  if (int e = fd.Close()) return FromErrno(e);

  // A second name for the old file, so it can be put back if the folder
  // cannot be synced after the rename. Without hard links there is no way back.
  std::string backup;
  if (targetExists) {
    for (int attempt = 0; attempt < 100 && backup.empty(); ++attempt) {
      std::string name = SiblingName(targetPath);
      if (::link(targetPath.c_str(), name.c_str()) == 0) backup = name;
      else if (errno != EEXIST) break;
    }
  }
  auto dropBackup = [&] {
    if (!backup.empty()) ::unlink(backup.c_str());
  };

  int renameError = Injected(fault, WriteStep::Rename);
  if (!renameError && ::rename(tempPath.c_str(), targetPath.c_str()) != 0) renameError = errno;
  if (renameError) {
    dropBackup();
    return FromErrno(renameError);
  }

  const std::string folder = fs::path(targetPath).parent_path().string();
  int syncError = Injected(fault, WriteStep::SyncFolder);
  if (!syncError) syncError = SyncFolder(folder);
  if (!syncError) {
    dropBackup();
    return std::nullopt;
  }
  if (!backup.empty()) {
    ::rename(backup.c_str(), targetPath.c_str());
  } else if (!targetExists) {
    ::unlink(targetPath.c_str());
  } else {
    return Failure{"its folder cannot be synced (" + ErrnoText(syncError) +
                   "); the new content is in place but may not survive a power failure"};
  }
  return Failure{"its folder cannot be synced: " + ErrnoText(syncError)};
}

// Pieces smaller than this are gathered before they are written.
constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

struct AtomicFileWriter::Handle {
  Descriptor fd;
};

AtomicFileWriter::AtomicFileWriter(WriteFault fault) : fault_(std::move(fault)), handle_(std::make_unique<Handle>()) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Abandon() {
  handle_->fd.Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
}

WriteResult AtomicFileWriter::Failed(std::string reason) {
  Abandon();
  state_ = State::Failed;
  failure_ = {false, "\"" + path_ + "\" cannot be written: " + reason, reason};
  return failure_;
}

WriteResult AtomicFileWriter::Refused() const {
  if (state_ == State::Failed) return failure_;
  const std::string reason = state_ == State::Done ? "it is written already" : "it was not opened";
  return {false, "\"" + path_ + "\" cannot be written: " + reason, reason};
}

WriteResult AtomicFileWriter::Open(const std::string& path) {
  Abandon();
  path_ = path;
  direct_ = false;
  state_ = State::Open;
  if (path.empty()) return Failed("no file name was given");
  struct stat st {};
  Replaced target;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ELOOP) return Failed("its symbolic links form a loop");
    if (errno != ENOENT) return Failed(ErrnoText(errno));
    // Nothing there yet, or a link to nothing yet: the file is created.
    target.path = path;
    if (auto dangling = FollowDanglingLinks(target.path)) return Failed(dangling->reason);
    if (fs::path(target.path).parent_path().empty()) target.path = "./" + target.path;
  } else if (S_ISDIR(st.st_mode)) {
    return Failed("it is a folder");
  } else if (!S_ISREG(st.st_mode)) {
    direct_ = true;
    if (auto direct = OpenDirectly(path, st, handle_->fd)) return Failed(direct->reason);
    return {true, {}, {}};
  } else {
    if (!AnyWriteBit(st.st_mode) || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
      return Failed("it is read-only");
    // The real file behind any links (a kernel link such as /dev/stdout
    // included), so the link stays and the file is replaced in its own folder.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return Failed(ErrnoText(errno));
    target.path = real;
    std::free(real);
    target.exists = true;
    target.st = st;
  }
  target_ = target.path;
  targetExists_ = target.exists;
  if (auto started = StartReplacing(target, temporary_, handle_->fd, fault_)) return Failed(started->reason);
  return {true, {}, {}};
}

WriteResult AtomicFileWriter::Append(std::string_view bytes) {
  if (state_ != State::Open) return Refused();
  const int fd = handle_->fd.get();
  if (int e = Injected(fault_, WriteStep::Write)) {
    // A fault midway: some of the data are in, as when the disk fills up.
    if (!direct_) (void)WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    return Failed(ErrnoText(e));
  }
  if (buffer_.size() + bytes.size() < kBufferBytes) {
    buffer_.append(bytes);
    return {true, {}, {}};
  }
  if (int e = WriteAll(fd, buffer_)) return Failed(ErrnoText(e));
  buffer_.clear();
  if (bytes.size() < kBufferBytes) {
    buffer_.append(bytes);
  } else if (int e = WriteAll(fd, bytes)) {
    return Failed(ErrnoText(e));
  }
  return {true, {}, {}};
}

WriteResult AtomicFileWriter::Commit() {
  if (state_ != State::Open) return Refused();
  if (int e = WriteAll(handle_->fd.get(), buffer_)) return Failed(ErrnoText(e));
  buffer_.clear();
  if (direct_) {
    if (int e = handle_->fd.Close()) return Failed(ErrnoText(e));
  } else if (auto failed = SyncAndRename(target_, targetExists_, temporary_, handle_->fd, fault_)) {
    return Failed(failed->reason);  // the temporary file is gone already when the rename happened
  }
  temporary_.clear();
  state_ = State::Done;
  return {true, {}, {}};
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  AtomicFileWriter writer(fault);
  if (WriteResult r = writer.Open(path); !r) return r;
  if (WriteResult r = writer.Append(bytes); !r) return r;
  return writer.Commit();
}

std::string TemporaryTarget(std::string_view name) {
  // "." + target + "." + tag + ".tmp", the target at least one character.
  constexpr std::size_t kFixed = 1 + 1 + kTagLength + kTemporaryEnd.size();
  if (name.size() <= kFixed || name.front() != '.' || !name.ends_with(kTemporaryEnd)) return {};
  const std::string_view tag = name.substr(name.size() - kTemporaryEnd.size() - kTagLength, kTagLength);
  if (tag.find_first_not_of(kTagLetters) != std::string_view::npos) return {};
  if (name[name.size() - kTemporaryEnd.size() - kTagLength - 1] != '.') return {};
  return std::string(name.substr(1, name.size() - kFixed));
}

std::size_t RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& owned,
                                   std::time_t now) {
  std::size_t removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string target = TemporaryTarget(name);
    if (target.empty() || !owned(target)) continue;
    struct stat st {};
    const std::string path = it->path().string();
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // The change time moves with every write and with a second link made to
    // the old file, so a write under way keeps its files young.
    if (now - st.st_ctime < kStaleTemporaryAge) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

std::size_t RemoveStaleTemporariesOf(const std::string& target, std::time_t now) {
  std::string path = target;
  if (char* real = ::realpath(target.c_str(), nullptr)) {
    path = real;
    std::free(real);
  } else if (FollowDanglingLinks(path)) {
    return 0;
  }
  const fs::path p(path);
  const std::string name = p.filename().string();
  const std::string folder = p.parent_path().empty() ? "." : p.parent_path().string();
  return RemoveStaleTemporaries(folder, [&](std::string_view t) { return t == name; }, now);
}

}  // namespace vs
