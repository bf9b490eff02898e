// The installed languages: the language files "*.lng" of the folder "Conf".
// The launcher lists them unsorted; the language converter sorts them.
//
// A language's name is its file name less ".lng". File names here are bytes,
// conventionally UTF-8; a name that is not UTF-8, or that the 8-bit code
// page cannot hold, is left out of the lists the program shows: the file
// could not be named again from the list, and an 8-bit program would show
// it as "???".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"

namespace vs {

// The name of every regular file in `folder` whose name ends in ".lng" (any
// letter case), less those four characters, in directory-listing order,
// whatever its bytes. A missing or unreadable folder gives an empty list.
std::vector<std::string> ListLanguages(const std::string& folder);
// The same, less the names that are not UTF-8 or that `codePage` cannot hold.
std::vector<std::string> ListLanguages(const std::string& folder, const CodePage& codePage);

// Whether a file name is that of a language file: more than ".lng", ending
// in it in any letter case.
bool IsLanguageFileName(std::string_view name);

// Whether a file name matches a wildcard pattern as a Windows listing does:
// "*" any run of characters, "?" one character, letters in any case.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

class clsLangList {
 public:
  explicit clsLangList(const CodePage& codePage = CodePage::System()) : codePage_(codePage) {}

  // The search pattern: the folder "Conf" of the program's folder followed
  // by "/*.lng". The folder is what precedes the last "/".
  const std::string& pPath() const { return path_; }
  void pPath(std::string pattern) { path_ = std::move(pattern); }

  // Fills the list afresh with the files matching pPath, in listing order,
  // each name less its last four characters (the ".lng"). A missing folder
  // gives an empty list.
  void mGetList();
  // The name at `index`, 1 ... pLangListMax(); empty outside.
  std::string pLangList(int index) const;
  std::int16_t pLangListMax() const { return static_cast<std::int16_t>(names_.size()); }

 private:
  CodePage codePage_;  // a copy: callers pass temporaries
  std::string path_;
  std::vector<std::string> names_;
};

}  // namespace vs
