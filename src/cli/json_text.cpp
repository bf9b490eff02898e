// Printing of ventsizer-cli's JSON documents (see json_text.h).
#include "cli/json_text.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace vs::cli {

namespace {

// A scalar as nlohmann prints it. Invalid UTF-8 in a text becomes U+FFFD
// rather than an exception, so a stray byte never costs the whole output.
std::string Scalar(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

// The same layout as nlohmann's dump(2): "{}" and "[]" when empty, else one
// member or element per line.
void Write(std::string& out, const Json& value, int depth) {
  if (value.is_object() || value.is_array()) {
    const bool object = value.is_object();
    if (value.empty()) {
      out += object ? "{}" : "[]";
      return;
    }
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      Indent(out, depth + 1);
      if (object) {
        out += Scalar(Json(it.key()));
        out += ": ";
      }
      Write(out, *it, depth + 1);
    }
    out += '\n';
    Indent(out, depth);
    out += object ? '}' : ']';
  } else if (value.is_number_float()) {
    out += JsonNumber(value.get<double>());
  } else {
    out += Scalar(value);
  }
}

}  // namespace

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // also for -0
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string JsonText(const Json& document) {
  std::string out;
  Write(out, document, 0);
  out += '\n';
  return out;
}

}  // namespace vs::cli
