// Tests of reading "Convert.pra" fields and the phrase lookup.
#include "lang/phrase_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace vs {
namespace {

// The parser reads one stream of fields, split by commas or line ends, and pairs them in order. So
// pairs cross line boundaries, and an odd last field becomes its own text.
TEST(PhraseListParse, FieldRules) {
  const CodePage cp1252("CP1252");
  const struct {
    const char* name;
    const char* input;
    PhraseList expected;
  } cases[] = {
      {"plain records", "Dry bulb,Dry bulb\r\nSave,Store\r\n",
       {{"Dry bulb", "Dry bulb"}, {"Save", "Store"}}},
      {"quoted fields hold commas", "\"Total, supply\",\"Gesamt, Zuluft\"\r\n",
       {{"Total, supply", "Gesamt, Zuluft"}}},
      {"blanks before a field skipped, after an unquoted one cut",
       "   Key one  ,\t  Text one \t\r\n", {{"Key one", "Text one"}}},
      {"blanks inside quotes kept", "\" a \",\" b \"\r\n", {{" a ", " b "}}},
      {"line ends separate fields like commas", "A\r\nB\r\nC,D\r\n", {{"A", "B"}, {"C", "D"}}},
      {"fields pair across lines", "A,B,C\nD\n", {{"A", "B"}, {"C", "D"}}},
      {"empty lines give no field", "\r\nA,B\r\n\r\n   \r\nC,D", {{"A", "B"}, {"C", "D"}}},
      {"odd field count: last key is its own text", "A,B\r\nC\r\n", {{"A", "B"}, {"C", "C"}}},
      {"a comma before the line end gives an empty field", "A,\r\nB,C\r\n",
       {{"A", ""}, {"B", "C"}}},
      {"characters after a closing quote ignored", "\"A\" junk,B\r\n", {{"A", "B"}}},
      {"a quoted field may span a line end", "\"Line one\r\nLine two\",T\r\n",
       {{"Line one\r\nLine two", "T"}}},
      {"an unclosed quote runs to the end", "A,\"open", {{"A", "open"}}},
      {"a quote inside an unquoted field is kept", "5\" pipe,P\r\n", {{"5\" pipe", "P"}}},
      {"lone LF and CR line ends", "A,B\nC,D\rE,F", {{"A", "B"}, {"C", "D"}, {"E", "F"}}},
      {"8-bit text decoded", "Caf\xE9,Caf\xE9\r\n",
       {{"Caf\xC3\xA9", "Caf\xC3\xA9"}}},
      {"empty input", "", {}},
  };
  for (const auto& c : cases) {
    // Every case is read as CP1252 bytes and compared as UTF-8. In the 8-bit case, the single high
    // byte must come back as a two-byte sequence.
    PhraseList got = ParsePhraseList(c.input, cp1252);
    // Asserting the size first stops a case before the loop indexes past the shorter list.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Key, c.expected[i].Key) << c.name << " #" << i;
      EXPECT_EQ(got[i].Text, c.expected[i].Text) << c.name << " #" << i;
    }
  }
}

// A missing file gives an empty list, not an error. Once the file is written, the same path parses
// with its quotes removed.
TEST(PhraseListRead, MissingFileGivesEmptyList) {
  test::TempDir dir;
  EXPECT_TRUE(ReadPhraseList(dir.File("Convert.pra")).empty());
  dir.Write("Convert.pra", "\"Dry bulb temperature\",\"Dry bulb temp.\"\r\nExit,Exit\r\n");
  PhraseList list = ReadPhraseList(dir.File("Convert.pra"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Text, "Dry bulb temp.");
  EXPECT_EQ(list[1].Key, "Exit");
}

// Each path exists but is no regular file: a folder, a symlink to /dev/zero, and a named pipe.
// Each must give no phrases, missing false, and a problem naming the path and reason.
// ReadPhraseList must also return empty for each. Only the absent path sets missing, and it has no
// problem text.
TEST(PhraseListRead, WhatCannotBeReadIsReportedNeverThrownOrWaitedFor) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const struct {
    const char* folder;
    const char* reason;
  } cases[] = {
      {"folder", "it is a folder"},  // aborted the program with an uncaught exception
      {"zero", "it is a device, not a file"},  // grew memory without bound
      {"fifo", "it is a pipe, not a file"},    // blocked start-up
  };
  fs::create_directories(dir.path() / "folder" / "Convert.pra");
  fs::create_directory(dir.path() / "zero");
  fs::create_symlink("/dev/zero", dir.path() / "zero" / "Convert.pra");
  fs::create_directory(dir.path() / "fifo");
  // The pipe never has a writer, so any read that opened it would wait for one forever.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo" / "Convert.pra").c_str(), 0600), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string path = (dir.path() / c.folder / "Convert.pra").string();
    PhraseListFile file = ReadPhraseListFile(path);
    EXPECT_TRUE(file.phrases.empty());
    EXPECT_FALSE(file.missing);
    EXPECT_EQ(file.problem, "The phrase list \"" + path + "\" cannot be read: " + c.reason + ".");
    EXPECT_TRUE(ReadPhraseList(path).empty());
  }
  PhraseListFile missing = ReadPhraseListFile(dir.File("Convert.pra"));
  EXPECT_TRUE(missing.missing);
  EXPECT_TRUE(missing.problem.empty());
}

// Lookup takes the first key that is equal byte for byte, so case and a trailing blank count and
// the later duplicate "Save" is never reached. An unmatched key, or an empty list, returns the key
// itself.
TEST(PhraseLookup, FirstExactMatchElseTheKey) {
  const PhraseList list{{"Save", "Speichern"}, {"save", "lower"}, {"Save", "second"}};
  EXPECT_EQ(TranslatePhrase(list, "Save"), "Speichern");
  EXPECT_EQ(TranslatePhrase(list, "save"), "lower");
  EXPECT_EQ(TranslatePhrase(list, "SAVE"), "SAVE");
  EXPECT_EQ(TranslatePhrase(list, "Save "), "Save ");
  EXPECT_EQ(TranslatePhrase({}, "Dry bulb"), "Dry bulb");
}

}  // namespace
}  // namespace vs
