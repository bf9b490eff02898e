// Tests of the 8-bit code page converter: the built-in Windows-1252 table and
// a double-byte code page (CP932) through iconv, including cuts at a byte count.
#include "core/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace vs {
namespace {

TEST(CodePage1252, EveryByteRoundTrips) {
  const CodePage cp("CP1252");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = cp.Decode(all);
  EXPECT_EQ(cp.Encode(text), all);
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp.Encode(cp.Decode(one)), one) << b;
  }
}

TEST(CodePage1252, NamesSelectingTheBuiltInTable) {
  for (const char* name : {"", "CP1252", "cp1252", "Windows-1252"}) {
    EXPECT_EQ(CodePage(name).Name(), "CP1252") << name;
  }
}

TEST(CodePage1252, KnownCharacters) {
  const CodePage cp("");
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"€", "\x80"},       {"Grüße", "Gr\xFC\xDF" "e"}, {"°C", "\xB0" "C"}, {"‰", "\x89"},
      {"Ÿ", "\x9F"},       {"a\xC2\x81" "b", "a\x81" "b"},  // an undefined byte keeps its code point
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp.Encode(c.utf8), c.bytes);
    EXPECT_EQ(cp.Decode(c.bytes), c.utf8);
  }
}

TEST(CodePage1252, UnmappableCharactersBecomeOneQuestionMarkEach) {
  const CodePage cp("CP1252");
  EXPECT_EQ(cp.Encode("Ω"), "?");
  EXPECT_EQ(cp.Encode("a日b"), "a?b");
  EXPECT_EQ(cp.Encode("x😀y"), "x?y");  // four UTF-8 bytes, one character
}

TEST(CodePage1252, CutCountsEncodedBytes) {
  const CodePage cp("CP1252");
  const struct {
    const char* utf8;
    std::size_t maxBytes;
    const char* cut;
  } cases[] = {
      {"Grüße", 3, "Grü"},  // "ü" is two bytes in UTF-8 but one in the file
      {"Grüße", 4, "Grüß"}, {"Grüße", 5, "Grüße"}, {"Grüße", 50, "Grüße"},
      {"€uro", 1, "€"},     {"abc", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.utf8 << " " << c.maxBytes);
    EXPECT_EQ(cp.Cut(c.utf8, c.maxBytes), c.cut);
  }
}

TEST(CodePage932, DoubleByteCharacters) {
  const CodePage cp("CP932");
  EXPECT_EQ(cp.Encode("日本語"), "\x93\xFA\x96\x7B\x8C\xEA");
  EXPECT_EQ(cp.Decode("\x93\xFA\x96\x7B\x8C\xEA"), "日本語");
  EXPECT_EQ(cp.Encode("a\xEF\xBD\xB1"), "a\xB1");  // half-width katakana: one byte
  // A character the code page lacks is one "?", however long its UTF-8 form.
  EXPECT_EQ(cp.Encode("é"), "?");
  EXPECT_EQ(cp.Encode("x😀y"), "x?y");
}

TEST(CodePage932, CutInsideACharacterDropsOnlyTheBrokenHalf) {
  const CodePage cp("CP932");
  const struct {
    const char* utf8;
    std::size_t maxBytes;
    const char* cut;
  } cases[] = {
      {"日本語", 1, ""},      {"日本語", 2, "日"},    {"日本語", 3, "日"},
      {"日本語", 4, "日本"},  {"日本語", 5, "日本"},  {"日本語", 6, "日本語"},
      {"a日b", 2, "a"},       {"a日b", 3, "a日"},     {"日a本", 3, "日a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.utf8 << " " << c.maxBytes);
    EXPECT_EQ(cp.Cut(c.utf8, c.maxBytes), c.cut);
  }
  // A file holding a text cut mid-character decodes without the half.
  EXPECT_EQ(cp.Decode("\x93\xFA\x96"), "日");
}

TEST(CodePageChoice, FollowsTheLocaleUnlessOverridden) {
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* override;
    const char* name;
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "CP1252"},
      {nullptr, nullptr, "ja_JP.UTF-8", nullptr, "CP932"},
      {nullptr, nullptr, "ja", nullptr, "CP932"},
      {nullptr, nullptr, "de_DE.UTF-8", nullptr, "CP1252"},
      {nullptr, "ja_JP.eucJP", "en_US.UTF-8", nullptr, "CP932"},  // LC_CTYPE before LANG
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", nullptr, "CP1252"},     // LC_ALL first
      {"", "", "ja_JP.UTF-8", nullptr, "CP932"},                  // empty counts as unset
      {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", nullptr, "CP1252"},
      {"ja_JP.UTF-8", nullptr, nullptr, "CP1250", "CP1250"},      // the override wins
      {nullptr, nullptr, "en_US.UTF-8", "CP932", "CP932"},
      {nullptr, nullptr, "ja_JP.UTF-8", "", "CP932"},             // an empty override is none
      {nullptr, nullptr, "jaX", nullptr, "CP932"},
      {nullptr, nullptr, "j", nullptr, "CP1252"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.lcAll ? c.lcAll : "-") << " " << (c.lcCtype ? c.lcCtype : "-") << " "
                                      << (c.lang ? c.lang : "-") << " " << (c.override ? c.override : "-"));
    EXPECT_EQ(CodePageNameFor(c.lcAll, c.lcCtype, c.lang, c.override), c.name);
  }
}

TEST(CodePage932, LeadBytesAndWhatItCanHold) {
  const CodePage sjis("CP932"), western("CP1252");
  EXPECT_TRUE(sjis.IsLeadByte(0x83));
  EXPECT_TRUE(sjis.IsLeadByte(0xE0));
  EXPECT_FALSE(sjis.IsLeadByte(0xA0));  // half-width katakana are single bytes
  EXPECT_FALSE(sjis.IsLeadByte('a'));
  EXPECT_FALSE(western.IsLeadByte(0x83));
  EXPECT_TRUE(sjis.CanEncode("日本語 a?"));
  EXPECT_FALSE(western.CanEncode("日本語"));
  EXPECT_TRUE(western.CanEncode("Grüße?"));
  EXPECT_FALSE(western.CanEncode("a\xFF" "b"));  // not UTF-8 at all
}

TEST(Utf8, WellFormedness) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},           {"abc", true},         {"日本語", true},       {"😀", true},
      {"\xC3", false},      {"\xC0\xAF", false},   {"\xE0\x80\xAF", false}, {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false}, {"a\x80", false}, {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace vs
