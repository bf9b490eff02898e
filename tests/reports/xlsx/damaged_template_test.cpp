// Templates that are not readable workbooks give a clear reason, never a crash.
#include <gtest/gtest.h>

#include "reports/xlsx/sheet_layout.h"
#include "reports/xlsx/template_filler.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

// Only the package relationships point to xl/workbook.xml; the fault cases below drop or break the
// parts that come after it.
const char* kRootRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const char* kTypes = R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";
const char* kWorkbook =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char* kWorkbookRels =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
const char* kSheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";

// A null argument leaves that part out of the zip, so each case can lack exactly one part; the
// content types and the root relationships are always present.
test::ZipParts Workbook(const char* workbook, const char* workbookRels, const char* sheet) {
  test::ZipParts parts{{"[Content_Types].xml", kTypes}, {"_rels/.rels", kRootRels}};
  if (workbook) parts.emplace_back("xl/workbook.xml", workbook);
  if (workbookRels) parts.emplace_back("xl/_rels/workbook.xml.rels", workbookRels);
  if (sheet) parts.emplace_back("xl/worksheets/sheet1.xml", sheet);
  return parts;
}

TEST(DamagedTemplate, GivesTheReasonFromTheFillerAndTheLayoutReader) {
  std::string truncated = test::MakeZip(Workbook(kWorkbook, kWorkbookRels, kSheet));
  // Halving the zip drops its end, where the zip directory lies, so the reader cannot even list
  // the entries.
  truncated.resize(truncated.size() / 2);
  std::string corrupt = test::MakeZip(Workbook(kWorkbook, kWorkbookRels, kSheet));
  corrupt[60] = static_cast<char>(corrupt[60] ^ 0x55);  // inside the first entry's compressed data
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;  // its start
  };
  // Each message is matched only as a prefix, so the XML cases can end in the parser's own detail
  // after ": ".
  const Case cases[] = {
      {"no bytes", "", "The template is not a zip file"},
      {"text", "<workbook/>", "The template is not a zip file"},
      {"cut in half", truncated, "The template is not a zip file"},
      {"damaged entry", corrupt, "The template's entry"},
      {"empty zip", test::MakeZip({}), "The template has no workbook (xl/workbook.xml)"},
      {"no workbook", test::MakeZip(Workbook(nullptr, kWorkbookRels, kSheet)), "The template has no workbook (xl/workbook.xml)"},
      {"no sheet",
       test::MakeZip(Workbook(R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)",
                              kWorkbookRels, kSheet)),
       "The template has no worksheet"},
      {"sheet relationship missing", test::MakeZip(Workbook(kWorkbook, nullptr, kSheet)),
       "The template's first sheet has no part (relationship \"rId1\" not found)"},
      {"sheet part missing", test::MakeZip(Workbook(kWorkbook, kWorkbookRels, nullptr)),
       "The template's first sheet (xl/worksheets/sheet1.xml) is missing"},
      {"malformed sheet", test::MakeZip(Workbook(kWorkbook, kWorkbookRels, "<worksheet><sheetData></worksheet>")),
       "xl/worksheets/sheet1.xml is not well-formed XML: "},
      {"malformed workbook", test::MakeZip(Workbook("<workbook", kWorkbookRels, kSheet)), "xl/workbook.xml is not well-formed XML: "},
      {"malformed rels", test::MakeZip(Workbook(kWorkbook, "<Relationships><Relationship></Relationships>", kSheet)),
       "xl/_rels/workbook.xml.rels is not well-formed XML: "},
      {"chart sheet first",
       test::MakeZip(Workbook(kWorkbook, kWorkbookRels, R"(<chartsheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)")),
       "The template's first sheet is not a worksheet"},
  };
  // The same single numeric cell at row 1, column 1 is written in every case, so any failure comes
  // from the template and not from the cells.
  const TemplateFill fill{{ReportCell{{1, 1}, true, 1, "1", -1}}, {}, true};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FillResult r = FillTemplate(c.bytes, fill);
    EXPECT_FALSE(r.ok);
    // rfind with position 0 only looks for a match at the very start, so this is a starts-with
    // check.
    EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
    std::string message;
    // The layout reader must refuse the same bytes and report the same reason as the filler.
    EXPECT_FALSE(ReadSheetLayout(c.bytes, &message));
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
  }
}

// Every part here is the unbroken one, so a success shows that the table's failures come from
// their one change.
TEST(DamagedTemplate, AWellFormedMinimalWorkbookIsFilled) {
  // The table's inputs differ from this one by the fault each names.
  const FillResult r = FillTemplate(test::MakeZip(Workbook(kWorkbook, kWorkbookRels, kSheet)),
                                    TemplateFill{{ReportCell{{1, 1}, true, 1, "1", -1}}, {}, true});
  EXPECT_TRUE(r.ok) << r.message;
}

// Row 0 lies before the first row, so the filler refuses the cell and reports its row and column.
TEST(DamagedTemplate, ACellOffTheSheetIsRefused) {
  const FillResult r = FillTemplate(test::MakeZip(Workbook(kWorkbook, kWorkbookRels, kSheet)),
                                    TemplateFill{{ReportCell{{0, 1}, false, 0, "x", -1}}, {}, false});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "A cell to write (row 0, column 1) is outside the sheet");
}

}  // namespace
}  // namespace vs
