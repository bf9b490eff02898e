#include "reports/xlsx/cell_text.h"

#include <cstdio>
#include <string>

namespace vs {

namespace {
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

std::string Escape(unsigned code) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "_x%04X_", code);
  return buf;
}

// "_xHHHH_" at `i`.
bool IsEscape(std::string_view s, std::size_t i) {
  return i + 7 <= s.size() && s[i] == '_' && s[i + 1] == 'x' && IsHex(s[i + 2]) && IsHex(s[i + 3]) && IsHex(s[i + 4]) &&
         IsHex(s[i + 5]) && s[i + 6] == '_';
}

void AppendUtf8(unsigned code, std::string* out) {
  if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // half a surrogate pair stands for nothing
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | (code >> 6));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xE0 | (code >> 12));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of a well-formed UTF-8 sequence at `i`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned lowest = 0;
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
  unsigned code = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  // U+FFFE and U+FFFF are not XML characters either.
  if (code == 0xFFFE || code == 0xFFFF) return 0;
  return n;
}
}  // namespace

std::string ReadCellText(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size();) {
    if (IsEscape(stored, i)) {
      const unsigned code = static_cast<unsigned>(std::stoul(std::string(stored.substr(i + 2, 4)), nullptr, 16));
      AppendUtf8(code, &text);
      i += 7;
    } else {
      text += stored[i++];
    }
  }
  return text;
}

std::string CellText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      out += Escape(c);
      ++i;
    } else if (IsEscape(text, i)) {
      out += "_x005F_";
      ++i;
    } else if (const std::size_t n = SequenceLength(text, i); n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace vs
