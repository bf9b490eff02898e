/*
 * Converts between the program's UTF-8 text and an 8-bit code page chosen by name. A page named
 * "", "CP1252" or "WINDOWS-1252" is converted byte by byte: the 32-entry table covers bytes
 * 0x80..0x9F, and every other byte maps to the code point of the same value. Any other name goes
 * through RunIconv, with a replacement text and skip width that depend on the direction. System()
 * builds one page from the environment on its first call and keeps it. Cut and CanEncode are built
 * on Encode and Decode, so they follow whichever path the page uses.
 */
#include "core/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace vs {
namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; the five bytes Windows
// leaves undefined map to the same code point so every byte round-trips.
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte count follows the range of c. For example, U+20AC lies below 0x10000, so it is written
// as the three bytes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Reads one UTF-8 character at `i`; a malformed byte reads as U+FFFD.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The length comes from the lead byte's high bits (0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx). A
  // continuation byte, or a byte from 0xF8 on, gives 0.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    // Only one byte is consumed, so the next call starts again at the following byte.
    ++i;
    return 0xFFFD;
  }
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cb & 0x3F);
  }
  i += len;
  return c;
}

// Runs iconv over the whole input; stops quietly at an incomplete sequence at
// the end, and replaces an invalid one with `bad`, skipping `badSkip` bytes
// (0: one whole UTF-8 character, so an unmappable character gives one "?").
std::string RunIconv(const std::string& from, const std::string& to, std::string_view in,
                     std::string_view bad, std::size_t badSkip) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  // When iconv cannot open this pair of names, the input comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  // If the buffer still fills, iconv fails with E2BIG. That is neither EINVAL nor EILSEQ, so the
  // loop appends what was converted and runs again with an empty buffer.
  std::vector<char> buf(4 * in.size() + 16);
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), dst);
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno == EINVAL) break;  // cut in the middle of a character: drop the half
    if (errno == EILSEQ) {
      out += bad;
      std::size_t skip = badSkip;
      // With a badSkip of 0, NextUtf8 advances `skip` from 0 across one UTF-8 character, so `skip`
      // becomes that character's length.
      if (skip == 0) NextUtf8(std::string_view(src, srcLeft), skip);
      // The clamp keeps a truncated character at the end from moving `src` past the input.
      skip = std::min(skip, srcLeft);
      src += skip;
      srcLeft -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

std::string Upper(std::string_view n) {
  std::string u;
  for (char c : n) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool IsBuiltinName(const std::string& n) {
  const std::string u = Upper(n);
  // An empty name also selects the built-in table.
  return u.empty() || u == "CP1252" || u == "WINDOWS-1252";
}

bool IsSet(const char* v) { return v != nullptr && *v != '\0'; }

}  // namespace

std::string CodePageNameFor(const char* lcAll, const char* lcCtype, const char* lang,
                            const char* override) {
  if (IsSet(override)) return override;
  // The C library takes the first of these that is set; so does the choice.
  for (const char* v : {lcAll, lcCtype, lang}) {
    if (!IsSet(v)) continue;
    // Only the first variable that is set decides. For example, LC_ALL="C" with LANG="ja_JP.UTF-8"
    // gives "CP1252".
    return v[0] == 'j' && v[1] == 'a' ? "CP932" : "CP1252";
  }
  return "CP1252";
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above are refused at once, because they can only begin
    // overlong or out-of-range forms.
    const std::size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t c = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    // For example, E0 80 80 decodes to 0 with a length of 3, so it is refused as overlong.
    if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

const CodePage& CodePage::System() {
  // This is a function-local static, so the environment is read only on the first call.
  static const CodePage cp(CodePageNameFor(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"),
                                           std::getenv("VENTSIZER_CODEPAGE")));
  return cp;
}

// builtin_ can read name_ here because name_ is declared first and already holds the moved name. A
// built-in page always reports its name as "CP1252".
CodePage::CodePage(std::string name) : name_(std::move(name)), builtin_(IsBuiltinName(name_)) {
  if (builtin_) {
    name_ = "CP1252";
    return;
  }
  const std::string u = Upper(name_);
  // Names are matched exactly after upper-casing. Any name not in either list keeps Lead::None.
  for (const char* n : {"CP932", "SHIFT_JIS", "SHIFT-JIS", "SJIS", "MS932", "WINDOWS-31J", "MS_KANJI", "CSSHIFTJIS"})
    if (u == n) lead_ = Lead::ShiftJis;
  for (const char* n : {"CP936", "GBK", "GB18030", "CP949", "UHC", "CP950", "BIG5", "BIG5-HKSCS"})
    if (u == n) lead_ = Lead::Wide;
}

bool CodePage::IsLeadByte(unsigned char b) const {
  switch (lead_) {
    case Lead::ShiftJis: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case Lead::Wide: return b >= 0x81 && b <= 0xFE;
    case Lead::None: break;
  }
  return false;
}

bool CodePage::CanEncode(std::string_view utf8) const {
  const auto marks = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
  // For example, with the built-in page "a✓" encodes to "a?": one mark against none, so the result
  // is false. A "?" already present in the text counts on both sides.
  return marks(Encode(utf8)) == marks(utf8);
}

std::string CodePage::Decode(std::string_view bytes) const {
  // An undecodable byte becomes U+FFFD, and exactly one byte is skipped.
  if (!builtin_) return RunIconv(name_, "UTF-8", bytes, "\xEF\xBF\xBD", 1);
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh1252[b - 0x80] : char32_t(b));
  }
  return out;
}

std::string CodePage::Encode(std::string_view utf8) const {
  if (!builtin_) return RunIconv("UTF-8", name_, utf8, "?", 0);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = NextUtf8(utf8, i);
    // For example, U+20AC is outside both ranges; it is found at k=0 and written as 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh1252[k] == c) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string CodePage::Cut(std::string_view utf8, std::size_t maxBytes) const {
  std::string bytes = Encode(utf8);
  if (bytes.size() <= maxBytes) return Decode(bytes);
  // A double-byte character split by the cut leaves a lone lead byte. iconv reports it as
  // incomplete (EINVAL), so RunIconv drops it.
  return Decode(std::string_view(bytes).substr(0, maxBytes));
}

}  // namespace vs
