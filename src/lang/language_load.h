// Loading a language: the language file "Conf/<name>.lng" of the program's
// folder gives the font and the text of every phrase. Called by the
// launcher's language change and by the language converter.
#pragma once

#include <string>
#include <string_view>

#include "core/codepage.h"
#include "lang/phrase_list.h"

namespace vs {

struct LanguageLoadResult {
  bool ok = true;
  std::string message;  // why not; empty when ok
  explicit operator bool() const { return ok; }
};

// Whether `name` can name a language file inside "Conf": not empty, no "/",
// "\", NUL or other control character, not "." or "..".
bool IsLanguageName(std::string_view name);

// The path of the language's file: `appFolder` + "Conf/" + `name` + ".lng".
std::string LanguageFilePath(const std::string& appFolder, std::string_view name);

// Reads the language's file once: `fontName` becomes its font (empty: the
// design fonts stay) and each phrase's text its translation, or the key
// itself when the file lacks it or holds it empty (never the text it had).
// A missing file is created empty, so every text becomes its key. A refused
// name, or a file that cannot be read (a missing "Conf" folder, a folder of
// that name), changes nothing and the result says why.
LanguageLoadResult LoadLanguage(const std::string& appFolder, std::string_view name, PhraseList& phrases,
                                std::string& fontName, const CodePage& codePage = CodePage::System());

}  // namespace vs
