// Tests of the one whole-file reader: what it refuses without reading or
// blocking, and the size limit checked before and while reading.
#include "core/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

TEST(FileReader, ReadsARegularFileWhole) {
  test::TempDir dir;
  const std::string bytes("a\0b\r\nc", 6);
  dir.Write("f", bytes);
  ReadResult r = ReadWholeFile(dir.File("f"), 6);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.bytes, bytes);
  EXPECT_EQ(r.size, 6u);
  EXPECT_TRUE(r.message.empty());
}

TEST(FileReader, MissingIsToldApartFromEveryOtherFailure) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "folder");
  fs::create_symlink("nowhere", dir.path() / "dangling");
  fs::create_symlink("loop2", dir.path() / "loop1");
  fs::create_symlink("loop1", dir.path() / "loop2");
  fs::create_symlink("/dev/zero", dir.path() / "zero");
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);  // no writer: a read would block
  dir.Write("plain", "x");
  const struct {
    const char* name;
    ReadStatus status;
    const char* reason;
  } cases[] = {
      {"absent", ReadStatus::Missing, "it does not exist"},
      {"dangling", ReadStatus::Missing, "it does not exist"},
      {"loop1", ReadStatus::Failed, "its symbolic links form a loop"},
      {"folder", ReadStatus::Failed, "it is a folder"},
      {"zero", ReadStatus::Failed, "it is a device, not a file"},
      {"fifo", ReadStatus::Failed, "it is a pipe, not a file"},
      {"plain/below", ReadStatus::Failed, "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadResult r = ReadWholeFile(dir.File(c.name), 1 << 20);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.message, "\"" + dir.File(c.name) + "\" cannot be read: " + c.reason);
    EXPECT_TRUE(r.bytes.empty());
    // The piecewise reader opens with the same checks.
    FileChunkReader chunks;
    ReadResult opened = chunks.Open(dir.File(c.name));
    EXPECT_EQ(opened.status, c.status);
    EXPECT_EQ(opened.message, r.message);
    char byte;
    EXPECT_EQ(chunks.Read(&byte, 1), 0u);
  }
}

TEST(FileReader, ReadsPieceByPieceWithoutASizeLimit) {
  test::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i % 251);
  dir.Write("f", bytes);
  FileChunkReader reader;
  ASSERT_TRUE(reader.Open(dir.File("f")).ok());
  std::string got;
  char piece[4096];
  while (std::size_t n = reader.Read(piece, sizeof piece)) got.append(piece, n);
  EXPECT_EQ(got, bytes);
  EXPECT_TRUE(reader.Error().empty());
}

TEST(FileReader, SizeIsCheckedBeforeReading) {
  test::TempDir dir;
  dir.Write("f", "12345");
  EXPECT_TRUE(ReadWholeFile(dir.File("f"), 5).ok());
  ReadResult r = ReadWholeFile(dir.File("f"), 4);
  EXPECT_EQ(r.status, ReadStatus::TooLarge);
  EXPECT_EQ(r.size, 5u);
  EXPECT_EQ(r.reason, "it holds 5 bytes; at most 4 bytes can be read");

  // A sparse file of 1 TiB takes no disk space; reading it would take hours.
  dir.Write("huge", "");
  fs::resize_file(dir.File("huge"), std::uint64_t{1} << 40);
  r = ReadWholeFile(dir.File("huge"), 1 << 20);
  EXPECT_EQ(r.status, ReadStatus::TooLarge);
  EXPECT_EQ(r.size, std::uint64_t{1} << 40);
  EXPECT_TRUE(r.bytes.empty());
}

TEST(FileReader, AFileThatGrowsWhileReadStopsAtTheLimit) {
  // Files under /proc show a size of 0 and then give their text: just what
  // a file that grew after its size was looked at does.
  ReadResult r = ReadWholeFile("/proc/self/status", 16);
  EXPECT_EQ(r.status, ReadStatus::TooLarge);
  EXPECT_EQ(r.reason, "it grew past 16 bytes while it was read");
  EXPECT_EQ(r.size, 17u);  // one byte past the limit tells it, no more is read
  EXPECT_TRUE(r.bytes.empty());
  EXPECT_TRUE(ReadWholeFile("/proc/self/status", 1 << 20).ok());
}

}  // namespace
}  // namespace vs
