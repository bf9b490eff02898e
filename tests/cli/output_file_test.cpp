// --out of ventsizer-cli: a device is written, not replaced by a regular
// file, and a link stays a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli/cli_error.h"
#include "cli_test_support.h"
#include "support/temp_dir.h"

namespace vs::cli::test {
namespace {

namespace fs = std::filesystem;

// Writing to /dev/null succeeds and prints nothing. /dev/full fails with the system's "no space"
// text and exit status kExitOutput, and it must still be a character device afterwards.
TEST(OutputFile, DevicesAreWrittenAndTheirErrorsReported) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv", "room,total_air\nA,300\n");
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", "/dev/null"});
  EXPECT_EQ(o.status, kExitOk) << o.err;
  EXPECT_TRUE(o.out.empty());

  // As root this once renamed a regular file over the device.
  o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", "/dev/full"});
  EXPECT_EQ(o.status, kExitOutput);
  EXPECT_NE(o.err.find("cannot write /dev/full: No space left on device"), std::string::npos) << o.err;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  // A FIFO with no reader is reported by name as a pipe nobody reads, and it is still a FIFO
  // afterwards.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", dir.File("pipe")});
  EXPECT_EQ(o.status, kExitOutput);
  EXPECT_NE(o.err.find("no process is reading from the pipe"), std::string::npos) << o.err;
  EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
}

// Output through a symlink lands in its target, kept.csv, which now starts with the schedule
// header "line,", and the link stays a link.
TEST(OutputFile, ALinkStaysALinkAndAReadOnlyFileIsRefused) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv", "room,total_air\nA,300\n");
  dir.Write("kept.csv", "old");
  fs::create_symlink("kept.csv", dir.path() / "link.csv");
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", dir.File("link.csv")});
  EXPECT_EQ(o.status, kExitOk) << o.err;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.csv"));
  EXPECT_EQ(dir.Read("kept.csv").substr(0, 5), "line,");

  // With only the owner read bit set, the write is refused as read-only, and both the file's
  // content and its permissions are left unchanged.
  dir.Write("locked.csv", "old");
  fs::permissions(dir.File("locked.csv"), fs::perms::owner_read);
  o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", dir.File("locked.csv")});
  EXPECT_EQ(o.status, kExitOutput);
  EXPECT_NE(o.err.find("cannot write " + dir.File("locked.csv") + ": it is read-only"), std::string::npos) << o.err;
  EXPECT_EQ(dir.Read("locked.csv"), "old");
  EXPECT_EQ(fs::status(dir.File("locked.csv")).permissions(), fs::perms::owner_read);
}

}  // namespace
}  // namespace vs::cli::test
