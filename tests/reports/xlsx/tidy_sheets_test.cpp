// A three-sheet workbook tidied: the first sheet stays, renamed, and nothing
// of the other two is left behind.
#include <gtest/gtest.h>

#include <set>

#include "reports/xlsx/template_filler.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

using test::ParseInto;
using test::UnZip;

// Relationship type URIs are this prefix followed by the type, for example "worksheet".
constexpr const char* kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Rel(const char* id, const char* type, const char* target) {
  return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRel + type + "\" Target=\"" + target + "\"/>";
}
std::string Rels(const std::string& inner) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
         inner + "</Relationships>";
}
std::string Override(const char* part, const char* type) {
  return std::string("<Override PartName=\"") + part + "\" ContentType=\"application/vnd.openxmlformats-officedocument." + type + "\"/>";
}
// Every sheet carries a sheetView, so the kept sheet's tabSelected can be checked; `extra` goes
// after sheetData.
std::string Sheet(const char* extra) {
  return std::string(R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
         R"(<sheetViews><sheetView workbookViewId="0"/></sheetViews><sheetData/>)" + extra + "</worksheet>";
}

// The first sheet by position is "Report idx0" with rId3 and sheet1.xml, while ids follow another
// order. Data owns a drawing with an image, and the hidden "My sheet" owns printer settings. The
// defined names mix sheet-local and global ones, mention the sheets quoted, bare, in another case
// and inside a string, and a calcChain is included, so every kind of leftover has a case.
test::ZipParts ThreeSheets() {
  return {
      {"[Content_Types].xml",
       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
       R"(<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/><Default Extension="bin" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.printerSettings"/>)" +
           Override("/xl/workbook.xml", "spreadsheetml.template.main+xml") + Override("/xl/worksheets/sheet1.xml", "spreadsheetml.worksheet+xml") +
           Override("/xl/worksheets/sheet2.xml", "spreadsheetml.worksheet+xml") + Override("/xl/worksheets/sheet3.xml", "spreadsheetml.worksheet+xml") +
           Override("/xl/drawings/drawing1.xml", "drawing+xml") + Override("/xl/styles.xml", "spreadsheetml.styles+xml") +
           Override("/xl/calcChain.xml", "spreadsheetml.calcChain+xml") + Override("/docProps/app.xml", "extended-properties+xml") + "</Types>"},
      {"_rels/.rels", Rels(Rel("rId1", "officeDocument", "xl/workbook.xml") + Rel("rId2", "extended-properties", "docProps/app.xml"))},
      {"docProps/app.xml",
       R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>X</Application>)"
       R"(<HeadingPairs><vt:vector size="2" baseType="variant"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:variant><vt:i4>3</vt:i4></vt:variant></vt:vector></HeadingPairs>)"
       R"(<TitlesOfParts><vt:vector size="3" baseType="lpstr"><vt:lpstr>Report idx0</vt:lpstr><vt:lpstr>Data</vt:lpstr><vt:lpstr>My sheet</vt:lpstr></vt:vector></TitlesOfParts></Properties>)"},
      {"xl/workbook.xml",
       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
       R"(<bookViews><workbookView firstSheet="1" activeTab="2"/></bookViews><sheets>)"
       R"(<sheet name="Report idx0" sheetId="4" r:id="rId3"/><sheet name="Data" sheetId="5" r:id="rId1"/><sheet name="My sheet" sheetId="6" state="hidden" r:id="rId2"/></sheets>)"
       R"(<definedNames>)"
       R"(<definedName name="_xlnm.Print_Area" localSheetId="0">'Report idx0'!$A$1:$G$64</definedName>)"
       R"(<definedName name="_xlnm.Print_Area" localSheetId="1">Data!$A$1:$B$2</definedName>)"
       R"(<definedName name="Third" localSheetId="2">'My sheet'!$A$1</definedName>)"
       R"(<definedName name="Total">'Report idx0'!$C$8+Data!$A$1</definedName>)"
       R"(<definedName name="Other">'My sheet'!$B$1</definedName>)"
       R"(<definedName name="Rate">'report IDX0'!$B$3</definedName>)"
       R"(<definedName name="Label">"Data!"&amp;'Report idx0'!$A$1</definedName>)"
       R"(</definedNames></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       Rels(Rel("rId1", "worksheet", "worksheets/sheet2.xml") + Rel("rId2", "worksheet", "worksheets/sheet3.xml") +
            Rel("rId3", "worksheet", "worksheets/sheet1.xml") + Rel("rId4", "styles", "styles.xml") + Rel("rId5", "calcChain", "calcChain.xml"))},
      {"xl/worksheets/sheet1.xml", Sheet("")},
      {"xl/worksheets/sheet2.xml", Sheet(R"(<drawing r:id="rId1"/>)")},
      {"xl/worksheets/_rels/sheet2.xml.rels", Rels(Rel("rId1", "drawing", "../drawings/drawing1.xml"))},
      {"xl/drawings/drawing1.xml",
       R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"/>)"},
      {"xl/drawings/_rels/drawing1.xml.rels", Rels(Rel("rId1", "image", "../media/image1.png"))},
      {"xl/media/image1.png", test::TinyPng()},
      {"xl/worksheets/sheet3.xml", Sheet(R"(<pageSetup r:id="rId1"/>)")},
      {"xl/worksheets/_rels/sheet3.xml.rels", Rels(Rel("rId1", "printerSettings", "../printerSettings/printerSettings1.bin"))},
      {"xl/printerSettings/printerSettings1.bin", "printer"},
      {"xl/styles.xml", R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)"},
      {"xl/calcChain.xml", R"(<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="A1" i="5"/></calcChain>)"},
  };
}

class TidiedWorkbook : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fill gets two empty members and a final flag of true; the tests below check the workbook
    // that this fill produces.
    const FillResult r = FillTemplate(test::MakeZip(ThreeSheets()), TemplateFill{{}, {}, true});
    // An ASSERT failing in SetUp skips the test body, so no test reads parts that were never
    // filled.
    ASSERT_TRUE(r.ok) << r.message;
    parts = UnZip(r.bytes);
    // operator[] inserts an empty string for a missing entry, which ParseInto then reports as not
    // well-formed.
    ParseInto(parts["xl/workbook.xml"], &workbook);
  }
  std::map<std::string, std::string> parts;
  pugi::xml_document workbook;
};

// Only the first sheet stays, renamed by the tidy rule and keeping its rId3. activeTab is reset to
// 0 and firstSheet removed, since the old indices 1 and 2 would point past the one sheet; its view
// is marked as selected.
TEST_F(TidiedWorkbook, KeepsOnlyTheFirstSheetRenamed) {
  const auto sheets = workbook.select_nodes("//sheets/sheet");
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_STREQ(sheets[0].node().attribute("name").value(), "Report");
  EXPECT_STREQ(sheets[0].node().attribute("r:id").value(), "rId3");
  const pugi::xml_node view = workbook.select_node("//workbookView").node();
  EXPECT_STREQ(view.attribute("activeTab").value(), "0");
  EXPECT_FALSE(view.attribute("firstSheet"));
  pugi::xml_document sheet;
  ParseInto(parts["xl/worksheets/sheet1.xml"], &sheet);
  EXPECT_STREQ(sheet.select_node("//sheetView").node().attribute("tabSelected").value(), "1");
}

// Data's print area (localSheetId 1) and Third (2) are gone, as are Total and Other, which mention
// the dropped sheets. Rate matches the first sheet despite its case, and Label's "Data!" is only a
// string, so both stay with the new name. The order is kept.
TEST_F(TidiedWorkbook, RewritesTheFirstSheetsNamesAndDropsThoseOfTheOthers) {
  std::vector<std::pair<std::string, std::string>> names;
  for (const pugi::xpath_node& d : workbook.select_nodes("//definedName")) {
    names.emplace_back(d.node().attribute("name").value(), d.node().text().get());
  }
  EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{{"_xlnm.Print_Area", "Report!$A$1:$G$64"},
                                                                      {"Rate", "Report!$B$3"},
                                                                      {"Label", "\"Data!\"&Report!$A$1"}}));
}

// The other two sheets go, along with their rels, the drawing, image and printer settings they
// alone used, and the calcChain. Their relationships and content-type overrides go too. app.xml no
// longer names Data but keeps its other properties.
TEST_F(TidiedWorkbook, LeavesNothingOfTheOtherSheets) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : parts) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "xl/workbook.xml",
                                          "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml", "xl/styles.xml"}));
  pugi::xml_document rels;
  ParseInto(parts["xl/_rels/workbook.xml.rels"], &rels);
  std::set<std::string> targets;
  for (const pugi::xpath_node& r : rels.select_nodes("//Relationship")) targets.insert(r.node().attribute("Target").value());
  EXPECT_EQ(targets, (std::set<std::string>{"worksheets/sheet1.xml", "styles.xml"}));
  pugi::xml_document types;
  ParseInto(parts["[Content_Types].xml"], &types);
  std::set<std::string> overrides;
  for (const pugi::xpath_node& o : types.select_nodes("//Override")) overrides.insert(o.node().attribute("PartName").value());
  EXPECT_EQ(overrides, (std::set<std::string>{"/xl/workbook.xml", "/xl/worksheets/sheet1.xml", "/xl/styles.xml", "/docProps/app.xml"}));
  EXPECT_EQ(parts["docProps/app.xml"].find("Data"), std::string::npos) << parts["docProps/app.xml"];
  EXPECT_NE(parts["docProps/app.xml"].find("<Application>X</Application>"), std::string::npos);
}

// For each shipped template, the one sheet takes the report's name, and rfind at position 0 checks
// that the first defined name starts with that name and "!$A$1:$".
TEST(TidyShippedTemplates, NameTheOneSheetAfterTheReport) {
  for (const char* name : {"Selection", "Calculation"}) {
    const FillResult r = FillTemplate(test::ReadDistFile(std::string("Template/") + name + ".xltx"), TemplateFill{{}, {}, true});
    ASSERT_TRUE(r.ok) << r.message;
    pugi::xml_document workbook;
    ParseInto(UnZip(r.bytes)["xl/workbook.xml"], &workbook);
    EXPECT_STREQ(workbook.select_node("//sheet").node().attribute("name").value(), name);
    EXPECT_EQ(std::string(workbook.select_node("//definedName").node().text().get()).rfind(std::string(name) + "!$A$1:$", 0), 0u);
  }
}

}  // namespace
}  // namespace vs
