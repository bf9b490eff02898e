// The one converter for every 8-bit file (settings, phrase list, language
// files, records). Text inside the program is UTF-8; files hold the system's
// 8-bit code page, which follows the locale as Windows' ANSI code page does:
// CP932 for a Japanese locale, Windows-1252 otherwise; VENTSIZER_CODEPAGE
// overrides both. Any page but Windows-1252 goes through iconv.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vs {

// The name of the code page in force for these environment values (each
// null or empty when unset): `override` (VENTSIZER_CODEPAGE) when set; else
// "CP932" when the first set of LC_ALL, LC_CTYPE and LANG names a Japanese
// locale ("ja_JP.UTF-8", "ja"); else "CP1252".
std::string CodePageNameFor(const char* lcAll, const char* lcCtype, const char* lang,
                            const char* override);

// Whether `text` is well-formed UTF-8 (no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

class CodePage {
 public:
  // The code page of the process's environment (CodePageNameFor), chosen once.
  static const CodePage& System();
  explicit CodePage(std::string name);  // "" or "CP1252" selects the built-in table

  const std::string& Name() const { return name_; }
  // 8-bit bytes to UTF-8. A double-byte character cut at the end is dropped.
  std::string Decode(std::string_view bytes) const;
  // UTF-8 to 8-bit bytes; a character the code page lacks becomes "?".
  std::string Encode(std::string_view utf8) const;
  // The UTF-8 text of the first `maxBytes` bytes of the encoded text, never
  // splitting a character (a broken half is dropped, nothing beyond it).
  std::string Cut(std::string_view utf8, std::size_t maxBytes) const;
  // Whether every character of `utf8` has a form in this code page (Encode
  // adds no "?" of its own).
  bool CanEncode(std::string_view utf8) const;

  // Whether `byte` starts a double-byte character (CP932: 0x81-0x9F and
  // 0xE0-0xFC; the Chinese and Korean pages: 0x81-0xFE). Its second byte
  // may look like an ASCII letter or bracket, so byte searches and case
  // folding must step over it. Always false for single-byte pages.
  bool IsLeadByte(unsigned char byte) const;

 private:
  enum class Lead { None, ShiftJis, Wide };
  std::string name_;
  bool builtin_ = true;
  Lead lead_ = Lead::None;
};

}  // namespace vs
