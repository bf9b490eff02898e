/*
 * Copies text into cell-safe form in one pass: control bytes other than tab, newline and return
 * become _xHHHH_ escapes, a literal _xHHHH_ has its underscore escaped, well-formed UTF-8
 * sequences pass whole, and every other byte becomes U+FFFD.
 */
#include "reports/xlsx/cell_text.h"

#include <cstdio>

namespace vs {

namespace {
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

std::string Escape(unsigned code) {
  char buf[9];
  // Only codes below 0x20 reach here, so the result is always seven characters, e.g. 0x01 gives
  // "_x0001_", and fits the nine-byte buffer.
  std::snprintf(buf, sizeof buf, "_x%04X_", code);
  return buf;
}

// The length of a well-formed UTF-8 sequence at `i`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned lowest = 0;
  // Lead bytes 0x80 to 0xC1 and above 0xF4 are refused since they cannot start a valid sequence.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, lowest = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, lowest = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, lowest = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  // The mask keeps the lead byte's payload bits: 0x7F >> 2 is 0x1F for two bytes, 0x0F for three,
  // 0x07 for four.
  unsigned code = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  // Overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and surrogates all
  // give 0.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  // U+FFFE and U+FFFF are not XML characters either.
  if (code == 0xFFFE || code == 0xFFFF) return 0;
  return n;
}
}  // namespace

std::string CellText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      out += Escape(c);
      ++i;
    } else if (c == '_' && i + 7 <= text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
               IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_') {
      // Only the underscore is replaced and the rest is copied on the next steps, so "_x0041_"
      // becomes "_x005F_x0041_".
      out += "_x005F_";
      ++i;
    } else if (const std::size_t n = SequenceLength(text, i); n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // One replacement per bad byte, and scanning resumes at the very next byte.
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace vs
