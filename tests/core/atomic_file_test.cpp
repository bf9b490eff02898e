// Tests of the one atomic writer: a failure at each step leaves the old file
// and no stray file; links, devices, FIFOs and read-only files.
#include "core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

std::size_t EntryCount(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

constexpr WriteStep kSteps[] = {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                WriteStep::SyncFolder};

// Makes exactly `step` fail with "no space left".
WriteFault FailAt(WriteStep step) {
  return [step](WriteStep s) { return s == step ? ENOSPC : 0; };
}

TEST(AtomicFile, ReplacesTheContentWhole) {
  test::TempDir dir;
  dir.Write("out.csv", "an older and longer content");
  WriteResult r = WriteFileAtomically(dir.File("out.csv"), "new");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(dir.Read("out.csv"), "new");
  EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(AtomicFile, SyncsTheDataBeforeTheRenameAndTheFolderAfterIt) {
  test::TempDir dir;
  dir.Write("out.csv", "old");
  std::vector<WriteStep> seen;
  WriteResult r = WriteFileAtomically(dir.File("out.csv"), "new", [&](WriteStep s) {
    seen.push_back(s);
    return 0;
  });
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(seen, std::vector<WriteStep>(std::begin(kSteps), std::end(kSteps)));
}

TEST(AtomicFile, AFailureAtAnyStepLeavesTheOldFileAndNoOtherFile) {
  for (WriteStep step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    test::TempDir dir;
    const std::string old = "room,total_air\r\nA,300\r\n";
    dir.Write("out.csv", old);
    WriteResult r = WriteFileAtomically(dir.File("out.csv"), std::string(100000, 'x'), FailAt(step));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "\"" + dir.File("out.csv") + "\" cannot be written: " + r.reason);
    EXPECT_NE(r.reason.find("No space left on device"), std::string::npos) << r.reason;
    EXPECT_EQ(dir.Read("out.csv"), old);
    EXPECT_EQ(EntryCount(dir.path()), 1u);
  }
}

TEST(AtomicFile, AFailureAtAnyStepCreatesNoNewFile) {
  for (WriteStep step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    test::TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.File("new.csv"), "data", FailAt(step)).ok);
    EXPECT_EQ(EntryCount(dir.path()), 0u);
  }
}

// The streaming form: many pieces, more than it gathers before writing.
std::vector<std::string> Pieces() {
  std::vector<std::string> pieces;
  for (int i = 0; i < 5000; ++i) pieces.push_back("line " + std::to_string(i) + std::string(i % 97, 'x') + "\n");
  return pieces;
}

TEST(AtomicFileWriter, WritesThePiecesWholeOnCommitOnly) {
  test::TempDir dir;
  dir.Write("out.csv", "old");
  std::string whole;
  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(dir.File("out.csv")).ok);
  for (const std::string& p : Pieces()) {
    ASSERT_TRUE(writer.Append(p).ok);
    whole += p;
  }
  EXPECT_EQ(dir.Read("out.csv"), "old");  // nothing replaced before the commit
  ASSERT_TRUE(writer.Commit().ok);
  EXPECT_EQ(dir.Read("out.csv"), whole);
  EXPECT_EQ(EntryCount(dir.path()), 1u);
  EXPECT_FALSE(writer.Append("late").ok);
}

TEST(AtomicFileWriter, AFailureOrNoCommitLeavesTheOldFileAndNoOtherFile) {
  const std::optional<WriteStep> cases[] = {std::nullopt, WriteStep::CreateTemporary, WriteStep::Write,
                                            WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder};
  for (const auto& step : cases) {
    SCOPED_TRACE(step ? static_cast<int>(*step) : -1);
    test::TempDir dir;
    dir.Write("out.csv", "old");
    {
      // The fault strikes the 1000th piece, after some were written.
      int writes = 0;
      AtomicFileWriter writer([&](WriteStep s) {
        if (s == WriteStep::Write && ++writes < 1000) return 0;
        return step && s == *step ? ENOSPC : 0;
      });
      WriteResult r = writer.Open(dir.File("out.csv"));
      for (const std::string& p : Pieces())
        if (r) r = writer.Append(p);
      if (step && r) r = writer.Commit();
      if (step) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, "\"" + dir.File("out.csv") + "\" cannot be written: " + r.reason);
        EXPECT_NE(r.reason.find("No space left on device"), std::string::npos) << r.reason;
        EXPECT_FALSE(writer.Commit().ok);  // a failed writer stays failed
      }
      // Without a commit the writer goes away with its temporary file.
    }
    EXPECT_EQ(dir.Read("out.csv"), "old");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
  }
}

TEST(AtomicFile, KeepsTheModeOfAnExistingFile) {
  test::TempDir dir;
  dir.Write("out.csv", "old");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(dir.File("out.csv"), mode);
  ASSERT_TRUE(WriteFileAtomically(dir.File("out.csv"), "new").ok);
  EXPECT_EQ(fs::status(dir.File("out.csv")).permissions(), mode);
}

TEST(AtomicFile, ANewFileGetsTheUsualModeNotTheTemporaryOne) {
  test::TempDir dir;
  const mode_t before = ::umask(022);
  WriteResult r = WriteFileAtomically(dir.File("new.csv"), "data");
  ::umask(before);
  ASSERT_TRUE(r.ok) << r.message;
  const auto rw_r_r = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read;
  EXPECT_EQ(fs::status(dir.File("new.csv")).permissions(), rw_r_r);
}

TEST(AtomicFile, ReadOnlyFileIsRefusedEvenForTheSuperuser) {
  test::TempDir dir;
  dir.Write("out.csv", "old");
  fs::permissions(dir.File("out.csv"), fs::perms::owner_read | fs::perms::group_read);
  WriteResult r = WriteFileAtomically(dir.File("out.csv"), "new");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "it is read-only");
  EXPECT_EQ(dir.Read("out.csv"), "old");
  EXPECT_EQ(fs::status(dir.File("out.csv")).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

TEST(AtomicFile, ReadOnlyFolderIsRefused) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "locked");
  fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  WriteResult r = WriteFileAtomically((dir.path() / "locked" / "out.csv").string(), "new");
  fs::permissions(dir.path() / "locked", fs::perms::owner_all);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("is read-only"), std::string::npos) << r.reason;
  EXPECT_EQ(EntryCount(dir.path() / "locked"), 0u);
}

TEST(AtomicFile, FolderAndMissingFolderAreRefused) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "sub");
  EXPECT_EQ(WriteFileAtomically(dir.File("sub"), "x").reason, "it is a folder");
  WriteResult r = WriteFileAtomically(dir.File("no/such/out.csv"), "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("does not exist"), std::string::npos) << r.reason;
}

TEST(AtomicFile, WritesThroughALinkWhichStaysALink) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "real");
  dir.Write("real/out.csv", "old");
  fs::create_symlink("real/out.csv", dir.path() / "link.csv");  // relative, as users make them
  ASSERT_TRUE(WriteFileAtomically(dir.File("link.csv"), "new").ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.csv"));
  EXPECT_EQ(dir.Read("real/out.csv"), "new");
  EXPECT_EQ(EntryCount(dir.path() / "real"), 1u);

  // A link to a file not made yet creates that file.
  fs::create_symlink("real/later.csv", dir.path() / "later.csv");
  ASSERT_TRUE(WriteFileAtomically(dir.File("later.csv"), "made").ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "later.csv"));
  EXPECT_EQ(dir.Read("real/later.csv"), "made");
}

TEST(AtomicFile, LinkLoopIsReported) {
  test::TempDir dir;
  fs::create_symlink("b", dir.path() / "a");
  fs::create_symlink("a", dir.path() / "b");
  WriteResult r = WriteFileAtomically(dir.File("a"), "x");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.reason.find("loop"), std::string::npos) << r.reason;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "a"));
}

TEST(AtomicFile, DevicesAreWrittenNotReplaced) {
  ASSERT_TRUE(WriteFileAtomically("/dev/null", "discarded").ok);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // The device refuses the data: reported, and the device stays a device.
  WriteResult full = WriteFileAtomically("/dev/full", "data");
  EXPECT_FALSE(full.ok);
  EXPECT_NE(full.reason.find("No space left on device"), std::string::npos) << full.reason;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  // Through a link as /dev/stdout is one.
  test::TempDir dir;
  fs::create_symlink("/dev/null", dir.path() / "sink");
  ASSERT_TRUE(WriteFileAtomically(dir.File("sink"), "discarded").ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "sink"));
}

TEST(AtomicFile, FifoWithoutReaderIsReportedAtOnce) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  WriteResult r = WriteFileAtomically(dir.File("pipe"), "data");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "no process is reading from the pipe");
  EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
}

TEST(AtomicFile, FifoWithReaderGetsTheData) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const std::string data(200000, 'q');  // more than a pipe buffers
  std::string got;
  std::thread reader([&] {
    std::ifstream in(dir.File("pipe"), std::ios::binary);  // waits for the writer
    got.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  WriteResult r;
  // The reader may not have opened its end yet; the writer then says so.
  for (int attempt = 0; attempt < 500; ++attempt) {
    r = WriteFileAtomically(dir.File("pipe"), data);
    if (r.ok || r.reason != "no process is reading from the pipe") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(got, data);
  EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
}

TEST(AtomicFile, TemporaryNamesTellTheirTarget) {
  const struct {
    const char* name;
    const char* target;  // empty: not a temporary file of the writer
  } cases[] = {
      {".Def.ini.k3x9q2ab.tmp", "Def.ini"},
      {".a.00000000.tmp", "a"},
      {".English.lng.zzzzzzzz.tmp", "English.lng"},
      {"..abcdefgh.tmp", ""},            // no target
      {".Def.ini.k3x9q2a.tmp", ""},      // a tag of seven
      {".Def.ini.k3x9q2abc.tmp", ""},    // a tag of nine
      {".Def.ini.K3X9Q2AB.tmp", ""},     // capitals
      {".Def.ini.k3x9-2ab.tmp", ""},
      {"Def.ini.k3x9q2ab.tmp", ""},      // not hidden
      {".Def.ini.k3x9q2ab.tmp~", ""},
      {".Def.inik3x9q2ab.tmp", ""},      // no dot before the tag
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TemporaryTarget(c.name), c.target) << c.name;
}

// A write killed just before its rename leaves its temporary file and the
// second name of the old file; only once they are old enough to belong to
// no running write are they removed, and the file itself stays.
TEST(AtomicFile, TemporariesOfAKilledWriteAreRemovedOnceStale) {
  test::TempDir dir;
  dir.Write("Def.ini", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WriteFileAtomically(dir.File("Def.ini"), "new", [](WriteStep s) {
      if (s == WriteStep::Rename) ::_exit(0);
      return 0;
    });
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(EntryCount(dir.path()), 3u);

  const std::time_t now = std::time(nullptr);
  EXPECT_EQ(RemoveStaleTemporariesOf(dir.File("Def.ini"), now), 0u);
  EXPECT_EQ(EntryCount(dir.path()), 3u);
  EXPECT_EQ(RemoveStaleTemporariesOf(dir.File("Def.ini"), now + kStaleTemporaryAge + 1), 2u);
  EXPECT_EQ(EntryCount(dir.path()), 1u);
  EXPECT_EQ(dir.Read("Def.ini"), "old");
}

// Only regular files of the writer's form for the target go; other names,
// other targets, folders and links stay, and a link's own file is kept.
TEST(AtomicFile, StaleTemporaryRemovalTouchesNothingElse) {
  test::TempDir dir;
  dir.Write("Def.ini", "settings");
  dir.Write(".Def.ini.abcdefgh.tmp", "left by a killed write");
  const char* kept[] = {".Def.ini.abcdefg.tmp", "Def.ini.abcdefgh.tmp", ".Def.ini.abcdefgh.tmp.bak",
                        ".Price.pra.abcdefgh.tmp", ".def.ini.abcdefgh.tmp", "notes.txt"};
  for (const char* name : kept) dir.Write(name, "the user's");
  fs::create_directory(dir.path() / ".Def.ini.folder00.tmp");
  fs::create_symlink(dir.path() / "notes.txt", dir.path() / ".Def.ini.link0000.tmp");

  EXPECT_EQ(RemoveStaleTemporariesOf(dir.File("Def.ini"), std::time(nullptr) + kStaleTemporaryAge), 1u);
  EXPECT_FALSE(fs::exists(dir.path() / ".Def.ini.abcdefgh.tmp"));
  for (const char* name : kept) EXPECT_EQ(dir.Read(name), "the user's") << name;
  EXPECT_TRUE(fs::is_directory(dir.path() / ".Def.ini.folder00.tmp"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / ".Def.ini.link0000.tmp"));
  EXPECT_EQ(dir.Read("Def.ini"), "settings");
}

// The writer replaces the file a link names in that file's folder; its
// temporaries are looked for there.
TEST(AtomicFile, StaleTemporariesOfALinkedFileAreFoundBesideIt) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "real");
  dir.Write("real/settings.ini", "settings");
  dir.Write("real/.settings.ini.abcdefgh.tmp", "left");
  fs::create_symlink(dir.path() / "real" / "settings.ini", dir.path() / "Def.ini");
  EXPECT_EQ(RemoveStaleTemporariesOf(dir.File("Def.ini"), std::time(nullptr) + kStaleTemporaryAge), 1u);
  EXPECT_EQ(EntryCount(dir.path() / "real"), 1u);
}

}  // namespace
}  // namespace vs
