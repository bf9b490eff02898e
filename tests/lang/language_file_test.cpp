// Tests of the language file accessor and of loading a language: fonts,
// captions, the layout of new and edited files, and refused names.
#include "lang/language_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lang/language_load.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(LanguageFile, ANewFileHasTheConvertersLayout) {
  test::TempDir dir;
  clsINI_LANG file{CodePage("CP1252")};
  // The path is set before its folder exists, so it is used only when reading or saving.
  file.pPath(dir.File("Conf/Deutsch.lng"));
  fs::create_directories(dir.path() / "Conf");
  file.pFontName("Arial");
  // Sections are written in the order first saved, with upper-cased names.
  ASSERT_TRUE(file.mSaveFont());
  ASSERT_TRUE(file.mSaveCaption("Exit", "Beenden"));
  ASSERT_TRUE(file.mSaveCaption("Dry bulb temperature", "Trockenkugeltemperatur"));
  // An empty translation is still saved, as "Language=".
  ASSERT_TRUE(file.mSaveCaption("Language", ""));
  EXPECT_EQ(dir.Read("Conf/Deutsch.lng"),
            "[FONT]\r\nName=Arial\r\n[TRANSLATIONLIST]\r\nExit=Beenden\r\n"
            "Dry bulb temperature=Trockenkugeltemperatur\r\nLanguage=\r\n");

  // Cleared so the name can only come back from the file.
  file.pFontName("");
  ASSERT_TRUE(file.mGetFont());
  EXPECT_EQ(file.pFontName(), "Arial");
  EXPECT_EQ(file.mGetCaption("Exit"), "Beenden");
  EXPECT_EQ(file.mGetCaption("EXIT"), "Beenden");
  EXPECT_EQ(file.mGetCaption("Language"), "Language");  // empty: the key itself
  // A phrase with no key in the file shows the key itself.
  EXPECT_EQ(file.mGetCaption("Missing phrase"), "Missing phrase");
}

TEST(LanguageFile, AnExistingFileKeepsItsLayout) {
  test::TempDir dir;
  // The blank line after the translations goes when the file is rewritten, and the new key lands
  // before "[Other]".
  dir.Write("Conf/x.lng", "[Font]\r\nName=Arial\r\n[TranslationList]\r\nexit=Ende\r\n\r\n[Other]\r\nList=a,b\r\n");
  clsINI_LANG file{CodePage("CP1252")};
  file.pPath(dir.File("Conf/x.lng"));
  file.pFontName("MS Gothic");
  ASSERT_TRUE(file.mSaveFont());
  // "Exit" matches the stored "exit", which keeps its case.
  ASSERT_TRUE(file.mSaveCaption("Exit", "Beenden"));
  ASSERT_TRUE(file.mSaveCaption("Language", "Sprache"));
  EXPECT_EQ(dir.Read("Conf/x.lng"),
            "[Font]\r\nName=MS Gothic\r\n[TranslationList]\r\nexit=Beenden\r\nLanguage=Sprache\r\n"
            "[Other]\r\nList=a,b\r\n");
  EXPECT_EQ(file.mGetcboList("other"), "a,b");
}

TEST(LanguageFile, AWriteThatCannotBeMadeSaysWhy) {
  test::TempDir dir;
  dir.Write("Conf/x.lng", "[TranslationList]\r\nExit=Ende\r\n");
  clsINI_LANG file{CodePage("CP1252")};
  file.pPath(dir.File("Conf/x.lng"));
  // Both refused saves leave the file untouched.
  EXPECT_FALSE(file.mSaveCaption("Exit", "line one\r\nline two"));
  EXPECT_FALSE(file.mSaveCaption("a=b", "x"));
  EXPECT_EQ(dir.Read("Conf/x.lng"), "[TranslationList]\r\nExit=Ende\r\n");
  // With the folder missing, saving fails and does not create it; reads give the defaults.
  file.pPath(dir.File("Missing/x.lng"));
  EXPECT_FALSE(file.mSaveCaption("Exit", "Ende"));
  EXPECT_FALSE(file.mGetFont());
  EXPECT_EQ(file.mGetCaption("Exit"), "Exit");
  EXPECT_FALSE(fs::exists(dir.path() / "Missing"));
}

// The phrases of "Convert.pra" before any language is chosen.
PhraseList Defaults() {
  // The third text differs from its key, so a test can tell a phrase reset to its key from one
  // left untouched.
  return {{"Dry bulb temperature", "Dry bulb temperature"},
          {"Exit", "Exit"},
          {"Aerivo Selection", "Aerivo  Selection (default text)"}};
}

TEST(LoadLanguage, OnlyAFontShowsEveryKeyInThatFont) {
  test::TempDir dir;
  dir.Write("Conf/Fonts.lng", "[Font]\r\nName=Arial\r\n");
  PhraseList phrases = Defaults();
  std::string font;
  // The folder is given with a trailing slash here and without one in the next test; both load.
  ASSERT_TRUE(LoadLanguage(dir.path().string() + "/", "Fonts", phrases, font, CodePage("CP1252")));
  EXPECT_EQ(font, "Arial");
  for (const Phrase& p : phrases) EXPECT_EQ(p.Text, p.Key);
}

TEST(LoadLanguage, KeysMatchInAnyCaseAndMissingOnesShowTheirKey) {
  test::TempDir dir;
  dir.Write("Conf/Deutsch.lng",
            "[FONT]\r\nName=\r\n[TRANSLATIONLIST]\r\ndry bulb temperature=Trockentemperatur\r\nExit=\r\n");
  PhraseList phrases = Defaults();
  std::string font = "previous";
  ASSERT_TRUE(LoadLanguage(dir.path().string(), "Deutsch", phrases, font, CodePage("CP1252")));
  // An empty font name replaces the previous one.
  EXPECT_EQ(font, "");
  EXPECT_EQ(TranslatePhrase(phrases, "Dry bulb temperature"), "Trockentemperatur");
  EXPECT_EQ(TranslatePhrase(phrases, "Exit"), "Exit");
  // Not the default text of "Convert.pra": the file lacks it, so the key shows.
  EXPECT_EQ(TranslatePhrase(phrases, "Aerivo Selection"), "Aerivo Selection");
}

TEST(LoadLanguage, AMissingFileIsCreatedAndShowsTheKeys) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "Conf");
  PhraseList phrases = Defaults();
  std::string font = "Arial";
  ASSERT_TRUE(LoadLanguage(dir.path().string() + "/", "Nouveau", phrases, font, CodePage("CP1252")));
  EXPECT_EQ(font, "");
  for (const Phrase& p : phrases) EXPECT_EQ(p.Text, p.Key);
  EXPECT_TRUE(fs::exists(dir.path() / "Conf" / "Nouveau.lng"));
}

// A single reading of the file must agree with looking each caption up: the first of duplicate
// keys wins, a leading blank is part of a key, a value keeps its later "=", and keys in the second
// translation header are not used.
TEST(LoadLanguage, OneReadingGivesWhatEachCaptionWould) {
  test::TempDir dir;
  dir.Write("Conf/Odd.lng",
            "[translationlist]\r\nexit=first\r\nEXIT=second\r\n=empty key\r\n a=blank\r\nb=x=y\r\n"
            "[Font]\r\nName=Courier\r\n[TranslationList]\r\nc=later section\r\n");
  PhraseList phrases = {{"Exit", ""}, {"a", ""}, {" a", ""}, {"b", ""}, {"c", ""}, {"", ""}, {"x=y", ""}};
  std::string font;
  ASSERT_TRUE(LoadLanguage(dir.path().string() + "/", "Odd", phrases, font, CodePage("CP1252")));
  clsINI_LANG file{CodePage("CP1252")};
  file.pPath(dir.File("Conf/Odd.lng"));
  ASSERT_TRUE(file.mGetFont());
  EXPECT_EQ(font, file.pFontName());
  for (const Phrase& p : phrases) EXPECT_EQ(p.Text, file.mGetCaption(p.Key)) << p.Key;
  EXPECT_EQ(TranslatePhrase(phrases, "Exit"), "first");
  EXPECT_EQ(TranslatePhrase(phrases, " a"), "blank");
  EXPECT_EQ(TranslatePhrase(phrases, "c"), "c");
}

TEST(LoadLanguage, ANameThatWouldLeaveConfOrAnUnreadableFileChangesNothing) {
  test::TempDir dir;
  dir.Write("Conf/Deutsch.lng", "[TranslationList]\r\nExit=Ende\r\n");
  dir.Write("secret.lng", "[TranslationList]\r\nExit=Secret\r\n");
  fs::create_directories(dir.path() / "Conf" / "Folder.lng");
  // Names that are empty, dots, contain a separator or a control character, or name a folder.
  const std::string names[] = {"",        ".",         "..",         "../secret", "..\\secret", "a/b",
                               "tab\there", "nul\0in"s, "del\x7F", "Folder"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    PhraseList phrases = Defaults();
    std::string font = "kept";
    const LanguageLoadResult result = LoadLanguage(dir.path().string() + "/", name, phrases, font, CodePage("CP1252"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(font, "kept");
    // Phrase texts keep their earlier values when loading is refused.
    EXPECT_EQ(phrases[2].Text, Defaults()[2].Text);
  }
  EXPECT_EQ(dir.Read("secret.lng"), "[TranslationList]\r\nExit=Secret\r\n");
  // "Conf" still holds only "Deutsch.lng" and "Folder.lng": no refused name made a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "Conf"), fs::directory_iterator()), 2);

  // No "Conf" folder at all.
  test::TempDir empty;
  PhraseList phrases = Defaults();
  std::string font = "kept";
  EXPECT_FALSE(LoadLanguage(empty.path().string() + "/", "Deutsch", phrases, font, CodePage("CP1252")));
  EXPECT_EQ(phrases[2].Text, Defaults()[2].Text);
  // Loading does not create the missing "Conf" folder.
  EXPECT_FALSE(fs::exists(empty.path() / "Conf"));
}

}  // namespace
}  // namespace vs
