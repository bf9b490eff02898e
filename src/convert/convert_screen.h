// The language converter's window as a model: the phrase list shown 14 rows
// at a time beside its translations, the sorted list of installed languages,
// the chosen language and font, and "Convert", which writes the language
// file. Standard library only; the window binds it and adds nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "lang/phrase_list.h"
#include "ui/screen/result_row.h"

namespace vs {

class Prompt;

class ConvertScreen {
 public:
  static constexpr int kRows = 14;

  // `appFolder` ends in "/"; `phrases` is the phrase list as read from
  // "Convert.pra" (its texts become the translations to edit).
  ConvertScreen(std::string appFolder, PhraseList phrases, Prompt& prompt,
                const CodePage& codePage = CodePage::System());

  // The window's fixed texts: objectName and design text (not translated).
  static std::span<const vs::Caption> CaptionTable();
  std::string Caption(std::string_view objectName) const;

  // ---- The language list and the font ---------------------------------
  // Fills the language list from "Conf/*.lng", sorted.
  void Load();
  const std::vector<std::string>& Languages() const { return languages_; }
  // A language chosen from the list (not typed): it is loaded as the main
  // program loads a language, and its font becomes the one to select.
  // Returns whether it was loaded (a failure is told).
  bool ChooseLanguage(int index);
  // The font of the language last loaded; empty when it names none.
  const std::string& LanguageFontName() const { return fontName_; }

  // ---- The rows ----------------------------------------------------------
  // The scroll bar: its value is the entry (1-based) in the top row.
  int ScrollMin() const { return 1; }
  int ScrollMax() const;
  int ScrollValue() const { return scroll_; }
  void Scroll(int value);
  // Whether row `row` (0 … 13) shows an entry; its key and translation
  // (both empty past the last entry).
  bool RowShown(int row) const;
  std::string Key(int row) const;
  std::string Text(int row) const;
  // A translation typed in row `row`: written through to its entry at
  // once; a line break becomes a blank. Nothing happens past the last entry.
  void Edit(int row, std::string text);
  // Enter in row `row`: the row that takes the focus next (the list may
  // scroll, or wrap back to the first entry and row 0).
  int Enter(int row);

  const PhraseList& Phrases() const { return phrases_; }

  // ---- Convert -----------------------------------------------------------
  // Checks the language name and the font, then writes the language file
  // "Conf/<name>.lng" (creating "Conf" when it is missing). Returns true
  // when the file was written and the program may end; otherwise the
  // reason has been told and nothing was written.
  bool Convert(const std::string& languageName, const std::string& fontName);

  // The help document beside the program.
  std::string HelpPath() const { return appFolder_ + "Convert.PDF"; }

 private:
  int EntryOf(int row) const { return scroll_ + row; }  // 1-based

  std::string appFolder_;
  PhraseList phrases_;
  Prompt& prompt_;
  CodePage codePage_;
  std::vector<std::string> languages_;
  std::string fontName_;
  int scroll_ = 1;
};

}  // namespace vs
