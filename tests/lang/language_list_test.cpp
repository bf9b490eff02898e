// Tests of listing the installed language files.
#include "lang/language_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace vs {
namespace {

// One file per rule: a lower-case and an upper-case extension, a non-ASCII UTF-8 name, another
// extension, a backup suffix, a bare ".lng" and a folder whose name ends in ".lng". Only the first
// three must come back, each with its extension cut off.
TEST(LanguageList, NamesOfLngFilesWithoutTheExtension) {
  test::TempDir dir;
  dir.Write("Conf/English.lng", "");
  dir.Write("Conf/Deutsch.LNG", "[FONT]\r\nName=Arial\r\n");
  dir.Write("Conf/Fran\xC3\xA7" "ais.lng", "");
  dir.Write("Conf/notes.txt", "");
  dir.Write("Conf/English.lng.bak", "");
  dir.Write("Conf/.lng", "");
  std::filesystem::create_directories(dir.path() / "Conf" / "Folder.lng");
  std::vector<std::string> names = ListLanguages(dir.File("Conf"));
  // The call fixes no order for the listing, so the result is sorted before it is compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Fran\xC3\xA7" "ais"}));
}

// A folder that does not exist and an empty folder both give an empty list, not a failure.
TEST(LanguageList, MissingOrEmptyFolderGivesNoLanguages) {
  test::TempDir dir;
  EXPECT_TRUE(ListLanguages(dir.File("Conf")).empty());
  std::filesystem::create_directories(dir.path() / "Conf");
  EXPECT_TRUE(ListLanguages(dir.File("Conf")).empty());
}

// With a code page given, names it cannot hold are dropped. CP932 keeps "日本語" and drops the
// escaped-byte name, and CP1252 does the reverse. The non-UTF-8 name is in neither list, and
// "What?" is in both.
TEST(LanguageList, OnlyNamesTheCodePageCanHoldAreShown) {
  test::TempDir dir;
  dir.Write("Conf/日本語.lng", "");
  dir.Write("Conf/Fran\xC3\xA7" "ais.lng", "");
  dir.Write("Conf/Bad\xFF\xFE.lng", "");  // not UTF-8: no language could be named by it
  dir.Write("Conf/What?.lng", "");
  const struct {
    const char* codePage;
    std::vector<std::string> names;
  } cases[] = {
      {"CP932", {"What?", "日本語"}},
      {"CP1252", {"Fran\xC3\xA7" "ais", "What?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    std::vector<std::string> names = ListLanguages(dir.File("Conf"), CodePage(c.codePage));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.names);
  }
  // Every name, for those that look at the files themselves.
  EXPECT_EQ(ListLanguages(dir.File("Conf")).size(), 4u);
}

// After pPath is set to a pattern, mGetList fills a list read one-based from 1 to pLangListMax, in
// the same order as ListLanguages. Indexes 0 and max+1 give an empty string.
TEST(LanguageList, TheListIsOneBasedInListingOrder) {
  test::TempDir dir;
  dir.Write("Conf/English.lng", "");
  dir.Write("Conf/Deutsch.LNG", "");
  dir.Write("Conf/.lng", "");
  dir.Write("Conf/notes.txt", "");
  clsLangList list{CodePage("CP1252")};
  // pPath takes a folder joined with a wildcard pattern, not a bare folder. That leaves out ".lng"
  // and "notes.txt", so the count is 2.
  list.pPath(dir.File("Conf") + "/*.lng");
  list.mGetList();
  ASSERT_EQ(list.pLangListMax(), 2);
  std::vector<std::string> names = {list.pLangList(1), list.pLangList(2)};
  EXPECT_EQ(names, ListLanguages(dir.File("Conf"), CodePage("CP1252")));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English"}));
  EXPECT_EQ(list.pLangList(0), "");
  EXPECT_EQ(list.pLangList(3), "");
  // Listing again against a missing folder brings the count to zero; the two earlier entries do
  // not survive.
  list.pPath(dir.File("Missing") + "/*.lng");
  list.mGetList();
  EXPECT_EQ(list.pLangListMax(), 0);
}

// Matching ignores case, and "?" takes one whole character even when it spans several UTF-8 bytes.
// "*" takes any run, including none. The pattern must cover the whole name, so "English.lng.bak"
// fails "*.lng".
TEST(LanguageList, WildcardPatterns) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"English.lng", "*.lng", true},  {"English.LNG", "*.lng", true}, {"English.lng.bak", "*.lng", false},
      {".lng", "*.lng", true},         {"a.lng", "?.lng", true},       {"日.lng", "?.lng", true},
      {"ab.lng", "?.lng", false},      {"a.b.lng", "*.*", true},       {"abc", "a*c", true},
      {"ab", "a*c", false},            {"axbxc", "a*b*c", true},       {"", "*", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

}  // namespace
}  // namespace vs
