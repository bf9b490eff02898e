// Shared helpers of the fuzz targets (see fuzz_support.h).
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vs::fuzz {
namespace fs = std::filesystem;

// An empty input gives a default view whatever the pointer holds, so a zero-size input never wraps
// that pointer.
std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

void Fail(std::string_view property, std::string_view detail) {
  // The "%.*s" form with an explicit length prints views that need not end in a NUL byte.
  std::fprintf(stderr, "\nproperty broken: %.*s\n", static_cast<int>(property.size()), property.data());
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      len = 2, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4, c = b & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused.
    if (i + len > text.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(text[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      // Each continuation byte adds six payload bits to the lead byte's bits.
      c = (c << 6) | (cb & 0x3F);
    }
    // For example, E0 80 80 builds 0 (overlong, below 0x800), ED A0 80 builds 0xD800 (a
    // surrogate), and F4 90 80 80 builds 0x110000; all three are refused.
    if ((len == 3 && c < 0x800) || (len == 4 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

namespace {

// Removes the scratch folder when the process ends normally.
struct Scratch {
  fs::path path;
  Scratch() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/ventsizer-fuzz-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the pattern then holds the created folder's path.
    if (!mkdtemp(pattern.data())) Fail("a scratch folder can be made", pattern);
    path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    // The error_code overload keeps removal failures from throwing out of the destructor.
    fs::remove_all(path, ec);
  }
};

}  // namespace

const fs::path& ScratchFolder() {
  // Made on the first call and destroyed at normal exit, so every caller in one process shares a
  // single folder.
  static const Scratch scratch;
  return scratch.path;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the data, so a failed write is seen by the check below.
  out.close();
  if (!out) Fail("the fuzz input can be written to the scratch folder", path.string());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Shown(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Quotes and backslashes are escaped; other bytes outside printable ASCII become two hex
    // digits, e.g. byte 0x0A becomes \x0a.
    if (b == '"' || b == '\\') {
      out += '\\';
      out += ch;
    } else if (b >= 0x20 && b < 0x7F) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out + "\"";
}

}  // namespace vs::fuzz
