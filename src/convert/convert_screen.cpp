/*
 * Models the language converter's window without any user-interface toolkit: the sorted list of
 * installed languages, a 14-row view onto the phrase list, in-place editing of translations, and
 * the writing of the language file. Load fills and sorts `languages_`, and ChooseLanguage indexes
 * into that list, so Load must come first. The phrase list in `phrases_` is shared by the rows,
 * Edit and Convert. `scroll_` holds the 1-based entry shown in row 0, and every row maps to entry
 * `scroll_ + row`. Convert checks the name, the font and every translation before it touches the
 * disk, then writes all keys through one clsINICtrl load and save.
 */
#include "convert/convert_screen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/prompt.h"
#include "lang/ini_ctrl.h"
#include "lang/language_list.h"
#include "lang/language_load.h"

namespace vs {
namespace {

// Its own window is not translated: every text stays as designed.
constexpr Caption kForm1[] = {
    {"Form1", "Language convert", false},
    {"Label1(0)", "Original Language", false},
    {"Label1(1)", "New Language", false},
    {"Label1(2)", "Language name", false},
    {"Label1(3)", "Font", false},
    {"Label3", "Enter the words in your lanugage.  \nThen click \"convert\".", false},
    {"Command1(0)", "Convert", false},
    {"Command1(1)", "Cancel", false},
    {"mnuHelp", "Help", false},
    {"mnuHelpContents", "Language convert Help", false},
};

// A list sorted as a sorted list box shows it: letter case aside first.
bool SortsBefore(const std::string& a, const std::string& b) {
  const auto fold = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](char x, char y) { return fold(x) < fold(y); });
  const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                    [&](char x, char y) { return fold(x) < fold(y); });
  // Names are compared case-insensitively first. Two names that differ only in case fall back to
  // byte order, which keeps the order strict: "ABC" sorts before "abc" because 'A' (65) is below
  // 'a' (97), and "apple" sorts before "Banana" because a < b once folded.
  return less || (!greater && a < b);
}

// A pasted line break would end the key=text line early.
std::string OneLine(std::string text) {
  // CRLF pairs are replaced first, so "a\r\nb" becomes "a b" with one blank rather than two; any
  // lone CR or LF left after that becomes a blank too.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

ConvertScreen::ConvertScreen(std::string appFolder, PhraseList phrases, Prompt& prompt, const CodePage& codePage)
    : appFolder_(std::move(appFolder)), phrases_(std::move(phrases)), prompt_(prompt), codePage_(codePage) {}

std::span<const Caption> ConvertScreen::CaptionTable() { return kForm1; }

std::string ConvertScreen::Caption(std::string_view objectName) const {
  // A linear search of the fixed table; an unknown object name gives empty text.
  for (const vs::Caption& c : kForm1)
    if (c.control == objectName) return std::string(c.text);
  return {};
}

void ConvertScreen::Load() {
  languages_ = ListLanguages(appFolder_ + "Conf", codePage_);
  std::sort(languages_.begin(), languages_.end(), SortsBefore);
  // A freshly filled list starts with the first entry in the top row.
  scroll_ = 1;
}

bool ConvertScreen::ChooseLanguage(int index) {
  // An out-of-range index, such as -1 when nothing is selected, loads nothing and tells the user
  // nothing.
  if (index < 0 || index >= static_cast<int>(languages_.size())) return false;
  const LanguageLoadResult loaded =
      LoadLanguage(appFolder_, languages_[static_cast<std::size_t>(index)], phrases_, fontName_, codePage_);
  if (!loaded) prompt_.Tell(loaded.message, PromptIcon::Exclamation);
  return static_cast<bool>(loaded);
}

// For example, 20 phrases give 20 - 13 = 7, so at the bottom the top row shows entry 7 and row 13
// shows entry 20; 5 phrases give 1.
int ConvertScreen::ScrollMax() const {
  // Fewer entries than rows leave nothing to scroll.
  return std::max(1, static_cast<int>(phrases_.size()) - (kRows - 1));
}

void ConvertScreen::Scroll(int value) { scroll_ = std::clamp(value, ScrollMin(), ScrollMax()); }

bool ConvertScreen::RowShown(int row) const {
  // At scroll 7, row 3 is entry 10. With an empty list no row is shown, since entry 1 is past size
  // 0.
  return row >= 0 && row < kRows && EntryOf(row) <= static_cast<int>(phrases_.size());
}

std::string ConvertScreen::Key(int row) const {
  // EntryOf is 1-based, hence the minus one to get the vector index.
  return RowShown(row) ? phrases_[static_cast<std::size_t>(EntryOf(row) - 1)].Key : std::string();
}

std::string ConvertScreen::Text(int row) const {
  return RowShown(row) ? phrases_[static_cast<std::size_t>(EntryOf(row) - 1)].Text : std::string();
}

void ConvertScreen::Edit(int row, std::string text) {
  if (!RowShown(row)) return;
  phrases_[static_cast<std::size_t>(EntryOf(row) - 1)].Text = OneLine(std::move(text));
}

int ConvertScreen::Enter(int row) {
  // Rows 0 to 12 only pass the focus down one row; the list stays where it is.
  if (row < kRows - 1) return row + 1;
  // The last row: the list moves up under it, and past its end starts over.
  if (scroll_ < ScrollMax()) {
    ++scroll_;
    return kRows - 1;
  }
  // For example, with 20 phrases at scroll 7, Enter in row 13 goes back to scroll 1 and row 0.
  scroll_ = ScrollMin();
  return 0;
}

bool ConvertScreen::Convert(const std::string& languageName, const std::string& fontName) {
  // The checks run in order, and only the first one that fails is told.
  if (languageName.empty()) {
    prompt_.Tell("Please input the language name.");
    return false;
  }
  if (fontName.empty()) {
    prompt_.Tell("Please select font.");
    return false;
  }
  // The name becomes a file name inside "Conf" and nowhere else.
  if (!IsLanguageName(languageName)) {
    prompt_.Tell("\"" + languageName + "\" cannot be the name of a language: a name may not be \".\" or \"..\" "
                 "nor hold \"/\", \"\\\" or a control character. Nothing was written.",
                 PromptIcon::Exclamation);
    return false;
  }
  // A character the code page lacks would be written as "?".
  if (!codePage_.CanEncode(languageName) || !codePage_.CanEncode(fontName)) {
    prompt_.Tell("The language name or the font name holds a character the code page " + codePage_.Name() +
                     " cannot hold. Nothing was written.",
                 PromptIcon::Exclamation);
    return false;
  }
  for (const Phrase& p : phrases_)
    if (!codePage_.CanEncode(p.Text)) {
      prompt_.Tell("The translation of \"" + p.Key + "\" holds a character the code page " + codePage_.Name() +
                       " cannot hold. Nothing was written.",
                   PromptIcon::Exclamation);
      return false;
    }

  std::error_code ec;
  // The error_code overload reports a failure instead of throwing; the failure is not told here.
  std::filesystem::create_directories(appFolder_ + "Conf", ec);
  const std::string path = LanguageFilePath(appFolder_, languageName);
  // One load, every phrase written, one save: a failure leaves the file as
  // it was rather than half converted.
  clsINICtrl file(codePage_);
  IniResult result = file.mLoadFile(path);
  if (result) result = file.mWriteKey("Font", "Name", fontName);
  // The loop ends at the first write that fails, so `result` holds that failure.
  for (std::size_t i = 0; result && i < phrases_.size(); ++i)
    result = file.mWriteKey("TranslationList", phrases_[i].Key, phrases_[i].Text);
  if (result) {
    result = file.mCloseFile(false);
  } else {
    (void)file.mCloseFile(true);
  }
  if (!result) {
    prompt_.Tell("\"" + path + "\" could not be written: " + result.message, PromptIcon::Exclamation);
    return false;
  }
  // Kept so that LanguageFontName names the font just written.
  fontName_ = fontName;
  return true;
}

}  // namespace vs
