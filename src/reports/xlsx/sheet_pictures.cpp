/*
 * Places PNG pictures on a worksheet through its drawing part. AddSheetPictures checks every
 * picture first, then finds or creates the drawing part linked to the sheet and makes sure png has
 * a content type. It reads the sheet's geometry so each picture's point offset can be turned into
 * a cell plus an offset. Each picture is stored as a new media part with its own image
 * relationship from the drawing, and Writer appends a one-cell anchor for it with a fresh shape
 * id.
 */
#include "reports/xlsx/sheet_pictures.h"

#include <algorithm>
#include <cmath>

#include "reports/xlsx/content_types.h"
#include "reports/xlsx/sheet_geometry.h"
#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
constexpr const char* kDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char* kDrawingMlNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kDrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The worksheet elements that follow <drawing>; it goes before the first of them.
bool FollowsDrawing(std::string_view local) {
  for (const char* name : {"legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
                           "webPublishItems", "tableParts", "extLst"}) {
    if (local == name) return true;
  }
  return false;
}

// Rounds to the nearest whole EMU.
long Emu(double points) { return std::lround(points * kEmuPerPoint); }

// Returns an empty string when the picture is usable, or a message naming it by its 1-based
// position. Sizes must be finite, positive and under 1e6 points; positions may be negative but
// must be finite.
std::string Check(const SheetPicture& p, std::size_t index) {
  const std::string which = "Picture " + std::to_string(index + 1);
  // Only the leading bytes are compared with the signature; the rest of the file is not inspected.
  if (p.png.substr(0, kPngSignature.size()) != kPngSignature) return which + " is not a PNG image";
  const bool sized = std::isfinite(p.width) && std::isfinite(p.height) && p.width > 0 && p.height > 0 &&
                     p.width < 1e6 && p.height < 1e6;
  if (!sized) return which + " has no size";
  if (!std::isfinite(p.left) || !std::isfinite(p.top)) return which + " has no position";
  return {};
}

// The sheet's drawing part, creating and linking a new one when it has none.
std::string DrawingPart(Package& package, const std::string& sheetPart, pugi::xml_node worksheet, std::string* message) {
  // An existing drawing element is followed through its relationship id to an internal part that
  // exists in the package. Any other outcome sets message and returns an empty name.
  if (pugi::xml_node drawing = FirstChild(worksheet, "drawing")) {
    std::vector<Relationship> rels;
    if (!package.Relationships(sheetPart, &rels, message)) return {};
    const std::string id = RelationshipIdAttribute(drawing).value();
    for (const Relationship& r : rels) {
      if (r.id == id && !r.external) {
        const std::string part = ResolveTarget(sheetPart, r.target);
        if (package.Has(part)) return part;
      }
    }
    *message = sheetPart + " refers to a drawing that does not exist";
    return {};
  }
  // A new part gets an unused name, an empty wsDr root declaring the xdr and a prefixes, an
  // override content type, and a drawing relationship from the sheet.
  const std::string part = package.UnusedName("xl/drawings/drawing", ".xml");
  package.CreateXml(part, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<xdr:wsDr xmlns:xdr=\"") +
                              kDrawingNs + "\" xmlns:a=\"" + kDrawingMlNs + "\"/>");
  if (!AddOverrideContentType(package, part, kDrawingType, message)) return {};
  const std::string id =
      package.AddRelationship(sheetPart, std::string(kRelTypeBase) + "drawing", RelativeTarget(sheetPart, part));
  pugi::xml_node before = worksheet.first_child();
  // The new drawing element goes before the first element FollowsDrawing names, skipping text and
  // comments, or at the end when there is none.
  while (before && (before.type() != pugi::node_element || !FollowsDrawing(LocalName(before)))) {
    before = before.next_sibling();
  }
  const std::string name = SamePrefix(worksheet, "drawing");
  pugi::xml_node drawing =
      before ? worksheet.insert_child_before(name.c_str(), before) : worksheet.append_child(name.c_str());
  const std::string r = PrefixFor(worksheet, kRelationshipsNs, "r");
  drawing.append_attribute((r + ":id").c_str()) = id.c_str();
  return part;
}

// The largest shape id of the drawing, so new ones stay unique.
unsigned LargestShapeId(const pugi::xml_node& node) {
  unsigned largest = 0;
  // The XPath matches cNvPr under any prefix anywhere in the drawing, and a missing id counts as
  // 0.
  for (const pugi::xpath_node& x : node.select_nodes("//*[local-name()='cNvPr']")) {
    largest = std::max(largest, x.node().attribute("id").as_uint());
  }
  return largest;
}

class Writer {
 public:
  // The prefixes are taken from PrefixFor on the drawing root once and reused for every element
  // Anchor writes.
  explicit Writer(pugi::xml_node root)
      : root_(root),
        xdr_(PrefixFor(root, kDrawingNs, "xdr") + ":"),
        a_(PrefixFor(root, kDrawingMlNs, "a") + ":"),
        r_(PrefixFor(root, kRelationshipsNs, "r") + ":") {}

  void Anchor(const SheetGeometry::Spot& from, const SheetPicture& p, unsigned shapeId, const std::string& imageId) {
    // The children are written in the order from, ext, pic, clientData. col and row are
    // zero-based, hence the minus one, and the offsets within the cell are converted to EMU.
    pugi::xml_node anchor = Add(root_, xdr_, "oneCellAnchor");
    pugi::xml_node f = Add(anchor, xdr_, "from");
    Add(f, xdr_, "col").text().set(from.cell.column - 1);
    Add(f, xdr_, "colOff").text().set(static_cast<long long>(Emu(from.dx)));
    Add(f, xdr_, "row").text().set(from.cell.row - 1);
    Add(f, xdr_, "rowOff").text().set(static_cast<long long>(Emu(from.dy)));
    Extent(Add(anchor, xdr_, "ext"), p);
    pugi::xml_node pic = Add(anchor, xdr_, "pic");
    pugi::xml_node nv = Add(pic, xdr_, "nvPicPr");
    pugi::xml_node c = Add(nv, xdr_, "cNvPr");
    c.append_attribute("id") = shapeId;
    c.append_attribute("name") = ("Picture " + std::to_string(shapeId)).c_str();
    // noChangeAspect keeps the picture's proportions locked when it is resized in the spreadsheet
    // program.
    Add(Add(nv, xdr_, "cNvPicPr"), a_, "picLocks").append_attribute("noChangeAspect") = 1;
    pugi::xml_node fill = Add(pic, xdr_, "blipFill");
    Add(fill, a_, "blip").append_attribute((r_ + "embed").c_str()) = imageId.c_str();
    Add(Add(fill, a_, "stretch"), a_, "fillRect");
    pugi::xml_node sp = Add(pic, xdr_, "spPr");
    // The picture's own transform repeats the anchor's extent with a zero offset.
    pugi::xml_node xfrm = Add(sp, a_, "xfrm");
    pugi::xml_node off = Add(xfrm, a_, "off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    Extent(Add(xfrm, a_, "ext"), p);
    pugi::xml_node geom = Add(sp, a_, "prstGeom");
    geom.append_attribute("prst") = "rect";
    Add(geom, a_, "avLst");
    Add(anchor, xdr_, "clientData");
  }

 private:
  static pugi::xml_node Add(pugi::xml_node parent, const std::string& prefix, const char* local) {
    return parent.append_child((prefix + local).c_str());
  }
  static void Extent(pugi::xml_node ext, const SheetPicture& p) {
    ext.append_attribute("cx") = static_cast<long long>(Emu(p.width));
    ext.append_attribute("cy") = static_cast<long long>(Emu(p.height));
  }

  pugi::xml_node root_;
  std::string xdr_, a_, r_;
};
}  // namespace

bool AddSheetPictures(Package& package, const std::string& sheetPart, pugi::xml_node worksheet,
                      const std::vector<SheetPicture>& pictures, std::string* message) {
  // With nothing to add, the package is left untouched and no drawing is created.
  if (pictures.empty()) return true;
  // All pictures are checked before any part is created or linked, so one bad picture changes
  // nothing.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (std::string why = Check(pictures[i], i); !why.empty()) {
      *message = why;
      return false;
    }
  }
  const std::string drawingPart = DrawingPart(package, sheetPart, worksheet, message);
  if (drawingPart.empty()) return false;
  pugi::xml_document* drawing = package.Xml(drawingPart, message);
  if (!drawing) return false;
  if (!EnsureDefaultContentType(package, "png", "image/png", message)) return false;
  const SheetGeometry geometry = SheetGeometry::Read(worksheet);
  Writer writer(drawing->document_element());
  unsigned shapeId = LargestShapeId(drawing->document_element());
  for (const SheetPicture& p : pictures) {
    const std::string media = package.UnusedName("xl/media/image", ".png");
    package.SetBytes(media, p.png);
    const std::string imageId =
        package.AddRelationship(drawingPart, std::string(kRelTypeBase) + "image", RelativeTarget(drawingPart, media));
    // Locate turns left and top from the anchor cell into the cell the corner lands in, plus the
    // points left over within it. ++shapeId numbers each picture one past the largest id so far.
    writer.Anchor(geometry.Locate(p.anchor, p.left, p.top), p, ++shapeId, imageId);
  }
  package.MarkChanged(drawingPart);
  return true;
}

}  // namespace vs
