// A small JSON writer for ventsizer-cli's --json output: objects, arrays,
// strings with escapes, numbers with "." whatever the locale (to_chars).
// Indented by two blanks per level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vs::cli {

class JsonWriter {
 public:
  // Containers; a key is given for members of an object, none inside arrays.
  void BeginObject(std::string_view key = {});
  void EndObject();
  void BeginArray(std::string_view key = {});
  void EndArray();

  void String(std::string_view key, std::string_view value);
  // Shortest text that reads back to the same double; null for NaN/infinity.
  void Number(std::string_view key, double value);
  void Integer(std::string_view key, std::int64_t value);
  void Bool(std::string_view key, bool value);
  void Null(std::string_view key);
  // Array elements.
  void StringItem(std::string_view value);
  void NumberItem(double value);

  // The text written so far, ended by a line break once the outer container closed.
  const std::string& Text() const { return out_; }

 private:
  void Prefix(std::string_view key);
  void Indent();

  std::string out_;
  std::vector<bool> first_;  // per open container: no member written yet
};

// Quotes and escapes a string for JSON (control characters as \uXXXX).
std::string JsonQuote(std::string_view text);
// The number as JSON writes it.
std::string JsonNumber(double value);

}  // namespace vs::cli
