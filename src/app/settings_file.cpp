// Profile-file reading and writing for "Def.ini" with the semantics of the
// desktop's profile functions, on raw 8-bit lines so that untouched lines are
// written back byte for byte.
#include "app/settings_file.h"

#include <optional>

#include "core/atomic_file.h"
#include "core/file_reader.h"
#include "core/numbers.h"

namespace vs {
namespace {

constexpr std::string_view kNewLineEnd = "\r\n";

// One line of the file: its bytes and its own line end ("\r\n", "\n", or ""
// for a last line without one).
struct Line {
  std::string Bytes;
  std::string End;
};

enum class LineKind { Other, Section, Key };

// What a line is, worked out on its decoded text so that a trail byte of a
// double-byte character is never taken for "]" or "=".
struct LineInfo {
  LineKind Kind = LineKind::Other;
  std::string Name;  // section or key name, UTF-8, blanks trimmed
};

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    if (nl == std::string_view::npos) {
      lines.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    std::size_t end = nl;
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back({std::string(bytes.substr(start, end - start)),
                     std::string(bytes.substr(end, nl + 1 - end))});
    start = nl + 1;
  }
  return lines;
}

LineInfo Classify(const Line& line, const CodePage& cp) {
  std::string text = cp.Decode(line.Bytes);
  std::string_view t = Trim(text);
  LineInfo info;
  if (t.empty() || t.front() == ';') return info;
  if (t.front() == '[') {
    std::size_t close = t.rfind(']');
    if (close == std::string_view::npos) return info;
    info.Kind = LineKind::Section;
    info.Name = std::string(Trim(t.substr(1, close - 1)));
    return info;
  }
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return info;
  info.Kind = LineKind::Key;
  info.Name = std::string(Trim(t.substr(0, eq)));
  return info;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// UTF-8 never puts an ASCII byte inside a longer character, so folding ASCII
// letters byte by byte is safe here.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The parsed file: lines and what each one is.
struct Profile {
  std::vector<Line> Lines;
  std::vector<LineInfo> Info;

  Profile(std::string_view bytes, const CodePage& cp) : Lines(SplitLines(bytes)) {
    Info.reserve(Lines.size());
    for (const Line& l : Lines) Info.push_back(Classify(l, cp));
  }

  // Index of the header of the first section named `section`.
  std::optional<std::size_t> FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < Info.size(); ++i)
      if (Info[i].Kind == LineKind::Section && SameName(Info[i].Name, section)) return i;
    return std::nullopt;
  }

  // One past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < Info.size() && Info[i].Kind != LineKind::Section) ++i;
    return i;
  }

  std::optional<std::size_t> FindKey(std::size_t header, std::string_view key) const {
    std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
      if (Info[i].Kind == LineKind::Key && SameName(Info[i].Name, key)) return i;
    return std::nullopt;
  }

  std::string Join() const {
    std::string out;
    for (const Line& l : Lines) out += l.Bytes + l.End;
    return out;
  }
};

// The raw value bytes of a key line: after the first "=", blanks trimmed and
// one pair of enclosing double quotes removed. "=", blanks and quotes are
// never trail bytes of a double-byte character, so byte search is safe.
std::string RawValue(const std::string& bytes) {
  std::size_t eq = bytes.find('=');
  std::string_view v = Trim(std::string_view(bytes).substr(eq + 1));
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A key or section that the file could not give back unchanged is refused
// before anything is written.
std::optional<std::string> CheckNames(std::string_view section, const KeyList& keys) {
  std::string_view s = Trim(section);
  if (s.empty() || HasLineBreak(section) || s.find(']') != std::string_view::npos)
    return "The section name \"" + std::string(section) + "\" cannot be written.";
  for (const KeyValue& kv : keys) {
    if (!IsWritableKey(kv.Key))
      return "The key \"" + kv.Key + "\" cannot be written.";
    if (HasLineBreak(kv.Value))
      return "The value of key \"" + kv.Key + "\" holds a line break and cannot be written.";
  }
  return std::nullopt;
}

// Applies one pair to the parsed file.
void SetKey(Profile& profile, std::string_view section, const KeyValue& kv, const CodePage& cp) {
  const std::string_view key = Trim(kv.Key);
  const std::string value = cp.Encode(kv.Value);
  auto header = profile.FindSection(section);
  if (!header) {
    if (!profile.Lines.empty() && profile.Lines.back().End.empty())
      profile.Lines.back().End = kNewLineEnd;
    Line head{"[" + cp.Encode(section) + "]", std::string(kNewLineEnd)};
    profile.Lines.push_back(head);
    profile.Info.push_back(Classify(head, cp));
    Line entry{cp.Encode(key) + "=" + value, std::string(kNewLineEnd)};
    profile.Lines.push_back(entry);
    profile.Info.push_back(Classify(entry, cp));
    return;
  }
  if (auto at = profile.FindKey(*header, key)) {
    // Keep the key exactly as the file spells it; only the value changes.
    std::string& bytes = profile.Lines[*at].Bytes;
    bytes = bytes.substr(0, bytes.find('=') + 1) + value;
    return;
  }
  std::size_t after = *header;
  std::size_t end = profile.SectionEnd(*header);
  for (std::size_t i = *header + 1; i < end; ++i)
    if (profile.Info[i].Kind == LineKind::Key) after = i;
  if (profile.Lines[after].End.empty()) profile.Lines[after].End = kNewLineEnd;
  Line entry{cp.Encode(key) + "=" + value, std::string(kNewLineEnd)};
  profile.Lines.insert(profile.Lines.begin() + static_cast<std::ptrdiff_t>(after + 1), entry);
  profile.Info.insert(profile.Info.begin() + static_cast<std::ptrdiff_t>(after + 1),
                      Classify(entry, cp));
}

}  // namespace

bool IsWritableKey(std::string_view key) {
  const std::string_view k = Trim(key);
  return !k.empty() && !HasLineBreak(key) && k.find('=') == std::string_view::npos && k.front() != '[' &&
         k.front() != ';';
}

SettingsReadResult ReadKeys(const std::string& path, std::string_view section, KeyList& keys,
                            const CodePage& codePage) {
  for (KeyValue& kv : keys) kv.Value.clear();
  ReadResult file = ReadWholeFile(path, kMaxSettingsFileBytes);
  if (file.status == ReadStatus::Missing) return {true, {}};
  if (!file.ok()) return {false, "The settings file " + file.message + "."};
  Profile profile(file.bytes, codePage);
  auto header = profile.FindSection(Trim(section));
  if (!header) return {true, {}};
  for (KeyValue& kv : keys) {
    auto at = profile.FindKey(*header, Trim(kv.Key));
    if (!at) continue;
    std::string raw = RawValue(profile.Lines[*at].Bytes);
    // The first 143 bytes, decoded: a double-byte character cut there is dropped.
    if (raw.size() > kMaxSettingsValueBytes) raw.resize(kMaxSettingsValueBytes);
    kv.Value = codePage.Decode(raw);
  }
  return {true, {}};
}

SettingsWriteResult WriteKeys(const std::string& path, std::string_view section,
                              const KeyList& keys, const CodePage& codePage) {
  if (auto bad = CheckNames(section, keys)) return {false, *bad};
  const std::string cannot = "The settings file \"" + path + "\" cannot be written: ";
  // Every line the update does not touch goes back as it was, so a file that
  // cannot be read cannot be written either.
  ReadResult file = ReadWholeFile(path, kMaxSettingsFileBytes);
  if (!file.ok() && file.status != ReadStatus::Missing) return {false, cannot + file.reason + "."};
  Profile profile(file.bytes, codePage);
  const std::string_view name = Trim(section);
  for (const KeyValue& kv : keys) SetKey(profile, name, kv, codePage);
  WriteResult written = WriteFileAtomically(path, profile.Join());
  if (!written) return {false, cannot + written.reason + "."};
  return {true, {}};
}

}  // namespace vs
