// Listing the language files of a folder.
#include "lang/language_list.h"

#include <filesystem>
#include <system_error>

namespace vs {

bool IsLanguageFileName(std::string_view name) {
  // A file called just ".lng" would name no language.
  if (name.size() <= 4) return false;
  static constexpr char kExt[] = ".lng";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = name[name.size() - 4 + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExt[i]) return false;
  }
  return true;
}

std::vector<std::string> ListLanguages(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    std::string name = it->path().filename().string();
    if (!IsLanguageFileName(name)) continue;
    names.push_back(name.substr(0, name.size() - 4));
  }
  return names;
}

}  // namespace vs
