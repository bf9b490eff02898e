// The extension rule the screens put their own extension on a chosen path
// with.
#include "app/file_dialogs.h"

#include <cctype>

#include "core/numbers.h"

namespace vs {

std::string BaseForExtension(const std::string& path) {
  const std::string_view p = Trim(path);
  if (p.empty()) return {};
  // Backwards from the last character to the second: a dot ends the search,
  // and so does a folder separator (a dot before it belongs to a folder).
  // The first character is never taken, so ".aer" is a name, not an
  // extension.
  for (std::size_t i = p.size() - 1; i >= 1; --i) {
    const char c = p[i];
    if (c == '.') return std::string(p.substr(0, i + 1));
    if (c == '/' || c == '\\' || c == ':') break;
  }
  return std::string(p) + ".";
}

std::string WithPdfExtension(const std::string& path) {
  if (path.size() >= 4) {
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (end == ".pdf") return path;
  }
  return path + ".pdf";
}

}  // namespace vs
