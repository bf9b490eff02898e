// One language file ("Conf/<language>.lng"): its font in section "Font",
// key "Name", and a translation for each phrase key in "TranslationList".
// Each method loads the file, does its one read or write and closes it,
// saving only after a write. Used by the language loading and the
// language converter.
#pragma once

#include <string>
#include <string_view>

#include "core/codepage.h"
#include "lang/ini_ctrl.h"
#include "lang/phrase_list.h"

namespace vs {

class clsINI_LANG {
 public:
  explicit clsINI_LANG(const CodePage& codePage = CodePage::System()) : file_(codePage) {}
  // The file object is closed without saving.
  ~clsINI_LANG() { (void)file_.mCloseFile(true); }

  const std::string& pPath() const { return path_; }
  void pPath(std::string path) { path_ = std::move(path); }
  const std::string& pFontName() const { return fontName_; }
  void pFontName(std::string name) { fontName_ = std::move(name); }

  // pFontName = the font the file names (empty when missing). When the file
  // cannot be read the font is empty and the result says why.
  IniResult mGetFont();
  // Writes pFontName as the font; the result says why it could not.
  IniResult mSaveFont();
  // The translation of `vKey`; `vKey` itself when it is empty or missing,
  // also when the file cannot be read.
  std::string mGetCaption(const std::string& vKey);
  // Writes the translation of `vKey`; the result says why it could not
  // (a refused key or text, or a failed load or save).
  IniResult mSaveCaption(std::string_view vKey, std::string_view vData);
  // The value of "List" in `vSection`.
  std::string mGetcboList(std::string_view vSection);

  // pFontName and the text of every phrase, as mGetFont and mGetCaption
  // would give them, from one reading of the file.
  IniResult mGetLanguage(PhraseList& phrases);

 private:
  IniResult Save(std::string_view section, std::string_view key, std::string_view data);

  clsINICtrl file_;
  std::string path_;
  std::string fontName_;
};

}  // namespace vs
