// The language converter's rules: the rows over the phrase list, Enter,
// choosing a language, and "Convert" with its checks.
#include "convert/convert_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

// Each entry's text starts equal to its key ("Key 1" … "Key n"), so a check on a row's text can't
// tell an untranslated phrase from its default.
PhraseList Phrases(int n) {
  PhraseList list;
  for (int i = 1; i <= n; ++i) list.push_back({"Key " + std::to_string(i), "Key " + std::to_string(i)});
  return list;
}

// Each test gets a fresh temporary folder and its own scripted prompt. Every screen a test builds
// reports into that one prompt, so `prompt.shown` collects all of their messages.
class Convert : public ::testing::Test {
 protected:
  // The trailing slash matters because the screen is given a folder prefix and its language files
  // sit under "Conf/" in it.
  std::string Folder() const { return dir.path().string() + "/"; }
  // Builds a screen and loads it at once, in the CP1252 code page unless told otherwise.
  ConvertScreen Screen(PhraseList phrases, const CodePage& codePage = CodePage("CP1252")) {
    ConvertScreen screen(Folder(), std::move(phrases), prompt, codePage);
    screen.Load();
    return screen;
  }
  // By std::find, a missing name gives the number of languages, an index one past the list.
  int IndexOf(const ConvertScreen& screen, const std::string& name) const {
    const auto& names = screen.Languages();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  test::TempDir dir;
  test::ScriptedPrompt prompt;
};

// There are 14 rows and scroll values start at 1. With 20 entries the last page starts at entry 7
// (20 − 14 + 1), so at scroll 7 row 13 holds entry 20.
TEST_F(Convert, RowsShowTheListFromTheScrollValue) {
  ConvertScreen screen = Screen(Phrases(20));
  EXPECT_EQ(screen.ScrollMax(), 7);
  EXPECT_EQ(screen.Key(0), "Key 1");
  screen.Scroll(7);
  EXPECT_EQ(screen.Key(13), "Key 20");
  screen.Scroll(99);  // no further than the last page
  EXPECT_EQ(screen.ScrollValue(), 7);

  // Fewer entries than rows: nothing scrolls, the rows past the end are empty.
  ConvertScreen shortList = Screen(Phrases(5));
  // The scroll maximum never drops below its minimum of 1, even when the list fits in the rows.
  EXPECT_EQ(shortList.ScrollMax(), 1);
  EXPECT_TRUE(shortList.RowShown(4));
  EXPECT_FALSE(shortList.RowShown(5));
  EXPECT_EQ(shortList.Key(5), "");
}

// At scroll 1, row n is entry n. Row 6 lies past the last of 5 entries, so that edit is dropped
// rather than growing the list. Each line break, "\r\n" or "\n", becomes one space.
TEST_F(Convert, AnEditGoesToItsEntryAtOnceAndNeverBeyondTheLast) {
  ConvertScreen screen = Screen(Phrases(5));
  screen.Edit(1, "Zwei");
  screen.Edit(6, "lost");  // a row past the list
  screen.Edit(2, "Drei\r\nund\nvier");  // a pasted line break would break the file
  EXPECT_EQ(screen.Phrases()[1].Text, "Zwei");
  EXPECT_EQ(screen.Phrases()[2].Text, "Drei und vier");
  EXPECT_EQ(screen.Phrases().size(), 5u);

  // At scroll 3, row 0 is entry 3. Back at scroll 1 that entry shows in row 2, so the edit was
  // stored in the list and not only in the row.
  ConvertScreen scrolled = Screen(Phrases(20));
  scrolled.Scroll(3);
  scrolled.Edit(0, "Drei");
  scrolled.Scroll(1);
  EXPECT_EQ(scrolled.Text(2), "Drei");  // scrolling loses no edit
}

// Enter returns the row to focus next and may change the scroll value. Only the last row scrolls,
// and only the last row of the last page wraps to the start.
TEST_F(Convert, EnterMovesDownScrollsAndWrapsAtTheEnd) {
  struct Case {
    int scroll, row;
    int focus, scrollAfter;
  };
  const Case cases[] = {
      {1, 0, 1, 1},    // the next row
      {1, 12, 13, 1},  // into the last row
      {1, 13, 13, 2},  // the last row: the list moves up
      {7, 13, 0, 1},   // the last page: back to the first entry and row 0
  };
  for (const Case& c : cases) {
    ConvertScreen screen = Screen(Phrases(20));
    screen.Scroll(c.scroll);
    EXPECT_EQ(screen.Enter(c.row), c.focus) << c.scroll << "/" << c.row;
    EXPECT_EQ(screen.ScrollValue(), c.scrollAfter) << c.scroll << "/" << c.row;
  }
}

TEST_F(Convert, TheLanguageListIsSorted) {
  for (const char* name : {"Conf/b.lng", "Conf/A.lng", "Conf/c.lng"}) dir.Write(name, "");
  EXPECT_EQ(Screen(Phrases(3)).Languages(), (std::vector<std::string>{"A", "b", "c"}));
}

// Key 2 has a default text, yet a chosen language that lacks it shows its key.
TEST_F(Convert, AChosenLanguageGivesItsTextsOrTheKeysAndItsFont) {
  dir.Write("Conf/Deutsch.lng", "[FONT]\r\nName=Arial\r\n[TRANSLATIONLIST]\r\nKey 1=Eins\r\n");
  ConvertScreen screen = Screen({{"Key 1", "Key 1"}, {"Key 2", "Default two"}});
  ASSERT_TRUE(screen.ChooseLanguage(IndexOf(screen, "Deutsch")));
  EXPECT_EQ(screen.LanguageFontName(), "Arial");
  EXPECT_EQ(screen.Text(0), "Eins");
  EXPECT_EQ(screen.Text(1), "Key 2");  // missing: its key, not the default text
  // Written back, the missing phrase stores its key.
  ASSERT_TRUE(screen.Convert("Deutsch", "Arial"));
  EXPECT_NE(dir.Read("Conf/Deutsch.lng").find("Key 2=Key 2\r\n"), std::string::npos);
}

// Choosing A only loads it. The typed name B is where Convert writes, with A's font name and texts
// plus the edit, and A's file stays byte for byte the same.
TEST_F(Convert, ChosenATypedBWritesBWithAsFontAndTextsAndLeavesAAlone) {
  const std::string a = "[FONT]\r\nName=Courier\r\n[TRANSLATIONLIST]\r\nKey 1=Un\r\nKey 2=Deux\r\n";
  dir.Write("Conf/A.lng", a);
  ConvertScreen screen = Screen(Phrases(2));
  ASSERT_TRUE(screen.ChooseLanguage(IndexOf(screen, "A")));
  screen.Edit(1, "Zwei");
  ASSERT_TRUE(screen.Convert("B", screen.LanguageFontName()));
  EXPECT_EQ(dir.Read("Conf/B.lng"), "[FONT]\r\nName=Courier\r\n[TRANSLATIONLIST]\r\nKey 1=Un\r\nKey 2=Zwei\r\n");
  EXPECT_EQ(dir.Read("Conf/A.lng"), a);
}

// Convert rewrites the existing file. The font name is replaced, the matching key takes its edit,
// a key the list doesn't know keeps its line, and a phrase the file lacked is added at the end of
// its section. Later sections stay as they were.
TEST_F(Convert, ConvertingOverALanguageKeepsTheLinesThePhraseListDoesNotKnow) {
  dir.Write("Conf/X.lng", "[FONT]\r\nName=Old\r\n[TRANSLATIONLIST]\r\nGone phrase=Alt\r\nKey 1=Eins\r\n[OTHER]\r\nk=v\r\n");
  ConvertScreen screen = Screen(Phrases(2));
  ASSERT_TRUE(screen.ChooseLanguage(IndexOf(screen, "X")));
  screen.Edit(0, "One");
  ASSERT_TRUE(screen.Convert("X", "New"));
  EXPECT_EQ(dir.Read("Conf/X.lng"),
            "[FONT]\r\nName=New\r\n[TRANSLATIONLIST]\r\nGone phrase=Alt\r\nKey 1=One\r\nKey 2=Key 2\r\n[OTHER]\r\nk=v\r\n");
}

// Each rejected name or font shows exactly one message, and nothing is written.
TEST_F(Convert, WhatCannotBeWrittenIsRefusedWithTheReasonAndNothingIsWritten) {
  struct Case {
    std::string name, font, message;
  };
  // The control-character case is split into two literals because "\x01b" would be read as a
  // single hex escape.
  const Case cases[] = {
      {"", "Arial", "Please input the language name."},
      {"Neu", "", "Please select font."},
      {".", "Arial", "cannot be the name of a language"},
      {"..", "Arial", "cannot be the name of a language"},
      {"../Evil", "Arial", "cannot be the name of a language"},
      {"a\\b", "Arial", "cannot be the name of a language"},
      {std::string("a\x01" "b"), "Arial", "cannot be the name of a language"},
      {"日本語", "Arial", "code page CP1252"},
  };
  for (const Case& c : cases) {
    prompt.shown.clear();
    ConvertScreen screen = Screen(Phrases(2));
    EXPECT_FALSE(screen.Convert(c.name, c.font)) << c.name;
    ASSERT_EQ(prompt.shown.size(), 1u) << c.name;
    EXPECT_NE(prompt.shown[0].text.find(c.message), std::string::npos) << prompt.shown[0].text;
  }
  // These checks hold for every case at once. None of the refusals made the Conf folder, and
  // "../Evil" did not land one level up.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Conf")) << "nothing written, no folder made";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Evil.lng"));
}

// The message names the phrase whose text CP1252 cannot hold by its key, in quotes.
TEST_F(Convert, ATranslationTheCodePageCannotHoldIsNamed) {
  ConvertScreen screen = Screen(Phrases(3));
  screen.Edit(1, "乾球温度");
  EXPECT_FALSE(screen.Convert("Neu", "Arial"));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("\"Key 2\""), std::string::npos) << prompt.shown[0].text;

  // In CP932 it fits, and the file holds it in CP932.
  prompt.shown.clear();
  ConvertScreen japanese = Screen(Phrases(1), CodePage("CP932"));
  japanese.Edit(0, "乾球温度");
  ASSERT_TRUE(japanese.Convert("Neu", "IPAPGothic"));
  // The check compares raw bytes, so the file must hold the CP932 encoding of the text and not
  // UTF-8.
  EXPECT_NE(dir.Read("Conf/Neu.lng").find("Key 1=" + CodePage("CP932").Encode("乾球温度")), std::string::npos);
}

// The first Convert has to create Conf itself, since the fixture's folder starts empty.
TEST_F(Convert, AMissingConfFolderIsMadeAndAFailedWriteKeepsTheWorkAndNamesTheFile) {
  ConvertScreen screen = Screen(Phrases(1));
  screen.Edit(0, "Eins");
  ASSERT_TRUE(screen.Convert("Neu", "Arial"));
  EXPECT_NE(dir.Read("Conf/Neu.lng").find("Key 1=Eins"), std::string::npos);

  // A folder without write permission: the reason names the file, the old
  // file stays as it was and the edits are still there to write elsewhere.
  const std::string before = dir.Read("Conf/Neu.lng");
  // Removing write permission from the folder makes the next write fail.
  std::filesystem::permissions(dir.path() / "Conf", std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                         std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  screen.Edit(0, "Uno");
  EXPECT_FALSE(screen.Convert("Neu", "Arial"));
  // Write permission is given back before the ASSERT below can return early, so the temporary
  // folder can still be cleared.
  std::filesystem::permissions(dir.path() / "Conf", std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Neu.lng"), std::string::npos) << prompt.shown[0].text;
  EXPECT_EQ(dir.Read("Conf/Neu.lng"), before);
  EXPECT_EQ(screen.Text(0), "Uno");
}

}  // namespace
}  // namespace vs
