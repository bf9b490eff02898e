// Values written into the shipped templates and into small ones: types,
// styles kept, rows and cells in order, formulas gone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/xlsx/template_filler.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

using test::ParseInto;
using test::UnZip;

// Text cells have the numeric flag off and a zero value; number cells have an empty text. Both
// dereference the parse result, so the cell name must be valid.
ReportCell Text(const char* at, std::string text) { return ReportCell{*ParseCellName(at), false, 0, std::move(text), -1}; }
ReportCell Number(const char* at, double v) { return ReportCell{*ParseCellName(at), true, v, {}, -1}; }

// The XPath matches a cell by its r attribute anywhere in the sheet; when none matches, the node
// is null and tests on it read as false.
pugi::xml_node CellNode(const pugi::xml_document& sheet, const char* name) {
  return sheet.select_node((std::string("//c[@r='") + name + "']").c_str()).node();
}

// Rows rise by r, cells by column, and each cell's r names its row.
void ExpectOrdered(const pugi::xml_document& sheet) {
  // Starting at 0 makes the first row's r at least 1. The column count restarts for each row,
  // because order is checked only within a row.
  int lastRow = 0;
  for (const pugi::xpath_node& row : sheet.select_nodes("//sheetData/row")) {
    const int r = row.node().attribute("r").as_int();
    EXPECT_GT(r, lastRow);
    lastRow = r;
    int lastColumn = 0;
    for (pugi::xml_node c : row.node().children("c")) {
      const auto at = ParseCellName(c.attribute("r").value());
      // A failed ASSERT here only returns from this helper, so later cells of the row go
      // unchecked.
      ASSERT_TRUE(at) << c.attribute("r").value();
      EXPECT_EQ(at->row, r) << c.attribute("r").value();
      EXPECT_GT(at->column, lastColumn) << c.attribute("r").value();
      lastColumn = at->column;
    }
  }
}

// The fixture keeps every entry unzipped before and after the fill, plus the parsed first sheet,
// so tests can compare the parts and query the cells.
class ShippedSelection : public ::testing::Test {
 protected:
  void Fill(const std::vector<ReportCell>& cells) {
    const std::string bytes = test::ReadDistFile("Template/Selection.xltx");
    before = UnZip(bytes);
    const FillResult r = FillTemplate(bytes, TemplateFill{cells, {}, false});
    ASSERT_TRUE(r.ok) << r.message;
    after = UnZip(r.bytes);
    ParseInto(after["xl/worksheets/sheet1.xml"], &sheet);
  }
  std::map<std::string, std::string> before, after;
  pugi::xml_document sheet;
};

// The expected s values are the template's own styles for these cells, so the filler must keep
// each cell's s while it replaces the value.
TEST_F(ShippedSelection, WritesTextsInlineAndNumbersAsValuesKeepingTheTemplatesStyles) {
  Fill({Text("C8", "AV 40 x 2"), Number("F8", 12.5), Number("C13", 0.1), Text("C25", "55 %")});
  struct Expected {
    const char* cell;
    const char* type;  // "" for a number
    const char* text;
    const char* style;
  };
  for (const Expected& e : {Expected{"C8", "inlineStr", "AV 40 x 2", "7"}, Expected{"F8", "", "12.5", "4"},
                            Expected{"C13", "", "0.1", "3"}, Expected{"C25", "inlineStr", "55 %", "7"}}) {
    SCOPED_TRACE(e.cell);
    const pugi::xml_node c = CellNode(sheet, e.cell);
    ASSERT_TRUE(c);
    EXPECT_STREQ(c.attribute("t").value(), e.type);
    EXPECT_STREQ(c.attribute("s").value(), e.style);
    // A non-empty type means a text cell, held inline in is/t and never in v; a number must have
    // only v.
    if (*e.type) {
      const pugi::xml_node t = c.child("is").child("t");
      EXPECT_STREQ(t.text().get(), e.text);
      // xml:space="preserve" keeps leading and trailing spaces of the text when it is read.
      EXPECT_STREQ(t.attribute("xml:space").value(), "preserve");
      EXPECT_FALSE(c.child("v"));
    } else {
      EXPECT_STREQ(c.child("v").text().get(), e.text);
      EXPECT_FALSE(c.child("is"));
    }
  }
  ExpectOrdered(sheet);
}

// Row 5 is new, A8 goes first, D8 between C8 and E8, and row 70 after the end, so order must hold
// across both row and cell insertion.
TEST_F(ShippedSelection, ReplacesTheHeadingAndInsertsMissingRowsAndCellsInOrder) {
  // B2 holds the brand; row 5 does not exist; A8 comes before B8, D8
  // between C8 and E8, and row 70 after the last row.
  Fill({Text("B2", "Other"), Text("B5", "new row"), Number("A8", 1), Number("D8", 2), Number("B70", 3)});
  // B2 keeps its style 10, and its single child shows that the earlier value was removed, not
  // appended to.
  const pugi::xml_node b2 = CellNode(sheet, "B2");
  EXPECT_STREQ(b2.attribute("s").value(), "10");
  EXPECT_STREQ(b2.child("is").child("t").text().get(), "Other");
  EXPECT_EQ(std::distance(b2.children().begin(), b2.children().end()), 1) << "the old text is gone";
  for (const char* name : {"B5", "A8", "D8", "B70"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(CellNode(sheet, name));
    // Cells created in rows with no row format take no s attribute at all.
    EXPECT_FALSE(CellNode(sheet, name).attribute("s")) << "rows without a format give no style";
  }
  std::vector<std::string> row8;
  for (pugi::xml_node c : sheet.select_node("//row[@r='8']").node().children("c")) row8.push_back(c.attribute("r").value());
  EXPECT_EQ(row8, (std::vector<std::string>{"A8", "B8", "C8", "D8", "E8", "F8"}));
  ExpectOrdered(sheet);
  // The dimension grows to row 70; B70 lies within the existing columns, so the last column stays
  // G.
  EXPECT_STREQ(sheet.select_node("//dimension").node().attribute("ref").value(), "A1:G70");
}

// Writing cells alone must add or drop no entry and change no entry but the sheet, byte for byte.
TEST_F(ShippedSelection, LeavesEveryOtherEntryAsItWas) {
  Fill({Number("F9", 3)});
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) {
    if (name != "xl/worksheets/sheet1.xml") {
      EXPECT_EQ(after[name], bytes) << name;
    }
  }
}

// The cases cover no trailing ".0" for 1500, seventeen significant digits for 1/3, and exponent
// form for 1e21.
TEST(NumberText, IsTheShortestTextThatReadsBackAsTheSameNumber) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.1, "0.1"}, Case{1.0 / 3, "0.3333333333333333"}, Case{-2.5, "-2.5"}, Case{1500, "1500"},
                        Case{1e21, "1e+21"}, Case{123456.789, "123456.789"}}) {
    const FillResult r = FillTemplate(test::ReadDistFile("Template/Calculation.xltx"), TemplateFill{{Number("C15", c.value)}, {}, false});
    ASSERT_TRUE(r.ok) << r.message;
    pugi::xml_document sheet;
    ParseInto(UnZip(r.bytes)["xl/worksheets/sheet1.xml"], &sheet);
    EXPECT_STREQ(CellNode(sheet, "C15").child("v").text().get(), c.text);
  }
}

// A sheet of our own: a formula cell, a row whose format new cells take, a
// calculation chain that goes when its formula does.
test::ZipParts FormulaTemplate() {
  // The worksheet is data.xml, reached through rId7 and an absolute target, so the filler must
  // follow the relationships rather than assume sheet1.xml or rId1.
  return {
      {"[Content_Types].xml",
       R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
       R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml"/>)"
       R"(<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
       R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>)"},
      {"_rels/.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml",
       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Data" sheetId="1" r:id="rId7"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/data.xml"/>)"
       R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>)"},
      {"xl/worksheets/data.xml",
       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
       R"(<row r="3" s="5" customFormat="1" spans="2:2"><c r="B3" s="2" t="str"><f>1+1</f><v>2</v></c></row>)"
       R"(<row r="4" s="6"><c r="C4"/></row></sheetData></worksheet>)"},
      {"xl/calcChain.xml", R"(<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="B3" i="1"/></calcChain>)"},
  };
}

// B3 holds a formula, row 3 has customFormat="1" with s 5, and row 4 has s 6 but no customFormat,
// so the row style is used only in the first case.
TEST(FormulaTemplate, AFormulaCellBecomesAValueAndTheCalculationChainGoes) {
  const FillResult r =
      FillTemplate(test::MakeZip(FormulaTemplate()), TemplateFill{{Number("B3", 7), Text("D3", "x"), Text("B4", "y")}, {}, false});
  ASSERT_TRUE(r.ok) << r.message;
  auto parts = UnZip(r.bytes);
  pugi::xml_document sheet;
  ParseInto(parts["xl/worksheets/data.xml"], &sheet);
  // Writing a number over the formula cell drops f and the t="str" type but keeps the cell's own
  // style 2.
  const pugi::xml_node b3 = CellNode(sheet, "B3");
  EXPECT_FALSE(b3.child("f"));
  EXPECT_FALSE(b3.attribute("t")) << "a number has no type";
  EXPECT_STREQ(b3.child("v").text().get(), "7");
  EXPECT_STREQ(b3.attribute("s").value(), "2");
  EXPECT_TRUE(sheet.select_nodes("//f").empty());
  EXPECT_STREQ(CellNode(sheet, "D3").attribute("s").value(), "5") << "row 3 formats its new cells";
  EXPECT_FALSE(CellNode(sheet, "B4").attribute("s")) << "row 4's style is not marked as the row's format";
  // Row 3's old spans of "2:2" would no longer cover the new D3, so the attribute is removed.
  EXPECT_FALSE(sheet.select_node("//row[@r='3']").node().attribute("spans"));
  // With no formula left, the calculation chain goes from the zip, from the workbook relationships
  // and from the content types alike.
  EXPECT_EQ(parts.count("xl/calcChain.xml"), 0u);
  EXPECT_EQ(parts["xl/_rels/workbook.xml.rels"].find("calcChain"), std::string::npos);
  EXPECT_EQ(parts["[Content_Types].xml"].find("calcChain"), std::string::npos);
}

// Infinity cannot be a numeric value, so the cell's own text is written inline instead.
TEST(FormulaTemplate, TextsThatXmlCannotHoldAreEscapedAndNonFiniteNumbersWrittenAsTheirText) {
  ReportCell inf = Number("B5", std::numeric_limits<double>::infinity());
  inf.text = "∞";
  const FillResult r = FillTemplate(test::MakeZip(FormulaTemplate()),
                                    TemplateFill{{Text("B3", std::string("a\x01") + "b\xff_x0041_ <&>"), inf}, {}, false});
  ASSERT_TRUE(r.ok) << r.message;
  pugi::xml_document sheet;
  ParseInto(UnZip(r.bytes)["xl/worksheets/data.xml"], &sheet);
  // \x01 becomes _x0001_, the stray \xff byte becomes U+FFFD, the existing _x0041_ is guarded by
  // _x005F_, and <&> read back unchanged shows that it was XML-escaped in the file.
  EXPECT_STREQ(CellNode(sheet, "B3").child("is").child("t").text().get(), "a_x0001_b\xEF\xBF\xBD_x005F_x0041_ <&>");
  EXPECT_STREQ(CellNode(sheet, "B5").attribute("t").value(), "inlineStr");
  EXPECT_STREQ(CellNode(sheet, "B5").child("is").child("t").text().get(), "∞");
}

}  // namespace
}  // namespace vs
