// Reading and writing one language file.
#include "lang/language_file.h"

namespace vs {
namespace {

// The font is read from section "Font", key "Name"; the phrase texts are read from section
// "TranslationList".
constexpr std::string_view kFontSection = "Font";
constexpr std::string_view kFontKey = "Name";
constexpr std::string_view kTranslations = "TranslationList";

}  // namespace

// The load's result is returned even when it failed: the buffer is then empty, so mReadKey gives
// an empty font.
IniResult clsINI_LANG::mGetFont() {
  IniResult loaded = file_.mLoadFile(path_);
  fontName_ = file_.mReadKey(kFontSection, kFontKey);
  (void)file_.mCloseFile(true);
  return loaded;
}

IniResult clsINI_LANG::mSaveFont() { return Save(kFontSection, kFontKey, fontName_); }

std::string clsINI_LANG::mGetCaption(const std::string& vKey) {
  (void)file_.mLoadFile(path_);
  std::string text = file_.mReadKey(kTranslations, vKey);
  (void)file_.mCloseFile(true);
  // A missing key and a key stored empty both give the key itself.
  return text.empty() ? vKey : text;
}

IniResult clsINI_LANG::mSaveCaption(std::string_view vKey, std::string_view vData) {
  return Save(kTranslations, vKey, vData);
}

std::string clsINI_LANG::mGetcboList(std::string_view vSection) {
  (void)file_.mLoadFile(path_);
  std::string list = file_.mReadKey(vSection, "List");
  (void)file_.mCloseFile(true);
  return list;
}

IniResult clsINI_LANG::mGetLanguage(PhraseList& phrases) {
  IniResult loaded = file_.mLoadFile(path_);
  fontName_ = file_.mReadKey(kFontSection, kFontKey);
  for (Phrase& p : phrases) {
    std::string text = file_.mReadKey(kTranslations, p.Key);
    // The old text is always replaced, by the translation or by the key.
    p.Text = text.empty() ? p.Key : std::move(text);
  }
  (void)file_.mCloseFile(true);
  return loaded;
}

IniResult clsINI_LANG::Save(std::string_view section, std::string_view key, std::string_view data) {
  // A failed load returns its reason at once, so no write is tried on an empty buffer.
  IniResult loaded = file_.mLoadFile(path_);
  if (!loaded) {
    (void)file_.mCloseFile(true);
    return loaded;
  }
  IniResult written = file_.mWriteKey(section, key, data);
  // A refused write changed nothing, so nothing is saved.
  IniResult closed = file_.mCloseFile(!written);
  // After an accepted write the close's result reports a failed save; after a refused write the
  // write's reason is returned.
  return written ? closed : written;
}

}  // namespace vs
