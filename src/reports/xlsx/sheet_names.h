// Sheet names as they appear in a workbook and in formulas ("'Old name'!A1", "Sheet2!A1").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vs {

// A name a spreadsheet program accepts: 1–31 characters, none of []:*?/\,
// not starting or ending with an apostrophe.
bool IsLegalSheetName(std::string_view name);

// The first sheet's name once tidied: every "idx0" removed and blanks
// trimmed at both ends; the old name when that would not be legal.
std::string TidySheetName(std::string_view name);

// The name as a formula writes it before "!": quoted when it must be.
std::string FormulaSheetName(std::string_view name);

// The sheet names a formula refers to, unquoted, with where each is
// written (its quotes included, the "!" excluded). Strings in quotes and
// references to other workbooks ("[1]Sheet1!A1") are passed over.
struct SheetMention {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string name;
};
std::vector<SheetMention> SheetMentions(std::string_view formula);

// `formula` with every mention of `from` (compared without regard to ASCII
// case, as spreadsheet programs do) written as `to`.
std::string RenameSheetInFormula(std::string_view formula, std::string_view from, std::string_view to);
bool SameSheetName(std::string_view a, std::string_view b);

}  // namespace vs
