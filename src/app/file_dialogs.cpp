// The extension rule the screens put their own extension on a chosen path
// with.
#include "app/file_dialogs.h"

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

}  // namespace vs
