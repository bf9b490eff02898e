// Tests of the sectioned text file: searches, edits and the bytes written,
// double-byte code pages, refused names and values, and failed saves.
#include "lang/ini_ctrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// One step applied to the open file: for Read, text is the value the read must return; withHeader
// is used only by DeleteSection.
struct Op {
  enum Kind { Read, Write, DeleteKey, DeleteSection } kind;
  const char* section;
  const char* key;
  const char* text = "";  // the value written, or the value a read must give
  bool withHeader = false;
};

// One scenario: input is loaded under codePage, the ops run in order, and expected is compared
// with the file's bytes after mCloseFile(false), which saves.
struct Case {
  const char* name;
  const char* codePage;
  std::string input;
  std::vector<Op> ops;
  std::string expected;  // the file after closing
};

TEST(SectionedFile, SearchesEditsAndTheBytesSaved) {
  // These are CP932 file bytes, while the ops pass names and values as UTF-8 source text such as
  // "ア"; the CP932 case only passes if the class converts between the two, as the written "大"
  // ending up as the bytes 91 E5 shows.
  const std::string japanese = "\x83\x41";      // "ア"
  const std::string dakuten = "\x83\x61";       // "ヂ": its second byte is "a"
  const std::string longVowel = "\x81\x5B";     // "ー": its second byte is "["
  // New sections are written with upper-cased names ("[FONT]", "[NEW]") while keys keep the case
  // given; a file that is only read is saved byte for byte, but one write makes the save compact
  // blank lines and drop a leading one.
  const Case cases[] = {
      {"names match in any letter case", "CP1252", "[Font]\r\nname=Arial\r\n",
       {{Op::Read, "FONT", "Name", "Arial"}, {Op::Read, "font", "NAME", "Arial"}, {Op::Read, "Font", "name", "Arial"}},
       "[Font]\r\nname=Arial\r\n"},
      {"blanks inside the brackets or before a key are part of the name", "CP1252",
       "[ Font ]\r\nName=Arial\r\n[Other]\r\n Key=v\r\nA = b\r\n",
       {{Op::Read, "Font", "Name", ""},
        {Op::Read, " Font ", "Name", "Arial"},
        {Op::Read, "Other", "Key", ""},
        {Op::Read, "Other", " Key", "v"},
        {Op::Read, "Other", "A", ""},
        {Op::Read, "Other", "A ", " b"}},
       "[ Font ]\r\nName=Arial\r\n[Other]\r\n Key=v\r\nA = b\r\n"},
      {"a new section in an empty file", "CP1252", "", {{Op::Write, "Font", "Name", "v"}}, "[FONT]\r\nName=v\r\n"},
      {"new keys go last in their section: before the next header, or at the end", "CP1252",
       "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
       {{Op::Write, "A", "z", "3"}, {Op::Write, "b", "w", "4"}, {Op::Read, "a", "Z", "3"}},
       "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\nw=4\r\n"},
      {"an existing key keeps its stored name; only the value changes", "CP1252",
       "[Font]\r\nNAME=old\r\nName2=x\r\n", {{Op::Write, "font", "name", "new"}},
       "[Font]\r\nNAME=new\r\nName2=x\r\n"},
      {"a last line without CR LF gets one when saved", "CP1252", "[A]\r\nx=1", {{Op::Write, "A", "y", "2"}},
       "[A]\r\nx=1\r\ny=2\r\n"},
      {"a file only read keeps its bytes", "CP1252", "\r\n[A]\r\nx=1\r\n\r\n\r\n",
       {{Op::Read, "A", "x", "1"}}, "\r\n[A]\r\nx=1\r\n\r\n\r\n"},
      {"two empty lines become one, one becomes none, a leading one goes", "CP1252",
       "\r\n[A]\r\nx=1\r\n\r\n\r\ny=2\r\n\r\nz=3\r\n", {{Op::Write, "A", "x", "1"}},
       "[A]\r\nx=1\r\n\r\ny=2\r\nz=3\r\n"},
      {"a value holding \"=\" is returned whole", "CP1252", "[A]\r\nf=a=b\r\n", {{Op::Read, "A", "f", "a=b"}},
       "[A]\r\nf=a=b\r\n"},
      {"the first header and the first key line win; a key of the next section is not found", "CP1252",
       "[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n",
       {{Op::Read, "A", "k", "1"}, {Op::Read, "A", "j", ""}, {Op::Write, "A", "k", "5"}},
       "[A]\r\nk=5\r\nk=2\r\n[a]\r\nk=3\r\nj=4\r\n"},
      {"an empty key only makes sure of the section", "CP1252", "[A]\r\nx=1\r\n",
       {{Op::Write, "A", "", "ignored"}, {Op::Write, "New", "", "ignored"}}, "[A]\r\nx=1\r\n[NEW]\r\n"},
      {"deleting keys and sections", "CP1252", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n",
       {{Op::DeleteKey, "a", "X"},
        {Op::DeleteKey, "A", "missing"},
        {Op::DeleteSection, "B", "", "", true},
        {Op::DeleteSection, "C", "", "", false},
        {Op::DeleteSection, "missing", "", "", true},
        {Op::Read, "A", "y", "2"}},
       "[A]\r\ny=2\r\n[C]\r\n"},
      // Under CP932 the second byte of a double-byte character is never
      // folded: "ヂ" (83 61) must not read as "ア" (83 41).
      {"a double-byte character whose second byte looks like a small letter", "CP932",
       "[" + dakuten + "]\r\n" + dakuten + "=small\r\n" + japanese + "=big\r\nk=1\r\n[" + japanese + "]\r\nk=2\r\n",
       {{Op::Read, "ア", "ア", ""},
        {Op::Read, "ヂ", "ア", "big"},
        {Op::Read, "ヂ", "ヂ", "small"},
        {Op::Read, "ア", "k", "2"},
        {Op::Read, "ヂ", "k", "1"},
        {Op::Write, "ヂ", "ア", "大"}},
       "[" + dakuten + "]\r\n" + dakuten + "=small\r\n" + japanese + "=\x91\xE5\r\nk=1\r\n[" + japanese +
           "]\r\nk=2\r\n"},
      {"a \"[\" that is the second byte of a character opens no section", "CP932",
       "[X]\r\nk=" + longVowel + "A]\r\n[A]\r\nk=2\r\n", {{Op::Read, "A", "k", "2"}, {Op::Read, "X", "k", "ーA]"}},
       "[X]\r\nk=" + longVowel + "A]\r\n[A]\r\nk=2\r\n"},
  };
  // Each case gets a fresh folder and file, so no case sees another's writes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    dir.Write("file.lng", c.input);
    // The code page decides which bytes start a double-byte character and how UTF-8 text is
    // converted for the file.
    const CodePage cp(c.codePage);
    clsINICtrl file(cp);
    ASSERT_TRUE(file.mLoadFile(dir.File("file.lng")));
    for (const Op& op : c.ops) {
      // The op kind streams as its enum number.
      SCOPED_TRACE(::testing::Message() << op.kind << " [" << op.section << "] " << op.key);
      switch (op.kind) {
        case Op::Read: EXPECT_EQ(file.mReadKey(op.section, op.key), op.text); break;
        case Op::Write: EXPECT_TRUE(file.mWriteKey(op.section, op.key, op.text)); break;
        // Deletes return nothing checked here; the expected text shows that deleting a missing key
        // or section leaves the file as it was.
        case Op::DeleteKey: file.mDeleteKey(op.section, op.key); break;
        case Op::DeleteSection: file.mDeleteSection(op.section, op.withHeader); break;
      }
    }
    // false saves the buffer; the later test shows true discarding changes.
    EXPECT_TRUE(file.mCloseFile(false));
    EXPECT_EQ(dir.Read("file.lng"), c.expected);
  }
}

TEST(SectionedFile, RefusesWhatWouldBreakALineOrCouldNotBeFoundAgain) {
  test::TempDir dir;
  // The line "a=b=c" holds key "a" with value "b=c", used by the reads after the refusals.
  const std::string before = "[A]\r\nx=1\r\na=b=c\r\n";
  dir.Write("file.lng", before);
  clsINICtrl file{CodePage("CP1252")};
  ASSERT_TRUE(file.mLoadFile(dir.File("file.lng")));
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } refused[] = {
      {"A", "x", "1\r\ny=2"}, {"A", "x", "1\n[B]"}, {"A", "x\r\nz", "1"}, {"A", "y\r", "1"}, {"A\r\nB", "x", "1"},
      {"A", "a=b", "d"},      {"A", "[B]", "1"},    {"A", "日本", "1"},   {"A", "x", "日本"},
  };
  // The refused writes put CR or LF into a value, key or section name, put "=" or a header into a
  // key, or use text that CP1252 cannot hold.
  for (const auto& r : refused) {
    SCOPED_TRACE(::testing::Message() << r.section << " " << r.key << " " << r.value);
    const IniResult result = file.mWriteKey(r.section, r.key, r.value);
    // Each refusal is a false result with a reason.
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message.empty());
  }
  // An unchanged buffer proves no refused write left part of a line behind.
  EXPECT_EQ(file.pBuff(), before);
  // The names that cannot be written cannot be read either: "a=b" would
  // otherwise find a line of the key "a".
  EXPECT_EQ(file.mReadKey("A", "a=b"), "");
  EXPECT_EQ(file.mReadKey("A", "a"), "b=c");
  // No change is reported, so the close below has nothing to write.
  EXPECT_FALSE(file.mChkChangeFile());
  EXPECT_TRUE(file.mCloseFile(false));
  EXPECT_EQ(dir.Read("file.lng"), before);
}

TEST(SectionedFile, AFileOnlyReadIsNeverWritten) {
  test::TempDir dir;
  const std::string bytes = "[A]\r\nx=1\r\n\r\n\r\n[B]";
  dir.Write("file.lng", bytes);
  const fs::path path = dir.path() / "file.lng";
  // Back-dated by a day, so any rewrite, even of the same bytes, would show in the write time.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(path, old);
  {
    clsINICtrl file{CodePage("CP1252")};
    ASSERT_TRUE(file.mLoadFile(path.string()));
    EXPECT_EQ(file.mReadKey("a", "X"), "1");
    EXPECT_TRUE(file.mCloseFile(false));
    // The same object is reused after closing.
    ASSERT_TRUE(file.mLoadFile(path.string()));
    // The key of section A is not found under the later "[B]"; the file ends in "[B]" without CR
    // LF, and the byte check below shows none was added.
    EXPECT_EQ(file.mReadKey("B", "x"), "");
  }  // destroyed while open: a clean buffer is not written either
  EXPECT_EQ(fs::last_write_time(path), old);
  EXPECT_EQ(dir.Read("file.lng"), bytes);
}

TEST(SectionedFile, ClosingWithoutSavingOrDestroyingWhileOpen) {
  test::TempDir dir;
  dir.Write("file.lng", "[A]\r\nx=1\r\n");
  {
    clsINICtrl file{CodePage("CP1252")};
    ASSERT_TRUE(file.mLoadFile(dir.File("file.lng")));
    EXPECT_FALSE(file.mChkChangeFile());
    ASSERT_TRUE(file.mWriteKey("A", "x", "1"));
    // The change check compares text rather than a dirty flag: writing the value already stored
    // reports no change.
    EXPECT_FALSE(file.mChkChangeFile());  // dirty, but the same text
    ASSERT_TRUE(file.mWriteKey("A", "x", "2"));
    EXPECT_TRUE(file.mChkChangeFile());
    // true closes without saving, so the file still holds x=1.
    EXPECT_TRUE(file.mCloseFile(true));
    EXPECT_EQ(dir.Read("file.lng"), "[A]\r\nx=1\r\n");
    ASSERT_TRUE(file.mLoadFile(dir.File("file.lng")));
    ASSERT_TRUE(file.mWriteKey("A", "x", "3"));
  }
  EXPECT_EQ(dir.Read("file.lng"), "[A]\r\nx=3\r\n");
}

TEST(SectionedFile, AMissingFileIsCreatedEmpty) {
  test::TempDir dir;
  clsINICtrl file{CodePage("CP1252")};
  // A missing file in a writable folder is created empty when loaded.
  ASSERT_TRUE(file.mLoadFile(dir.File("new.lng")));
  EXPECT_TRUE(fs::exists(dir.path() / "new.lng"));
  EXPECT_EQ(file.mReadKey("Font", "Name"), "");
  EXPECT_EQ(file.pBuff(), "");
  EXPECT_TRUE(file.mCloseFile(false));
  EXPECT_EQ(dir.Read("new.lng"), "");
}

// Restores a folder's permissions so the temporary folder can be removed.
class ReadOnlyFolder {
 public:
  // Drops owner write so nothing can be created, renamed or removed in the folder.
  explicit ReadOnlyFolder(fs::path p) : path_(std::move(p)) {
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  // Adds the owner's rights back so the temporary folder can be deleted.
  ~ReadOnlyFolder() { fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add); }

 private:
  fs::path path_;
};

TEST(SectionedFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  test::TempDir dir;
  dir.Write("Conf/file.lng", "[A]\r\nx=1\r\n");
  ReadOnlyFolder readOnly(dir.path() / "Conf");
  clsINICtrl file{CodePage("CP1252")};
  ASSERT_TRUE(file.mLoadFile(dir.File("Conf/file.lng")));
  ASSERT_TRUE(file.mWriteKey("A", "x", "2"));
  const IniResult closed = file.mCloseFile(false);
  EXPECT_FALSE(closed);
  // The failure message names the file.
  EXPECT_NE(closed.message.find("file.lng"), std::string::npos) << closed.message;
  EXPECT_EQ(dir.Read("Conf/file.lng"), "[A]\r\nx=1\r\n");
  // Exactly one entry remains in the folder: the failed save leaves no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "Conf"), fs::directory_iterator()), 1);
}

TEST(SectionedFile, AMissingFileInAReadOnlyFolderStillReads) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "Conf");
  ReadOnlyFolder readOnly(dir.path() / "Conf");
  clsINICtrl file{CodePage("CP1252")};
  // Loading succeeds with an empty buffer although the file cannot be created; only saving a
  // change fails.
  EXPECT_TRUE(file.mLoadFile(dir.File("Conf/new.lng")));
  EXPECT_EQ(file.mReadKey("Font", "Name"), "");
  EXPECT_FALSE(fs::exists(dir.path() / "Conf" / "new.lng"));
  ASSERT_TRUE(file.mWriteKey("Font", "Name", "Arial"));
  EXPECT_FALSE(file.mCloseFile(false));
}

TEST(SectionedFile, AMissingFolderOrAnUnreadableFileIsAnError) {
  test::TempDir dir;
  // A folder named like a language file stands in the way of reading it.
  fs::create_directories(dir.path() / "Conf" / "folder.lng");
  for (const char* name : {"Missing/new.lng", "Conf/folder.lng"}) {
    SCOPED_TRACE(name);
    clsINICtrl file{CodePage("CP1252")};
    const IniResult loaded = file.mLoadFile(dir.File(name));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(loaded.message.empty());
    EXPECT_EQ(file.mReadKey("Font", "Name"), "");
    // Writes still go to the buffer after a failed load; only the close reports failure.
    ASSERT_TRUE(file.mWriteKey("Font", "Name", "Arial"));
    EXPECT_FALSE(file.mCloseFile(false));
  }
  EXPECT_FALSE(fs::exists(dir.path() / "Missing"));
  // The failed loads created no folder and left the folder named "folder.lng" as it was.
  EXPECT_TRUE(fs::is_directory(dir.path() / "Conf" / "folder.lng"));
}

TEST(SectionedFile, ValuesCrossAsUtf8) {
  test::TempDir dir;
  // "\xE9" is "é" in CP1252; reads hand it back as UTF-8.
  dir.Write("file.lng", "[TranslationList]\r\nTemperature=Temp\xE9rature\r\n");
  clsINICtrl file{CodePage("CP1252")};
  ASSERT_TRUE(file.mLoadFile(dir.File("file.lng")));
  EXPECT_EQ(file.mReadKey("TranslationList", "Temperature"), "Température");
  ASSERT_TRUE(file.mWriteKey("TranslationList", "Grüße", "€"));
  EXPECT_EQ(file.mReadKey("TranslationList", "GRüßE"), "€");  // only a-z fold
  // ASCII letters fold, so "grüße" still finds "Grüße" once "ü" and "ß" match as written.
  EXPECT_EQ(file.mReadKey("TranslationList", "grüße"), "€");
  ASSERT_TRUE(file.mCloseFile(false));
  // Saved in CP1252: "ü" is FC, "ß" is DF and "€" is 80; the literal is split so the "e" is not
  // taken as part of the hex escape "\xDF".
  EXPECT_EQ(dir.Read("file.lng"), "[TranslationList]\r\nTemperature=Temp\xE9rature\r\nGr\xFC\xDF" "e=\x80\r\n");
}

}  // namespace
}  // namespace vs
