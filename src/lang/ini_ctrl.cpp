// The sectioned text file, edited as 8-bit bytes in memory.
#include "lang/ini_ctrl.h"

#include <filesystem>
#include <system_error>

#include "core/atomic_file.h"
#include "core/file_reader.h"

namespace vs {
namespace {

// Lines in the buffer are separated by CR LF; headers and keys are found by searching for this
// pair followed by their text.
constexpr std::string_view kCrLf = "\r\n";
constexpr auto npos = std::string::npos;

// A lone CR or a lone LF counts as well as the pair.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

IniResult Refused(std::string why) { return {false, std::move(why)}; }

}  // namespace

// Each CR LF CR LF becomes one CR LF, scanning left to right without re-reading the output, so
// three breaks in a row ("\r\n\r\n\r\n") become two, not one.
std::string NormaliseForSaving(std::string bytes) {
  std::string out;
  out.reserve(bytes.size() + 2);
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes.compare(i, 4, "\r\n\r\n") == 0) {
      out += kCrLf;
      i += 4;
    } else {
      out += bytes[i++];
    }
  }
  if (!out.ends_with(kCrLf)) out += kCrLf;
  // A leading "\r\n" loses both bytes through these two steps.
  if (out.starts_with('\r')) out.erase(0, 1);
  if (out.starts_with('\n')) out.erase(0, 1);
  return out;
}

// Unsaved edits are written on destruction; any failure is lost because the result is discarded.
clsINICtrl::~clsINICtrl() {
  if (open_) mCloseFile(false);
}

// The state is reset before reading, so even a failed load leaves the object open with an empty
// text; a load error is kept in loadError_ and later blocks saving in mCloseFile.
IniResult clsINICtrl::mLoadFile(const std::string& tPath) {
  namespace fs = std::filesystem;
  path_ = tPath;
  open_ = true;
  dirty_ = false;
  buffer_.clear();
  loadError_.clear();
  ReadResult read = ReadWholeFile(tPath, kMaxSectionedFileBytes);
  if (read.ok()) {
    buffer_ = std::move(read.bytes);
  } else if (read.status == ReadStatus::Missing) {
    fs::path folder = fs::path(tPath).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      loadError_ = "\"" + tPath + "\" cannot be created: its folder does not exist.";
    } else {
      // Created empty as the first read finds it. A folder that refuses the
      // file still lets the empty text be read; saving will say why not.
      (void)WriteFileAtomically(tPath, "");
    }
  } else {
    loadError_ = read.message;
  }
  // The text always ends with CR LF, so a section appended by mWriteKey starts on its own line.
  if (!buffer_.ends_with(kCrLf)) buffer_ += kCrLf;
  if (buffer_.starts_with('\r')) buffer_.erase(0, 1);
  if (buffer_.starts_with('\n')) buffer_.erase(0, 1);
  Rebuild();
  // The folded text as loaded is kept as the reference for mChkChangeFile.
  snapshot_ = search_;
  if (!loadError_.empty()) return Refused(loadError_);
  return {};
}

// line points at the CR LF before the key, so the value starts past the break, the key and "=":
// for "\r\nColor=Red\r\n" at 0, start is 0 + 2 + 5 + 1 = 8, the "R".
std::string clsINICtrl::mReadKey(std::string_view tSection, std::string_view tKey) const {
  std::string section, key;
  // An unencodable name gives the same empty text as an absent key or an empty value.
  if (!EncodeName(tSection, false, section) || !EncodeName(tKey, true, key)) return {};
  const std::size_t header = FindHeader(section);
  if (header == npos) return {};
  std::size_t end = npos;
  const std::size_t line = FindKey(header, key, end);
  if (line == npos) return {};
  const std::size_t start = line + kCrLf.size() + key.size() + 1;
  std::size_t stop = buffer_.find(kCrLf, start);
  if (stop == npos) stop = buffer_.size();
  return codePage_.Decode(std::string_view(buffer_).substr(start, stop - start));
}

// All inputs are checked before the buffer is touched, so a refusal changes nothing; an empty key
// only makes sure the section exists.
IniResult clsINICtrl::mWriteKey(std::string_view tSection, std::string_view tKey, std::string_view tData) {
  std::string section, key;
  if (!EncodeName(tSection, false, section))
    return Refused("The section name \"" + std::string(tSection) +
                   "\" holds a line break or a character the code page lacks.");
  if (!tKey.empty() && !EncodeName(tKey, true, key))
    return Refused("The key \"" + std::string(tKey) +
                   "\" holds a line break or \"=\", begins with \"[\" or holds a character the code page lacks.");
  if (HasLineBreak(tData) || !codePage_.CanEncode(tData))
    return Refused("The value of \"" + std::string(tKey) +
                   "\" holds a line break or a character the code page lacks.");

  std::size_t header = FindHeader(section);
  if (header == npos) {
    // After an empty line, which saving removes.
    buffer_ += "\r\n[" + Fold(section) + "]\r\n";
    Rebuild();
    dirty_ = true;
    // Found again only because Rebuild has refreshed search_.
    header = FindHeader(section);
  }
  if (tKey.empty()) return {};

  const std::string data = codePage_.Encode(tData);
  std::size_t end = npos;
  // Matching is case-insensitive through Fold, so the key "color" finds and updates "Color=".
  const std::size_t line = FindKey(header, key, end);
  if (line != npos) {
    // The stored key name stays; only the value between "=" and the line end changes.
    const std::size_t valueStart = line + kCrLf.size() + key.size() + 1;
    std::size_t valueEnd = buffer_.find(kCrLf, valueStart);
    if (valueEnd == npos) valueEnd = buffer_.size();
    buffer_.replace(valueStart, valueEnd - valueStart, data);
  } else {
    // The last line of the section, after its empty lines too.
    const std::string added = key + "=" + data + "\r\n";
    // end is the CR LF before the next header; inserting two bytes past it puts the new key just
    // before that header.
    if (end == npos)
      buffer_ += added;
    else
      buffer_.insert(end + kCrLf.size(), added);
  }
  Rebuild();
  dirty_ = true;
  return {};
}

// Only an open, changed file is saved, and not when vNoSave is set; after a failed write dirty_
// stays true, but the file is marked closed either way.
IniResult clsINICtrl::mCloseFile(bool vNoSave) {
  IniResult result;
  if (open_ && dirty_ && !vNoSave) {
    if (!loadError_.empty()) {
      result = Refused(loadError_);
    } else {
      buffer_ = NormaliseForSaving(std::move(buffer_));
      Rebuild();
      const WriteResult written = WriteFileAtomically(path_, buffer_);
      if (written)
        dirty_ = false;
      else
        result = Refused(written.message);
    }
  }
  open_ = false;
  return result;
}

void clsINICtrl::mDeleteKey(std::string_view tSection, std::string_view tKey) {
  std::string section, key;
  if (!EncodeName(tSection, false, section) || !EncodeName(tKey, true, key)) return;
  const std::size_t header = FindHeader(section);
  if (header == npos) return;
  std::size_t end = npos;
  const std::size_t line = FindKey(header, key, end);
  if (line == npos) return;
  // The erase runs from the CR LF before the key up to the key line's own CR LF, so exactly one
  // line break between the neighbours remains.
  std::size_t lineEnd = buffer_.find(kCrLf, line + kCrLf.size());
  if (lineEnd == npos) lineEnd = buffer_.size();
  buffer_.erase(line, lineEnd - line);
  Rebuild();
  dirty_ = true;
}

void clsINICtrl::mDeleteSection(std::string_view tSection, bool tDeleteWithSection) {
  std::string section;
  if (!EncodeName(tSection, false, section)) return;
  const std::size_t header = FindHeader(section);
  if (header == npos) return;
  // Everything from the next header's leading CR LF on is kept, so the following section stays on
  // its own line.
  const std::size_t end = search_.find("\r\n[", header);
  std::string kept;
  if (tDeleteWithSection) {
    kept = buffer_.substr(0, header);
  } else {
    const std::size_t headerEnd = buffer_.find(kCrLf, header);
    kept = buffer_.substr(0, headerEnd == npos ? buffer_.size() : headerEnd + kCrLf.size());
  }
  if (end != npos) kept.append(buffer_, end, npos);
  // A header found inside a line leaves that line's start without its line
  // end; a key added later would run into it.
  if (!kept.empty() && !kept.ends_with(kCrLf)) kept += kCrLf;
  buffer_ = std::move(kept);
  Rebuild();
  dirty_ = true;
}

// Both sides are case-folded, so a change only in letter case does not count.
bool clsINICtrl::mChkChangeFile() const { return Fold(NormaliseForSaving(buffer_)) != snapshot_; }

bool clsINICtrl::EncodeName(std::string_view name, bool isKey, std::string& bytes) const {
  if (HasLineBreak(name) || !codePage_.CanEncode(name)) return false;
  // A key with "=" would be found by its own first part; one beginning with
  // "[" would end its section.
  if (isKey && (name.find('=') != std::string_view::npos || name.starts_with('['))) return false;
  bytes = codePage_.Encode(name);
  return true;
}

// Only ASCII letters are raised, and the second byte of a double-byte character is skipped
// unchanged.
std::string clsINICtrl::Fold(std::string_view bytes) const {
  std::string out(bytes);
  for (std::size_t i = 0; i < out.size();) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (codePage_.IsLeadByte(b) && i + 1 < out.size()) {
      i += 2;  // the second byte may look like a small letter; it is not one
      continue;
    }
    if (b >= 'a' && b <= 'z') out[i] = static_cast<char>(b - 'a' + 'A');
    ++i;
  }
  return out;
}

void clsINICtrl::Rebuild() { search_ = Fold(buffer_); }

// Steps forward from that boundary by whole characters; landing exactly on pos means pos does not
// split a double-byte character.
bool clsINICtrl::AtCharacterStart(std::size_t pos) const {
  // No byte below 0x40 is part of a double-byte character, so the last one
  // before `pos` ends a character; step forward from there.
  std::size_t i = pos;
  while (i > 0 && static_cast<unsigned char>(buffer_[i - 1]) >= 0x40) --i;
  while (i < pos) i += codePage_.IsLeadByte(static_cast<unsigned char>(buffer_[i])) ? 2 : 1;
  return i == pos;
}

std::size_t clsINICtrl::FindHeader(const std::string& sectionBytes) const {
  const std::string pattern = "[" + Fold(sectionBytes) + "]";
  // A match inside a double-byte character is skipped and the search resumes one byte later.
  std::size_t pos = search_.find(pattern);
  while (pos != npos && !AtCharacterStart(pos)) pos = search_.find(pattern, pos + 1);
  return pos;
}

// sectionEnd is set even when the key is absent, for mWriteKey's insertion; requiring CR LF before
// and "=" after keeps "Color" from matching "Colors=".
std::size_t clsINICtrl::FindKey(std::size_t header, const std::string& keyBytes, std::size_t& sectionEnd) const {
  sectionEnd = search_.find("\r\n[", header);
  const std::size_t line = search_.find("\r\n" + Fold(keyBytes) + "=", header);
  if (line == npos || (sectionEnd != npos && line >= sectionEnd)) return npos;
  return line;
}

}  // namespace vs
