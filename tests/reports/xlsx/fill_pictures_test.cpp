// Pictures placed on a sheet: the cell and offset of their corner, their
// size, and the parts that hold them agreeing with one another.
#include <gtest/gtest.h>

#include "reports/xlsx/package.h"
#include "reports/xlsx/template_filler.h"
#include "reports/xlsx/zip_fixture.h"

namespace vs {
namespace {

using test::ParseInto;
using test::UnZip;

// Offsets and sizes are in points, and the last argument holds the picture's bytes.
SheetPicture Picture(const char* anchor, double left, double top, double width, double height, std::string png) {
  return SheetPicture{*ParseCellName(anchor), left, top, width, height, std::move(png)};
}

// Maps each relationship Id to its raw Target, left unresolved against the source part's folder.
std::map<std::string, std::string> Relationships(const std::string& relsText) {
  pugi::xml_document doc;
  ParseInto(relsText, &doc);
  std::map<std::string, std::string> byId;
  for (pugi::xml_node r : doc.document_element().children("Relationship")) byId[r.attribute("Id").value()] = r.attribute("Target").value();
  return byId;
}

TEST(SelectionPictures, AnchorAtTheCellHoldingTheCornerWithTheRestAsOffsets) {
  // Selection's columns: C 72 pt, D 14.25 pt, B 182.25 pt; rows 12.75 pt.
  const std::string unit = test::TinyPng(), chart = test::TinyPng() + "chart";
  // The two pictures get different bytes, so each anchor can be checked against its own image
  // part.
  const FillResult r = FillTemplate(test::ReadDistFile("Template/Selection.xltx"),
                                    TemplateFill{{},
                                                 {Picture("E27", -15, -7, 247, 144, unit),   // past D into C, up into row 26
                                                  Picture("B40", 200, 30, 525, 300, chart)},  // past B into C, down to row 42
                                                 false});
  ASSERT_TRUE(r.ok) << r.message;
  auto parts = UnZip(r.bytes);

  // The sheet links its one drawing.
  pugi::xml_document sheet;
  ParseInto(parts["xl/worksheets/sheet1.xml"], &sheet);
  const pugi::xml_node drawing = sheet.document_element().child("drawing");
  ASSERT_TRUE(drawing);
  // For this template the new drawing element lands right after pageSetup, in the place the
  // worksheet schema's element order requires.
  EXPECT_STREQ(drawing.previous_sibling().name(), "pageSetup");
  const auto sheetRels = Relationships(parts["xl/worksheets/_rels/sheet1.xml.rels"]);
  ASSERT_EQ(sheetRels.count(drawing.attribute("r:id").value()), 1u);
  // ResolveTarget joins the target to the source part's folder, so "../drawings/drawing1.xml" from
  // xl/worksheets gives xl/drawings/drawing1.xml.
  const std::string drawingPart = ResolveTarget("xl/worksheets/sheet1.xml", sheetRels.at(drawing.attribute("r:id").value()));
  EXPECT_EQ(drawingPart, "xl/drawings/drawing1.xml");

  pugi::xml_document drawingDoc;
  ParseInto(parts[drawingPart], &drawingDoc);
  const auto drawingRels = Relationships(parts["xl/drawings/_rels/drawing1.xml.rels"]);
  struct Expected {
    int col;
    long colOff;
    int row;
    long rowOff;
    long cx, cy;
    const std::string* png;
  };
  // Offsets and sizes are in EMU at 12700 per point: 247 pt wide gives 3136900. The second picture
  // goes 200 pt from B, past B's 182.25 into column 2 by 17.75 pt (225425), and 30 pt down from
  // row 40, past two 12.75 pt rows into zero-based row 41 by 4.5 pt (57150).
  const Expected expected[] = {{3, 257175, 25, 73025, 3136900, 1828800, &unit},  // 20.25 pt, 5.75 pt
                               {2, 225425, 41, 57150, 6667500, 3810000, &chart}};  // 17.75 pt, 4.5 pt
  // Anchors must appear in the order the pictures were given, one oneCellAnchor for each.
  const auto anchors = drawingDoc.select_nodes("/xdr:wsDr/xdr:oneCellAnchor");
  ASSERT_EQ(anchors.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const pugi::xml_node a = anchors[i].node();
    const Expected& e = expected[i];
    EXPECT_EQ(a.child("xdr:from").child("xdr:col").text().as_int(), e.col);
    EXPECT_EQ(a.child("xdr:from").child("xdr:colOff").text().as_llong(), e.colOff);
    EXPECT_EQ(a.child("xdr:from").child("xdr:row").text().as_int(), e.row);
    EXPECT_EQ(a.child("xdr:from").child("xdr:rowOff").text().as_llong(), e.rowOff);
    EXPECT_EQ(a.child("xdr:ext").attribute("cx").as_llong(), e.cx);
    EXPECT_EQ(a.child("xdr:ext").attribute("cy").as_llong(), e.cy);
    const std::string embed = a.child("xdr:pic").child("xdr:blipFill").child("a:blip").attribute("r:embed").value();
    ASSERT_EQ(drawingRels.count(embed), 1u);
    // The embed id resolves through the drawing's relationships to a media part whose bytes must
    // equal that picture's input.
    EXPECT_EQ(parts[ResolveTarget(drawingPart, drawingRels.at(embed))], *e.png);
  }

  pugi::xml_document types;
  ParseInto(parts["[Content_Types].xml"], &types);
  // The png Default and the drawing Override are added so the new parts have content types.
  EXPECT_STREQ(types.select_node("//Default[@Extension='png']").node().attribute("ContentType").value(), "image/png");
  EXPECT_STREQ(types.select_node("//Override[@PartName='/xl/drawings/drawing1.xml']").node().attribute("ContentType").value(),
               "application/vnd.openxmlformats-officedocument.drawing+xml");
}

// A sheet that has a drawing and an image already, and elements that must
// stay after <drawing>.
test::ZipParts SheetWithDrawing(bool withDrawing) {
  // Without the drawing reference, drawing1.xml stays in the zip but belongs to no sheet, and the
  // sheet gets no relationships part.
  const std::string drawingRef = withDrawing ? R"(<drawing r:id="rId1"/>)" : "";
  test::ZipParts parts = {
      {"[Content_Types].xml",
       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="PNG" ContentType="image/png"/>)"
       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
       R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
       R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
       R"(<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/></Types>)"},
      {"_rels/.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml",
       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
      {"xl/worksheets/sheet1.xml",
       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
       R"(<sheetData/><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)" +
           drawingRef + R"(<legacyDrawing r:id="rId2"/><tableParts count="0"/></worksheet>)"},
      {"xl/media/image1.png", test::TinyPng()},
      {"xl/drawings/drawing1.xml",
       R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>0</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx="1" cy="1"/>)"
       R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="7" name="Old"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" r:embed="rId1"/></xdr:blipFill><xdr:spPr/></xdr:pic><xdr:clientData/></xdr:oneCellAnchor></xdr:wsDr>)"},
      {"xl/drawings/_rels/drawing1.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="../media/image1.png"/></Relationships>)"},
  };
  // The sheet relationships part exists only when the sheet refers to a drawing; its rId1 targets
  // drawing1.xml.
  if (withDrawing) {
    parts.emplace_back("xl/worksheets/_rels/sheet1.xml.rels",
                       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="../drawings/drawing1.xml"/></Relationships>)");
  }
  return parts;
}

TEST(SheetPictures, JoinTheSheetsOwnDrawingWithNamesAndIdsOfTheirOwn) {
  const FillResult r =
      FillTemplate(test::MakeZip(SheetWithDrawing(true)), TemplateFill{{}, {Picture("B2", 0, 0, 10, 20, test::TinyPng() + "x")}, false});
  ASSERT_TRUE(r.ok) << r.message;
  auto parts = UnZip(r.bytes);
  EXPECT_EQ(parts.count("xl/drawings/drawing2.xml"), 0u);
  EXPECT_EQ(parts["xl/media/image2.png"], test::TinyPng() + "x");
  EXPECT_EQ(parts["xl/media/image1.png"], test::TinyPng());
  pugi::xml_document drawing;
  ParseInto(parts["xl/drawings/drawing1.xml"], &drawing);
  const auto ids = drawing.select_nodes("//xdr:cNvPr");
  ASSERT_EQ(ids.size(), 2u);
  // The new cNvPr id is 8, one past the existing 7, so ids within the drawing stay distinct.
  EXPECT_EQ(ids[1].node().attribute("id").as_int(), 8);
  const auto rels = Relationships(parts["xl/drawings/_rels/drawing1.xml.rels"]);
  EXPECT_EQ(rels.at(drawing.select_node("//xdr:oneCellAnchor[2]//a:blip").node().attribute("r:embed").value()), "../media/image2.png");
  pugi::xml_document types;
  ParseInto(parts["[Content_Types].xml"], &types);
  // The existing "PNG" Default already covers png, so no second one is added.
  EXPECT_EQ(types.select_nodes("//Default[@Extension='PNG' or @Extension='png']").size(), 1u) << "extensions compare without case";
}

// The new drawing element goes after pageMargins and before legacyDrawing and tableParts, keeping
// the schema's order.
TEST(SheetPictures, ANewDrawingGoesBeforeTheElementsThatFollowItAndClashesWithNoPart) {
  // drawing1.xml exists but is not this sheet's: the new one is drawing2.xml.
  const FillResult r =
      FillTemplate(test::MakeZip(SheetWithDrawing(false)), TemplateFill{{}, {Picture("A1", 0, 0, 10, 20, test::TinyPng())}, false});
  ASSERT_TRUE(r.ok) << r.message;
  auto parts = UnZip(r.bytes);
  pugi::xml_document sheet;
  ParseInto(parts["xl/worksheets/sheet1.xml"], &sheet);
  std::vector<std::string> order;
  for (pugi::xml_node n : sheet.document_element().children()) order.push_back(n.name());
  EXPECT_EQ(order, (std::vector<std::string>{"sheetData", "pageMargins", "drawing", "legacyDrawing", "tableParts"}));
  EXPECT_EQ(Relationships(parts["xl/worksheets/_rels/sheet1.xml.rels"]).at(sheet.child("worksheet").child("drawing").attribute("r:id").value()),
            "../drawings/drawing2.xml");
  // drawing1.xml and image1.png are taken, so the new parts are numbered 2 rather than overwriting
  // them.
  EXPECT_EQ(parts.count("xl/drawings/drawing2.xml"), 1u);
  EXPECT_EQ(parts.count("xl/media/image2.png"), 1u);
}

// Pictures are counted from 1 in the messages. A zero width or a negative height means no size,
// and any refusal returns no bytes.
TEST(SheetPictures, RefuseAPictureThatIsNotAPngOrHasNoSize) {
  struct Case {
    SheetPicture picture;
    const char* message;
  };
  for (const Case& c : {Case{Picture("A1", 0, 0, 10, 10, "GIF89a"), "Picture 1 is not a PNG image"},
                        Case{Picture("A1", 0, 0, 0, 10, test::TinyPng()), "Picture 1 has no size"},
                        Case{Picture("A1", 0, 0, 10, -1, test::TinyPng()), "Picture 1 has no size"}}) {
    const FillResult r = FillTemplate(test::ReadDistFile("Template/Selection.xltx"), TemplateFill{{}, {c.picture}, false});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(r.bytes.empty());
  }
}

}  // namespace
}  // namespace vs
