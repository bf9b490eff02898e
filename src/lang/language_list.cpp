// Listing the language files of a folder.
#include "lang/language_list.h"

#include <filesystem>
#include <limits>
#include <system_error>

namespace vs {
namespace {

// Only ASCII A-Z change, so the bytes of UTF-8 characters compare exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The bytes of one UTF-8 character starting at `i` (1 for a stray byte).
std::size_t CharLength(std::string_view s, std::size_t i) {
  // Continuation bytes have the form 10xxxxxx: for "é" (C3 A9) at i, n becomes 2.
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The names of the regular files of `folder` that `take` accepts, in
// listing order; nothing for a missing or unreadable folder.
template <class Take>
std::vector<std::string> FileNames(const std::string& folder, Take take) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // An empty folder lists the current directory.
  fs::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
  if (ec) return names;
  // An error while stepping ends the listing and keeps the names found so far.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code fileEc;
    // An entry whose type cannot be read is treated as not a regular file and skipped.
    if (!it->is_regular_file(fileEc)) continue;
    std::string name = it->path().filename().string();
    if (take(name)) names.push_back(std::move(name));
  }
  return names;
}

// The file name less its last four characters; empty when nothing is left.
std::string LessLastFour(std::string_view name) {
  // Each step goes back over one whole UTF-8 character, so no character is cut: "ab.lng" ends at 2
  // and gives "ab".
  std::size_t end = name.size();
  for (int k = 0; k < 4 && end > 0; ++k) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  }
  return std::string(name.substr(0, end));
}

bool Shown(std::string_view name, const CodePage& codePage) {
  return IsValidUtf8(name) && codePage.CanEncode(name);
}

}  // namespace

bool IsLanguageFileName(std::string_view name) {
  // A file called just ".lng" would name no language.
  if (name.size() <= 4) return false;
  static constexpr char kExt[] = ".lng";
  // "DE.LNG" passes, because each byte is lower-cased before it is compared with ".lng".
  for (std::size_t i = 0; i < 4; ++i)
    if (Lower(name[name.size() - 4 + i]) != kExt[i]) return false;
  return true;
}

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one backtrack point, the last "*".
  std::size_t n = 0, p = 0;
  // With pattern "*.lng" and name "x.lng", the star records p 0 and n 0. "." then fails against
  // "x", so the match retries from n 1 and then succeeds.
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      // "?" takes a whole UTF-8 character, not one byte.
      n += CharLength(name, n);
    } else if (p < pattern.size() && Lower(pattern[p]) == Lower(name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // This backtrack lets the last star take one more character and retries the rest of the
      // pattern.
      p = starP + 1;
      starN += CharLength(name, starN);
      n = starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ListLanguages(const std::string& folder) {
  std::vector<std::string> names = FileNames(folder, IsLanguageFileName);
  // Cutting 4 bytes is exact, because ".lng" is ASCII and the name is longer than it.
  for (std::string& n : names) n.resize(n.size() - 4);
  return names;
}

std::vector<std::string> ListLanguages(const std::string& folder, const CodePage& codePage) {
  clsLangList list(codePage);
  list.pPath(folder + "/*.lng");
  list.mGetList();
  std::vector<std::string> names;
  // The list's indices start at 1.
  for (int i = 1; i <= list.pLangListMax(); ++i) names.push_back(list.pLangList(i));
  return names;
}

void clsLangList::mGetList() {
  names_.clear();
  // Without a "/", the current folder is listed and the whole path is the pattern.
  const std::size_t slash = path_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path_.substr(0, slash);
  const std::string pattern = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  for (const std::string& file : FileNames(folder, [&](const std::string& name) {
         return MatchesFilePattern(name, pattern) && Shown(name, codePage_);
       })) {
    std::string name = LessLastFour(file);
    // A file named just ".lng" that the pattern matched leaves nothing, so it is skipped.
    if (name.empty()) continue;
    // The list stops at 32767 names so that the int16 count in pLangListMax cannot overflow.
    if (names_.size() == static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) break;
    names_.push_back(std::move(name));
  }
}

std::string clsLangList::pLangList(int index) const {
  if (index < 1 || index > static_cast<int>(names_.size())) return {};
  return names_[static_cast<std::size_t>(index - 1)];
}

}  // namespace vs
