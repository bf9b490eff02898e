/*
 * Handles sheet names both as a workbook writes them and as formulas write them. It checks and
 * tidies names, quotes a name for use before "!", and finds the sheet names a formula mentions
 * along with their positions. RenameSheetInFormula builds on SheetMentions and FormulaSheetName,
 * replacing each mention's begin-to-end span.
 */
#include "reports/xlsx/sheet_names.h"

#include "reports/xlsx/package.h"

namespace vs {

namespace {
// Any byte from 0x80 up counts, so every byte of a non-ASCII UTF-8 character is a name character.
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// A name written bare could be read as a cell ("AB12") or an R1C1 reference.
bool LooksLikeReference(std::string_view name) {
  // First test: one to three letters followed by at least one digit and nothing else, such as
  // AB12. Second test: text made only of r, c and digits that starts with r or c, such as R1C1, rc
  // or C5.
  std::size_t i = 0;
  while (i < name.size() && ((name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z'))) ++i;
  if (i > 0 && i <= 3 && i < name.size()) {
    std::size_t j = i;
    while (j < name.size() && name[j] >= '0' && name[j] <= '9') ++j;
    if (j == name.size()) return true;
  }
  const std::string lower = LowerAscii(name);
  if (lower.empty() || (lower[0] != 'r' && lower[0] != 'c')) return false;
  for (char c : lower) {
    if (c != 'r' && c != 'c' && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which for valid UTF-8 is
  // the number of code points.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}
}  // namespace

bool IsLegalSheetName(std::string_view name) {
  if (name.empty() || Utf8Length(name) > 31 || name.front() == '\'' || name.back() == '\'') return false;
  return name.find_first_of("[]:*?/\\") == std::string_view::npos;
}

std::string TidySheetName(std::string_view name) {
  std::string tidy(name);
  // The search restarts from the beginning after each erase, so an idx0 formed by the joined text
  // is removed too; "  idx0Sales " becomes "Sales".
  for (std::size_t at; (at = tidy.find("idx0")) != std::string::npos;) tidy.erase(at, 4);
  const std::size_t first = tidy.find_first_not_of(" \t");
  // A name that is all blanks, or empty once idx0 is removed, comes back untouched.
  if (first == std::string::npos) return std::string(name);
  tidy = tidy.substr(first, tidy.find_last_not_of(" \t") - first + 1);
  return IsLegalSheetName(tidy) ? tidy : std::string(name);
}

std::string FormulaSheetName(std::string_view name) {
  // Sheet1 stays bare, while Q1 Sales, 7Days or AB12 get quotes, and O'Neil becomes 'O''Neil'.
  bool bare = !name.empty() && !(name[0] >= '0' && name[0] <= '9') && !LooksLikeReference(name);
  for (char c : name) bare = bare && IsNameChar(c);
  if (bare) return std::string(name);
  std::string quoted = "'";
  for (char c : name) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

std::vector<SheetMention> SheetMentions(std::string_view f) {
  std::vector<SheetMention> found;
  for (std::size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c == '"') {  // a string: "" stands for one quote
      for (++i; i < f.size(); ++i) {
        // A quote followed by another quote is an escaped quote and is skipped as a pair. A lone
        // quote ends the string, and the ++i after the loop steps past it.
        if (f[i] == '"' && (i + 1 >= f.size() || f[i + 1] != '"')) break;
        if (f[i] == '"') ++i;
      }
      ++i;
    } else if (c == '\'') {
      std::string name;
      std::size_t j = i + 1;
      for (; j < f.size(); ++j) {
        if (f[j] == '\'') {
          if (j + 1 < f.size() && f[j + 1] == '\'') {
            name += '\'';
            ++j;
          } else {
            break;
          }
        } else {
          name += f[j];
        }
      }
      // j is at the closing quote. The name counts only when ! follows right after it, and a name
      // starting with [ refers to another workbook and is skipped.
      if (j + 1 < f.size() && f[j + 1] == '!' && !name.empty() && name[0] != '[') {
        found.push_back(SheetMention{i, j + 1, name});
      }
      i = j + 1;
    } else if (IsNameChar(c) && (i == 0 || (!IsNameChar(f[i - 1]) && f[i - 1] != ']' && f[i - 1] != '#'))) {
      std::size_t j = i;
      while (j < f.size() && IsNameChar(f[j])) ++j;
      if (j < f.size() && f[j] == '!') found.push_back(SheetMention{i, j, std::string(f.substr(i, j - i))});
      i = j;
    } else {
      ++i;
    }
  }
  return found;
}

bool SameSheetName(std::string_view a, std::string_view b) { return LowerAscii(a) == LowerAscii(b); }

std::string RenameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t copied = 0;
  // Text between mentions is copied as is. Each matching mention, quotes included, is replaced by
  // the new name quoted as needed, and the ! at m.end is kept by the next copy, so 'Old name'!A1
  // renamed to Sales becomes Sales!A1.
  for (const SheetMention& m : SheetMentions(formula)) {
    if (!SameSheetName(m.name, from)) continue;
    out.append(formula.substr(copied, m.begin - copied));
    out += FormulaSheetName(to);
    copied = m.end;
  }
  out.append(formula.substr(copied));
  return out;
}

}  // namespace vs
