// Tests of listing the installed language files.
#include "lang/language_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace vs {
namespace {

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
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Fran\xC3\xA7" "ais"}));
}

TEST(LanguageList, MissingOrEmptyFolderGivesNoLanguages) {
  test::TempDir dir;
  EXPECT_TRUE(ListLanguages(dir.File("Conf")).empty());
  std::filesystem::create_directories(dir.path() / "Conf");
  EXPECT_TRUE(ListLanguages(dir.File("Conf")).empty());
}

}  // namespace
}  // namespace vs
