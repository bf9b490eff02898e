// The phrase list: each English phrase key with the text shown for it. Read
// from "Convert.pra" at start-up and by the language converter; the loaded
// language replaces the texts; drawn and written phrases are looked up here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"

namespace vs {

struct Phrase {
  std::string Key;   // the English phrase, compared exactly
  std::string Text;  // the text shown for it
};
// In file order; element 0 is the first record.
using PhraseList = std::vector<Phrase>;

// Reads the fields of a phrase list file as comma-separated sequential input
// and pairs them, key then text; line structure plays no part:
// - blanks before a field are skipped; an empty line gives no field;
// - a field that starts with a double quote runs to the next double quote,
//   across commas and line ends; anything after the closing quote up to the
//   next comma or line end is ignored;
// - an unquoted field runs to the next comma or line end, trailing blanks cut;
// - a comma just before a line end or the end of the input gives an empty field;
// - with an odd number of fields the last key gets itself as its text.
// The bytes are decoded from `codePage`.
PhraseList ParsePhraseList(std::string_view bytes,
                           const CodePage& codePage = CodePage::System());

// Longest phrase list read, in bytes: the whole program's captions take a
// few kilobytes, so this only stops a runaway file.
inline constexpr std::size_t kMaxPhraseListBytes = 16 * 1024 * 1024;

// A phrase list file as read: its phrases, whether it is missing, and why
// it could not be read (empty when it was read or is missing).
struct PhraseListFile {
  PhraseList phrases;
  bool missing = false;
  std::string problem;  // names the file and the reason
};
PhraseListFile ReadPhraseListFile(const std::string& path,
                                  const CodePage& codePage = CodePage::System());

// The phrase list in the file at `path`; empty when it is missing or cannot
// be read (a folder, a FIFO, a device, a file past kMaxPhraseListBytes).
PhraseList ReadPhraseList(const std::string& path,
                          const CodePage& codePage = CodePage::System());

// The text of the first entry whose key equals `key` exactly (case counts);
// `key` itself when there is none.
std::string TranslatePhrase(const PhraseList& phrases, std::string_view key);

}  // namespace vs
