// Explicit little-endian fields of fixed-length binary records (selection
// files and the like): values are read and written byte by byte, never by
// dumping a struct, so the files are the same on every machine.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vs::le {

// Readers: the caller has checked that `at` + the field's size fits `b`.
inline std::uint16_t GetU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}
inline std::int16_t GetI16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(GetU16(b, at)); }
inline std::uint64_t GetU64(std::string_view b, std::size_t at) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
inline std::int64_t GetI64(std::string_view b, std::size_t at) { return static_cast<std::int64_t>(GetU64(b, at)); }
inline double GetF64(std::string_view b, std::size_t at) { return std::bit_cast<double>(GetU64(b, at)); }

// Writers append to `out`.
inline void PutU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
inline void PutI16(std::string& out, std::int16_t v) { PutU16(out, static_cast<std::uint16_t>(v)); }
inline void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void PutI64(std::string& out, std::int64_t v) { PutU64(out, static_cast<std::uint64_t>(v)); }
inline void PutF64(std::string& out, double d) { PutU64(out, std::bit_cast<std::uint64_t>(d)); }

}  // namespace vs::le
