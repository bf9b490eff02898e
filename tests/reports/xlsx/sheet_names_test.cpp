// Sheet names: the tidied name, how formulas write a name, and the names a formula mentions.
#include <gtest/gtest.h>

#include "reports/xlsx/sheet_names.h"

namespace vs {
namespace {

// Every "idx0" is removed and only the ends are trimmed, so "a idx0idx0 b" keeps both inner
// spaces. When nothing is left ("  idx0 ") or the result would start with an apostrophe
// ("'quoted"), the name comes back unchanged.
TEST(TidySheetName, RemovesEveryIdx0AndTrimsUnlessNothingLegalIsLeft) {
  const std::pair<const char*, const char*> cases[] = {
      {"Selection idx0", "Selection"},  {" idx0 Calc idx0 ", "Calc"}, {"a idx0idx0 b", "a  b"},
      {"Plain", "Plain"},               {"idx0", "idx0"},             {"  idx0 ", "  idx0 "},
      {"idx0'quoted", "idx0'quoted"},  // a name may not start with an apostrophe
  };
  for (const auto& [name, tidy] : cases) EXPECT_EQ(TidySheetName(name), tidy) << name;
}

// A name is quoted when it has a space or a hyphen, looks like a cell reference (A1, R1C1) or is
// all digits; an apostrophe inside is doubled. A non-ASCII letter alone leaves the name bare.
TEST(FormulaSheetName, QuotesNamesThatCouldNotStandBare) {
  const std::pair<const char*, const char*> cases[] = {
      {"Selection", "Selection"}, {"My sheet", "'My sheet'"}, {"Bob's", "'Bob''s'"}, {"A1", "'A1'"},
      {"R1C1", "'R1C1'"},         {"2024", "'2024'"},         {"Ünits", "Ünits"},    {"a-b", "'a-b'"},
  };
  for (const auto& [name, written] : cases) EXPECT_EQ(FormulaSheetName(name), written) << name;
}

// Quoted names come back with doubled apostrophes undone. Text inside string literals, including
// those with doubled quotes, is skipped; references into other workbooks ([1]) and errors such as
// #REF! yield no name.
TEST(SheetMentions, FindsQuotedAndBareNamesButNotStringsErrorsOrOtherWorkbooks) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"'My ''x'' sheet'!A1+Data!B2", {"My 'x' sheet", "Data"}},
      {"SUM(Data!A1:A3)", {"Data"}},
      {"\"Data!\"&A1", {}},
      {"\"a\"\"b!\"&X!A1", {"X"}},
      {"[1]Data!A1+'[2]Other'!A1", {}},
      {"#REF!+1", {}},
  };
  for (const auto& [formula, names] : cases) {
    std::vector<std::string> found;
    for (const SheetMention& m : SheetMentions(formula)) found.push_back(m.name);
    EXPECT_EQ(found, names) << formula;
  }
}

// The old name matches regardless of case, whether quoted or bare, but only as a whole name, so
// XOld stays. The new name is quoted when it needs to be.
TEST(RenameSheetInFormula, RewritesOnlyTheNamedSheet) {
  EXPECT_EQ(RenameSheetInFormula("'Sel idx0'!$A$1:$G$64,Other!A1,'SEL IDX0'!B2", "Sel idx0", "Sel"),
            "Sel!$A$1:$G$64,Other!A1,Sel!B2");
  EXPECT_EQ(RenameSheetInFormula("Old!A1", "Old", "New name"), "'New name'!A1");
  EXPECT_EQ(RenameSheetInFormula("XOld!A1", "Old", "New"), "XOld!A1");
}

}  // namespace
}  // namespace vs
