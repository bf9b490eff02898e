// Loading a language file into the phrase list.
#include "lang/language_load.h"

#include "lang/language_file.h"

namespace vs {

bool IsLanguageName(std::string_view name) {
  // "." and ".." would make the path leave the folder "Conf".
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

std::string LanguageFilePath(const std::string& appFolder, std::string_view name) {
  std::string path = appFolder;
  // A "/" is added only to a non-empty folder that lacks one; an empty folder gives the relative
  // "Conf/<name>.lng".
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "Conf/" + std::string(name) + ".lng";
}

LanguageLoadResult LoadLanguage(const std::string& appFolder, std::string_view name, PhraseList& phrases,
                                std::string& fontName, const CodePage& codePage) {
  if (!IsLanguageName(name))
    return {false, "\"" + std::string(name) + "\" cannot name a language file in the folder \"Conf\"."};
  clsINI_LANG file(codePage);
  file.pPath(LanguageFilePath(appFolder, name));
  // The read fills a copy, so a failed read leaves both `phrases` and `fontName` as they were.
  PhraseList loaded = phrases;
  IniResult read = file.mGetLanguage(loaded);
  if (!read) return {false, read.message};
  phrases = std::move(loaded);
  fontName = file.pFontName();
  return {};
}

}  // namespace vs
