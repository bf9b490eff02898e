// Access to the settings file "Def.ini": a profile file of sections and
// key=value lines in the 8-bit code page. Used by every load and save of the
// remembered settings (units, preferences, defaults, window sizes, language).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"

namespace vs {

// One key and its value, both UTF-8 in memory.
struct KeyValue {
  std::string Key, Value;
};
// The unit of every access: the keys in the order of the key table.
using KeyList = std::vector<KeyValue>;

// Longest value a read returns, in bytes of the 8-bit code page; a longer one
// arrives cut (the profile functions read through a 144-byte buffer).
inline constexpr std::size_t kMaxSettingsValueBytes = 143;

// Longest settings file read: far beyond a full preference list (one key
// per model), so only a runaway file is refused.
inline constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;

// Outcome of a write: Ok, or why the file could not be written.
struct SettingsWriteResult {
  bool Ok = false;
  std::string Error;
  explicit operator bool() const { return Ok; }
};

// Outcome of a read: Ok also for a missing file; otherwise why the file
// could not be read (it names the file), for a caller that tells the user.
struct SettingsReadResult {
  bool Ok = false;
  std::string Error;
  explicit operator bool() const { return Ok; }
};

// Whether `key` can be written as a key and found again: not blank, no line
// break, no "=", and not starting with "[" or ";" (blanks aside), which
// would make the line a section header or a comment.
bool IsWritableKey(std::string_view key);

// Fills the value of every pair of `keys` from `section` of the file at
// `path`. Sections and keys match without regard to (ASCII) case; blanks
// around keys and values are ignored and a value in double quotes loses them.
// A missing or unreadable file, section or key gives an empty value; a file
// that is not a regular file (a folder, a FIFO, a device) is never opened
// for reading, so it cannot block.
SettingsReadResult ReadKeys(const std::string& path, std::string_view section, KeyList& keys,
                            const CodePage& codePage = CodePage::System());

// Writes every pair of `keys` into `section` in one pass: an existing key's
// value is replaced in place, a missing key is added after the last key line
// of its section, a missing section is added at the end of the file, a
// missing file is created. Every other line stays byte for byte. The file is
// replaced by the one atomic writer (a link stays a link, the mode is kept);
// on failure the old file is untouched and the result holds the reason. A
// file or folder that has no write permission bit at all is refused even for
// the superuser, as a read-only file is refused on every desktop.
SettingsWriteResult WriteKeys(const std::string& path, std::string_view section,
                              const KeyList& keys,
                              const CodePage& codePage = CodePage::System());

}  // namespace vs
