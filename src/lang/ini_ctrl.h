// The sectioned text file: "[Section]" headers and key=value lines in the
// 8-bit code page, CR LF line ends, names matched without regard to case.
// The language files are made of it; clsINI_LANG reads and writes them
// through this class, and the language converter writes new ones.
//
// The whole file is edited in memory and written back in one piece when it
// is closed. Everything works on the file's 8-bit bytes: a search copy with
// the ASCII letters a-z upper-cased (never the second byte of a double-byte
// character) has the same byte positions as the text, so a position found
// in it cuts the text. Texts cross the interface as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/codepage.h"

namespace vs {

// Longest sectioned file read: a language file of the program's captions
// takes tens of kilobytes, so this only stops a runaway file.
inline constexpr std::uint64_t kMaxSectionedFileBytes = 16 * 1024 * 1024;

// What a load, an edit or a close did. A refused edit changes nothing.
struct IniResult {
  bool ok = true;
  std::string message;  // why not; empty when ok
  explicit operator bool() const { return ok; }
};

class clsINICtrl {
 public:
  explicit clsINICtrl(const CodePage& codePage = CodePage::System()) : codePage_(codePage) {}
  // Still open: closes, writing a dirty buffer (a failure then goes unheard;
  // callers that care close it themselves).
  ~clsINICtrl();
  clsINICtrl(const clsINICtrl&) = delete;
  clsINICtrl& operator=(const clsINICtrl&) = delete;

  // Reads the file whole. A missing file is created empty; when it cannot
  // be created (a read-only folder) it loads empty all the same, so reads
  // work, and a later save reports the failure. A missing folder, a file
  // that cannot be read (a folder, a device) or one past
  // kMaxSectionedFileBytes fails: the buffer is then empty.
  IniResult mLoadFile(const std::string& tPath);

  // The value of the key in the section, as stored; empty when either is
  // missing. A name that could not have been written (see mWriteKey) is
  // missing.
  std::string mReadKey(std::string_view tSection, std::string_view tKey) const;

  // Sets the key's value, adding the section (upper-cased) and the key when
  // missing; an empty key only makes sure the section exists. Refused, with
  // nothing changed, when a line would break or a name could not be found
  // again: a line break in the section, key or value, a key that holds "="
  // or begins with "[", or a text the code page cannot hold (it would be
  // written as "?" and match other names).
  IniResult mWriteKey(std::string_view tSection, std::string_view tKey, std::string_view tData);

  // Writes the buffer back through the atomic writer when it is dirty and
  // `vNoSave` is false; the file is closed in every case. A failed write
  // leaves the old file and says why.
  IniResult mCloseFile(bool vNoSave);

  // Removes the key's line; nothing happens when the section or key is missing.
  void mDeleteKey(std::string_view tSection, std::string_view tKey);
  // Removes the lines of the section, and its header too when asked.
  void mDeleteSection(std::string_view tSection, bool tDeleteWithSection);

  // Whether the buffer, as it would be saved, differs (ignoring letter case)
  // from what was loaded.
  bool mChkChangeFile() const;

  // The buffer, decoded.
  std::string pBuff() const { return codePage_.Decode(buffer_); }

 private:
  // The 8-bit form of a name; false when the name cannot stand in the file
  // (see mWriteKey), so nothing could be found or written under it.
  bool EncodeName(std::string_view name, bool isKey, std::string& bytes) const;
  std::string Fold(std::string_view bytes) const;
  void Rebuild();
  bool AtCharacterStart(std::size_t pos) const;
  std::size_t FindHeader(const std::string& sectionBytes) const;
  // The key line's position (at its leading CR LF) inside the section that
  // starts at `header`, and the section's end (npos: the end of the text).
  std::size_t FindKey(std::size_t header, const std::string& keyBytes, std::size_t& sectionEnd) const;

  CodePage codePage_;  // a copy: callers pass temporaries
  std::string path_;
  bool open_ = false;
  std::string buffer_;    // the file's bytes as edited
  std::string snapshot_;  // the search copy right after loading
  std::string search_;    // `buffer_` with a-z upper-cased, same length
  bool dirty_ = false;
  std::string loadError_;  // why the load failed; nothing is saved then
};

// The save normalisation: each CR LF CR LF becomes CR LF in one pass from
// the left, the text ends with CR LF, and one leading CR, then one leading
// LF, go.
std::string NormaliseForSaving(std::string bytes);

}  // namespace vs
