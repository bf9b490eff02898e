// The one converter for every 8-bit file (settings, phrase list, language
// files, records). Text inside the program is UTF-8; files hold the system's
// 8-bit code page: Windows-1252 unless VENTSIZER_CODEPAGE names another,
// which then goes through iconv (CP932 for Japanese, for example).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vs {

class CodePage {
 public:
  // The code page named by VENTSIZER_CODEPAGE, or Windows-1252.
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

 private:
  std::string name_;
  bool builtin_ = true;
};

}  // namespace vs
