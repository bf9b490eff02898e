// The installed languages: the language files "*.lng" of the folder "Conf".
// The launcher lists them unsorted; the language converter sorts them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vs {

// The name of every regular file in `folder` whose name ends in ".lng" (any
// letter case), less those four characters, in directory-listing order.
// A missing or unreadable folder gives an empty list.
std::vector<std::string> ListLanguages(const std::string& folder);

// Whether a file name is that of a language file: more than ".lng", ending
// in it in any letter case.
bool IsLanguageFileName(std::string_view name);

}  // namespace vs
