// Tests of the profile-file access behind "Def.ini": lookups, cuts, writes
// that keep every other byte, and failed writes that leave the file alone.
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Every key starts with the value "stale", so a test that expects an empty value shows that
// ReadKeys replaced it and did not just leave it alone.
KeyList Keys(std::initializer_list<const char*> names) {
  KeyList keys;
  for (const char* n : names) keys.push_back({n, "stale"});
  return keys;
}

// Each test gets a fresh temporary folder, and Path names "Def.ini" inside it, so no test sees a
// file left by another.
class SettingsFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.File("Def.ini"); }
  // Reads a single key through ReadKeys with no code page given. The long-value test shows that
  // this default decodes the file's bytes as Windows-1252 into UTF-8.
  std::string ReadOne(std::string_view section, const char* key) const {
    KeyList keys = Keys({key});
    ReadKeys(Path(), section, keys);
    return keys[0].Value;
  }
  test::TempDir dir;
};

// With no file, the stale values come back empty rather than untouched.
TEST_F(SettingsFileTest, MissingFileGivesEmptyValues) {
  KeyList keys = Keys({"Temperature", "Pressure"});
  ReadKeys(Path(), "Form4", keys);
  EXPECT_EQ(keys[0].Value, "");
  EXPECT_EQ(keys[1].Value, "");
}

// The file mixes CRLF and LF line ends. Its "[ form11 ]" header has blanks inside the brackets and
// still matches "Form11", and the second "[Form4]" shows that a repeated section name is not
// merged with the first.
TEST_F(SettingsFileTest, ReadsValuesByProfileRules) {
  dir.Write("Def.ini",
            "Orphan=before any section\r\n"
            "; comment=not a key\r\n"
            "[Form4]\r\n"
            "Temperature=1\r\n"
            "  PRESSURE \t=  2  \r\n"
            ";Airflow=9\r\n"
            "Empty=\r\n"
            "Quoted=\"  spaced  \"\r\n"
            "Half=\"open\r\n"
            "Equals=a=b\r\n"
            "NoValueLine\r\n"
            "Twice=first\r\n"
            "twice=second\r\n"
            "\r\n"
            "[ form11 ]\n"
            "language=Deutsch\n"
            "[Form4]\r\n"
            "Enthalpy=2\r\n");
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Form4", "Temperature", "1"},
      {"form4", "temperature", "1"},   // section and key ignore case
      {"Form4", "Pressure", "2"},      // blanks around key and value ignored
      {"Form4", "Airflow", ""},        // only in a comment
      {"Form4", "Empty", ""},
      {"Form4", "Quoted", "  spaced  "},
      {"Form4", "Half", "\"open"},     // no closing quote: kept as written
      {"Form4", "Equals", "a=b"},      // the first "=" separates
      {"Form4", "NoValueLine", ""},
      {"Form4", "Twice", "first"},     // the first line of a key counts
      {"Form4", "Orphan", ""},         // lines before any section belong to none
      {"Form11", "Language", "Deutsch"},
      {"Form4", "Enthalpy", ""},       // only the first section of a name is read
      {"Form2", "Temperature", ""},    // missing section
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadOne(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// The cut is made on the file's bytes before decoding. For example, 150 "é" are 150 CP1252 bytes,
// cut to 143, which decode to 143 "é" (286 UTF-8 bytes). B, at exactly 143 bytes, is kept whole.
TEST_F(SettingsFileTest, LongValuesArriveCutTo143Bytes) {
  const std::string a200(200, 'a');
  std::string e150;  // "é" is one byte in Windows-1252, two in UTF-8
  for (int i = 0; i < 150; ++i) e150 += "\xC3\xA9";
  std::string e143;
  for (int i = 0; i < 143; ++i) e143 += "\xC3\xA9";
  dir.Write("Def.ini", "[S]\r\nA=" + a200 + "\r\nB=" + std::string(143, 'b') + "\r\nE=" +
                           CodePage("CP1252").Encode(e150) + "\r\n");
  EXPECT_EQ(ReadOne("S", "A"), std::string(143, 'a'));
  EXPECT_EQ(ReadOne("S", "B"), std::string(143, 'b'));
  EXPECT_EQ(ReadOne("S", "E"), e143);
}

// The 143-byte cut never splits a double-byte character. For Language, 142 "x" are followed by a
// kanji in bytes 143–144, so the whole kanji is dropped and 142 bytes remain. For Other, the first
// kanji ends exactly at byte 143 and is kept, and the second falls past the limit.
TEST_F(SettingsFileTest, DoubleByteValueIsCutByBytesNeverInsideACharacter) {
  const CodePage cp932("CP932");
  const std::string kanji = "\xE6\x97\xA5";  // 日: two bytes in CP932
  // Stops here if the platform cannot convert to CP932, because the byte counts below would mean
  // nothing.
  ASSERT_EQ(cp932.Encode(kanji).size(), 2u) << "CP932 conversion unavailable";
  // 142 single bytes + a double-byte character straddling byte 143.
  const std::string straddling = std::string(142, 'x') + kanji + kanji;
  // 141 single bytes + a double-byte character ending exactly at byte 143.
  const std::string fitting = std::string(141, 'y') + kanji + kanji;
  dir.Write("Def.ini", "[Form11]\r\nLanguage=" + cp932.Encode(straddling) + "\r\nOther=" +
                           cp932.Encode(fitting) + "\r\n");
  KeyList keys = Keys({"Language", "Other"});
  ReadKeys(Path(), "Form11", keys, cp932);
  EXPECT_EQ(keys[0].Value, std::string(142, 'x'));
  EXPECT_EQ(keys[1].Value, std::string(141, 'y') + kanji);
}

// A missing file is created. Each new section is appended at the end with CRLF line ends, and keys
// go in the order listed. The UTF-8 "ç" is stored as the single byte 0xE7 and reads back as UTF-8.
TEST_F(SettingsFileTest, WriteCreatesFileSectionAndKeys) {
  ASSERT_TRUE(WriteKeys(Path(), "Form4", {{"Temperature", "1"}, {"Pressure", "2"}}).Ok);
  EXPECT_EQ(dir.Read("Def.ini"), "[Form4]\r\nTemperature=1\r\nPressure=2\r\n");
  ASSERT_TRUE(WriteKeys(Path(), "Form11", {{"Language", "Fran\xC3\xA7" "ais"}}).Ok);
  EXPECT_EQ(dir.Read("Def.ini"),
            "[Form4]\r\nTemperature=1\r\nPressure=2\r\n[Form11]\r\nLanguage=Fran\xE7" "ais\r\n");
  EXPECT_EQ(ReadOne("Form11", "Language"), "Fran\xC3\xA7" "ais");
}

// Each case is compared byte for byte. In the first, the key's own spelling and leading blanks are
// kept up to "=", the old value and its padding are replaced, and the LF ends stay LF. A key
// listed twice gets one line holding the later value.
TEST_F(SettingsFileTest, WriteKeepsEveryOtherLineByteForByte) {
  const struct {
    const char* name;
    const char* before;
    const char* section;
    KeyList write;
    const char* after;
  } cases[] = {
      {"replace in place, keep spelling and LF ends",
       "; settings\n[form4]\n  TEMPERATURE = 0  \nUnknown=x\n\n[Form2]\nA=1\n",
       "Form4", {{"Temperature", "1"}},
       "; settings\n[form4]\n  TEMPERATURE =1\nUnknown=x\n\n[Form2]\nA=1\n"},
      {"new key after the last key line, before blank lines and the next section",
       "[Form4]\r\nTemperature=0\r\n; note\r\n\r\n[Form2]\r\nA=1\r\n",
       "Form4", {{"Enthalpy", "2"}},
       "[Form4]\r\nTemperature=0\r\nEnthalpy=2\r\n; note\r\n\r\n[Form2]\r\nA=1\r\n"},
      {"new key in a section without keys goes after its header",
       "[Form4]\r\n\r\n[Form2]\r\n",
       "Form4", {{"Airflow", "1"}},
       "[Form4]\r\nAirflow=1\r\n\r\n[Form2]\r\n"},
      {"new section at the end of a file without a final line end",
       "[Form2]\r\nA=1",
       "Form11", {{"Language", "English"}},
       "[Form2]\r\nA=1\r\n[Form11]\r\nLanguage=English\r\n"},
      {"new key after a last line without a line end",
       "[Form4]\r\nTemperature=0",
       "Form4", {{"Pressure", "1"}},
       "[Form4]\r\nTemperature=0\r\nPressure=1\r\n"},
      {"a key listed twice ends with the later value on one line",
       "[Form1]\r\n",
       "Form1", {{"AV-100", "1"}, {"AV-100", "0"}},
       "[Form1]\r\nAV-100=0\r\n"},
      {"only the first section of a name is written",
       "[Form4]\r\nTemperature=0\r\n[Form4]\r\nTemperature=0\r\n",
       "Form4", {{"Temperature", "1"}},
       "[Form4]\r\nTemperature=1\r\n[Form4]\r\nTemperature=0\r\n"},
  };
  // The file is rewritten before each case, so every case starts from its own "before" text.
  for (const auto& c : cases) {
    dir.Write("Def.ini", c.before);
    auto result = WriteKeys(Path(), c.section, c.write);
    EXPECT_TRUE(result.Ok) << c.name << ": " << result.Error;
    EXPECT_EQ(dir.Read("Def.ini"), c.after) << c.name;
  }
}

// Each case has one bad name or value: a key with "=", a value holding a line break, an empty key,
// a key starting with ";", a section with "]", or an empty section. In the first case a good key
// comes before the bad one, and the file still stays unchanged, so the whole list is refused
// before anything is written.
TEST_F(SettingsFileTest, RefusesNamesAndValuesThatWouldBreakTheFile) {
  const std::string before = "[Form4]\r\nTemperature=0\r\n";
  const struct {
    const char* section;
    KeyList keys;
  } cases[] = {
      {"Form4", {{"Temperature", "1"}, {"A=B", "1"}}},
      {"Form4", {{"Temperature", "1\r\n[Form2]"}}},
      {"Form4", {{"", "1"}}},
      {"Form4", {{";Hidden", "1"}}},
      {"Form]4", {{"Temperature", "1"}}},
      {"", {{"Temperature", "1"}}},
  };
  for (const auto& c : cases) {
    dir.Write("Def.ini", before);
    auto result = WriteKeys(Path(), c.section, c.keys);
    // The key is printed only to tell the cases apart in a failure message.
    EXPECT_FALSE(result.Ok) << c.keys[0].Key;
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(dir.Read("Def.ini"), before);
  }
}

// The owner loses write permission, and the error must say "read-only".
TEST_F(SettingsFileTest, ReadOnlyFileIsRefusedAndLeftUnchanged) {
  const std::string before = "[Form4]\r\nTemperature=0\r\n";
  dir.Write("Def.ini", before);
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto result = WriteKeys(Path(), "Form4", {{"Temperature", "1"}});
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("read-only"), std::string::npos) << result.Error;
  EXPECT_EQ(dir.Read("Def.ini"), before);
}

// The file itself stays writable, yet the write still fails when its folder is read-only. The
// entry count of one shows that nothing else was left in the folder.
TEST_F(SettingsFileTest, ReadOnlyFolderIsRefusedAndFileLeftUnchanged) {
  const std::string before = "[Form4]\r\nTemperature=0\r\n";
  dir.Write("Def.ini", before);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  auto result = WriteKeys(Path(), "Form4", {{"Temperature", "1"}});
  // Write permission is restored straight after the call, before any check, so the temporary
  // folder can still be cleaned up.
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("read-only"), std::string::npos) << result.Error;
  EXPECT_EQ(dir.Read("Def.ini"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, MissingFolderIsRefused) {
  auto result = WriteKeys(dir.File("no/such/Def.ini"), "Form4", {{"Temperature", "1"}});
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Error.empty());
}

// The file's mode (owner read/write, group read) survives the write, and the folder still holds
// only the one file afterwards.
TEST_F(SettingsFileTest, ReplacementKeepsPermissionsAndLeavesNoTemporaryFile) {
  dir.Write("Def.ini", "[Form4]\r\n");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(Path(), mode);
  ASSERT_TRUE(WriteKeys(Path(), "Form4", {{"Temperature", "1"}}).Ok);
  EXPECT_EQ(fs::status(Path()).permissions(), mode);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// The link is relative to the test folder. After the write, "Def.ini" is still a link, and the
// change lands in the shared file it points to.
TEST_F(SettingsFileTest, WritesThroughALinkWhichStaysALink) {
  fs::create_directory(dir.path() / "shared");
  dir.Write("shared/Def.ini", "[Form4]\r\nTemperature=0\r\n");
  fs::create_symlink("shared/Def.ini", Path());
  ASSERT_TRUE(WriteKeys(Path(), "Form4", {{"Temperature", "1"}}).Ok);
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(dir.Read("shared/Def.ini"), "[Form4]\r\nTemperature=1\r\n");
}

// Each case gets its own folder so that both can be named "Def.ini". Reading and writing are both
// refused with the exact message naming the kind of file, and the stale value is cleared on the
// failed read.
TEST_F(SettingsFileTest, FifoOrDeviceIsNeitherWaitedForNorReplaced) {
  fs::create_directory(dir.path() / "fifo");
  const std::string fifo = dir.File("fifo/Def.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // nobody writes: a read would block start-up
  fs::create_directory(dir.path() / "zero");
  const std::string zero = dir.File("zero/Def.ini");
  fs::create_symlink("/dev/zero", zero);  // a read would never end
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{fifo, "it is a pipe, not a file"}, {zero, "it is a device, not a file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    KeyList keys = Keys({"Temperature"});
    SettingsReadResult read = ReadKeys(c.path, "Form4", keys);
    EXPECT_FALSE(read.Ok);
    EXPECT_EQ(read.Error, "The settings file \"" + c.path + "\" cannot be read: " + c.reason + ".");
    EXPECT_EQ(keys[0].Value, "");
    SettingsWriteResult written = WriteKeys(c.path, "Form4", {{"Temperature", "1"}});
    EXPECT_FALSE(written.Ok);
    EXPECT_EQ(written.Error, "The settings file \"" + c.path + "\" cannot be written: " + c.reason + ".");
  }
  // Neither the pipe nor the link was replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(zero));
}

// A missing file is a normal first run, so only unreadable kinds of file count as a read error.
TEST_F(SettingsFileTest, MissingFileIsNoReadError) {
  KeyList keys = Keys({"Temperature"});
  EXPECT_TRUE(ReadKeys(Path(), "Form4", keys).Ok);
}

}  // namespace
}  // namespace vs
