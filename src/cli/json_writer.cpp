// A small JSON writer for ventsizer-cli (see json_writer.h).
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

namespace vs::cli {

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // Negative zero compares equal to zero, so it prints as 0 too.
  if (value == 0) return "0";  // also for -0
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// The depth is the number of open containers, two blanks each.
void JsonWriter::Indent() { out_.append(first_.size() * 2, ' '); }

// Inside a container, every member but the first gets a comma, and each member starts on a new
// indented line; at top level nothing is written before the value. An empty key writes no label,
// which is how array elements and the root are written.
void JsonWriter::Prefix(std::string_view key) {
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
    out_ += '\n';
    Indent();
  }
  if (!key.empty()) {
    out_ += JsonQuote(key);
    out_ += ": ";
  }
}

void JsonWriter::BeginObject(std::string_view key) {
  Prefix(key);
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::BeginArray(std::string_view key) {
  Prefix(key);
  out_ += '[';
  first_.push_back(true);
}

// Must match an earlier BeginObject. A flag still true means nothing was written inside, so the
// object closes on its own line as "{}"; closing the outermost container ends the text with a line
// break.
void JsonWriter::EndObject() {
  bool empty = first_.back();
  first_.pop_back();
  if (!empty) {
    out_ += '\n';
    Indent();
  }
  out_ += '}';
  if (first_.empty()) out_ += '\n';
}

// Same closing rules as EndObject, giving "[]" when empty.
void JsonWriter::EndArray() {
  bool empty = first_.back();
  first_.pop_back();
  if (!empty) {
    out_ += '\n';
    Indent();
  }
  out_ += ']';
  if (first_.empty()) out_ += '\n';
}

void JsonWriter::String(std::string_view key, std::string_view value) {
  Prefix(key);
  out_ += JsonQuote(value);
}

void JsonWriter::Number(std::string_view key, double value) {
  Prefix(key);
  out_ += JsonNumber(value);
}

void JsonWriter::Integer(std::string_view key, std::int64_t value) {
  Prefix(key);
  out_ += std::to_string(value);
}

void JsonWriter::Bool(std::string_view key, bool value) {
  Prefix(key);
  out_ += value ? "true" : "false";
}

void JsonWriter::Null(std::string_view key) {
  Prefix(key);
  out_ += "null";
}

// Items pass an empty key so Prefix writes no label.
void JsonWriter::StringItem(std::string_view value) { String({}, value); }
void JsonWriter::NumberItem(double value) { Number({}, value); }

}  // namespace vs::cli
