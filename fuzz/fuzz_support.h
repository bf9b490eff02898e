// What the fuzz targets share. A broken property aborts, so libFuzzer keeps
// the input that broke it as a crash file; readers that only take a path get
// a scratch folder of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vs::fuzz {

std::string_view AsBytes(const std::uint8_t* data, std::size_t size);

// Prints what broke (and the values involved) and aborts.
[[noreturn]] void Fail(std::string_view property, std::string_view detail = {});
inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
  if (!holds) Fail(property, detail);
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// A folder for this process under $TMPDIR (or /tmp), removed when it ends.
const std::filesystem::path& ScratchFolder();
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);

// A quoted, escaped form of any bytes for a failure message.
std::string Shown(std::string_view bytes);

}  // namespace vs::fuzz
