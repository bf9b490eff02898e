/*
 * Reads what the PDF writer needs from a template workbook's first sheet. Layout opens the zip
 * package, finds the first sheet and its workbook, and loads the cell styles and shared strings.
 * It then collects the merges, every listed cell with its look, the constant texts, the print area
 * or used range, column widths, row heights and page setup into a SheetLayout. It returns an empty
 * string on success and the reason otherwise, and ReadSheetLayout turns that into an optional plus
 * an optional message.
 */
#include "reports/xlsx/sheet_layout.h"

#include <algorithm>
#include <cstdlib>

#include "reports/xlsx/cell_styles.h"
#include "reports/xlsx/package.h"
#include "reports/xlsx/sheet_geometry.h"
#include "reports/xlsx/sheet_names.h"
#include "reports/xlsx/workbook_parts.h"
#include "reports/xlsx/xml_part.h"
#include "reports/xlsx/zip_entries.h"

namespace vs {

namespace {
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;

// The texts of a cell's <t> runs, leaving out phonetic guides.
std::string RunText(const pugi::xml_node& holder) {
  std::string text;
  // Only direct t children and the first t of each r run are taken, so rPh and any other children
  // add nothing.
  for (pugi::xml_node n = holder.first_child(); n; n = n.next_sibling()) {
    if (LocalName(n) == "t") text += n.text().get();
    if (LocalName(n) == "r") text += FirstChild(n, "t").text().get();
  }
  return text;
}

std::vector<std::string> SharedStrings(Package& package, const std::string& workbookPart, std::string* message, bool* ok) {
  // Indexes in type s cells are positions in this list, so entries keep the part's si order. A
  // part that fails to load sets *ok to false and returns what was gathered so far.
  std::vector<std::string> strings;
  std::vector<Relationship> rels;
  *ok = package.Relationships(workbookPart, &rels, message);
  for (const Relationship& r : rels) {
    if (RelationshipKind(r.type) != "sharedStrings" || r.external) continue;
    const std::string part = ResolveTarget(workbookPart, r.target);
    if (!package.Has(part)) continue;
    pugi::xml_document* doc = package.Xml(part, message);
    if (!doc) {
      *ok = false;
      return strings;
    }
    for (pugi::xml_node si = FirstChild(doc->document_element(), "si"); si; si = NextElement(si, "si")) {
      strings.push_back(RunText(si));
    }
  }
  return strings;
}

// The print area of the first sheet: its local _xlnm.Print_Area, the
// bounding box when it has several ranges.
std::optional<CellRange> PrintArea(const pugi::xml_node& workbook) {
  const pugi::xml_node first = FirstChild(FirstChild(workbook, "sheets"), "sheet");
  const std::string sheetName = first.attribute("name").value();
  for (pugi::xml_node d = FirstChild(FirstChild(workbook, "definedNames"), "definedName"); d;
       d = NextElement(d, "definedName")) {
    if (std::string_view(d.attribute("name").value()) != "_xlnm.Print_Area") continue;
    const pugi::xml_attribute local = d.attribute("localSheetId");
    const std::string formula = d.text().get();
    const std::vector<SheetMention> mentions = SheetMentions(formula);
    // A localSheetId of 0 names the first sheet in sheets. Without one, the name belongs to the
    // first sheet when its first sheet mention matches that sheet's name, ignoring ASCII case.
    const bool ours = local ? local.as_int(-1) == 0
                            : !mentions.empty() && SameSheetName(mentions.front().name, sheetName);
    if (!ours) continue;
    std::optional<CellRange> area;
    // The text after each mention's ! up to the next comma is parsed as a range, and the ranges
    // are merged. For example, Sheet1!A1:C10,Sheet1!E1:F4 gives A1:F10. The first matching name
    // with any parsable range wins.
    for (const SheetMention& m : mentions) {
      std::string_view rest = std::string_view(formula).substr(m.end + 1);
      rest = rest.substr(0, rest.find(','));
      if (const auto range = ParseCellRange(rest)) area = area ? Union(*area, *range) : *range;
    }
    if (area) return area;
  }
  return std::nullopt;
}

PageSetup ReadPage(const pugi::xml_node& worksheet) {
  PageSetup page;
  const pugi::xml_node margins = FirstChild(worksheet, "pageMargins");
  const auto inches = [&](const char* name, double fallback) {
    // Margins are in inches. A missing attribute returns fallback / 72, which converts back to
    // exactly fallback. Values below 0, or 100 and up, keep the default; left="0.7" gives 50.4
    // points.
    const double v = margins.attribute(name).as_double(fallback / 72);
    return v >= 0 && v < 100 ? v * 72 : fallback;
  };
  page.marginLeft = inches("left", page.marginLeft);
  page.marginRight = inches("right", page.marginRight);
  page.marginTop = inches("top", page.marginTop);
  page.marginBottom = inches("bottom", page.marginBottom);
  const pugi::xml_node setup = FirstChild(worksheet, "pageSetup");
  // 9 is the default when paperSize is absent. It and every other unlisted code keep PageSetup's
  // A4 size.
  switch (setup.attribute("paperSize").as_int(9)) {
    case 1: page.paperWidth = 612, page.paperHeight = 792; break;     // Letter
    case 5: page.paperWidth = 612, page.paperHeight = 1008; break;    // Legal
    case 8: page.paperWidth = 841.89, page.paperHeight = 1190.55; break;  // A3
    case 11: page.paperWidth = 419.53, page.paperHeight = 595.28; break;  // A5
    default: break;                                                       // A4
  }
  page.landscape = std::string_view(setup.attribute("orientation").value()) == "landscape";
  const std::string_view fit = FirstChild(FirstChild(worksheet, "sheetPr"), "pageSetUpPr").attribute("fitToPage").value();
  // Fit counts are read only when fitToPage is set. A missing count means 1, and a negative one
  // becomes 0.
  if (fit == "1" || fit == "true") {
    page.fitToWidth = std::max(0, setup.attribute("fitToWidth").as_int(1));
    page.fitToHeight = std::max(0, setup.attribute("fitToHeight").as_int(1));
  }
  const std::string_view grid = FirstChild(worksheet, "printOptions").attribute("gridLines").value();
  page.gridLines = grid == "1" || grid == "true";
  return page;
}

std::string Layout(std::string_view bytes, SheetLayout* layout) {
  std::string message;
  std::vector<ZipEntry> entries;
  if (!ReadZipEntries(bytes, &entries, &message)) return message;
  Package package(std::move(entries));
  FirstSheet first;
  if (!FindFirstSheet(package, &first, &message)) return message;
  pugi::xml_document* sheet = package.Xml(first.sheetPart, &message);
  if (!sheet) return message;
  const pugi::xml_node worksheet = sheet->document_element();
  if (LocalName(worksheet) != "worksheet") return "The template's first sheet is not a worksheet";
  pugi::xml_node workbook = package.Xml(first.workbookPart, &message)->document_element();

  std::vector<Relationship> rels;
  if (!package.Relationships(first.workbookPart, &rels, &message)) return message;
  pugi::xml_node styleSheet;
  // Every styles relationship is loaded and the last one found is used. A workbook with none
  // leaves styleSheet as an empty node for CellStyles::Read.
  for (const Relationship& r : rels) {
    const std::string part = ResolveTarget(first.workbookPart, r.target);
    if (RelationshipKind(r.type) != "styles" || r.external || !package.Has(part)) continue;
    pugi::xml_document* styles = package.Xml(part, &message);
    if (!styles) return message;
    styleSheet = styles->document_element();
  }
  const CellStyles styles = CellStyles::Read(styleSheet);
  bool ok = true;
  const std::vector<std::string> shared = SharedStrings(package, first.workbookPart, &message, &ok);
  if (!ok) return message;

  // Merges are read before the cells, so each cell can be matched with the range it starts.
  for (pugi::xml_node m = FirstChild(FirstChild(worksheet, "mergeCells"), "mergeCell"); m;
       m = NextElement(m, "mergeCell")) {
    if (const auto range = ParseCellRange(m.attribute("ref").value())) layout->merges.push_back(*range);
  }
  std::optional<CellRange> used;
  const pugi::xml_node data = FirstChild(worksheet, "sheetData");
  int rowIndex = 0;
  for (pugi::xml_node row = FirstChild(data, "row"); row; row = NextElement(row, "row")) {
    // As in NameRowsAndCells, a row or cell without r is numbered one past the previous one, but a
    // cell's own r supplies its row when it parses.
    rowIndex = row.attribute("r") ? row.attribute("r").as_int() : rowIndex + 1;
    int column = 0;
    for (pugi::xml_node c = FirstChild(row, "c"); c; c = NextElement(c, "c")) {
      const auto named = ParseCellName(c.attribute("r").value());
      column = named ? named->column : column + 1;
      const CellRef at{named ? named->row : rowIndex, column};
      // Cells outside the sheet's limits are dropped before they can be listed or stretch the used
      // range.
      if (at.row < 1 || at.row > kMaxRow || at.column < 1 || at.column > kMaxColumn) continue;
      SheetCell cell{at, styles.Look(c.attribute("s").as_int(0)), std::nullopt};
      for (const CellRange& m : layout->merges) {
        // Only a range whose top-left is this cell is recorded; cells covered by a merge get none.
        if (m.first == at) cell.merged = m;
      }
      layout->cells.push_back(cell);
      used = used ? Union(*used, CellRange{at, at}) : CellRange{at, at};
      const std::string_view type = c.attribute("t").value();
      if (type == "inlineStr") {
        layout->texts.emplace_back(at, RunText(FirstChild(c, "is")));
      } else if (type == "s") {
        // A missing v defaults to shared.size(), which fails the bounds check, as does any index
        // past the list, so the cell adds no text.
        const std::size_t i = FirstChild(c, "v").text().as_uint(shared.size());
        if (i < shared.size()) layout->texts.emplace_back(at, shared[i]);
      } else if (type == "str") {
        // str holds a formula's cached string result. Cells of any other type, numbers and
        // booleans included, give no text entry.
        layout->texts.emplace_back(at, FirstChild(c, "v").text().get());
      }
    }
  }
  // Merged ranges widen the used range even where their cells are not listed.
  for (const CellRange& m : layout->merges) used = used ? Union(*used, m) : m;

  const std::optional<CellRange> area = PrintArea(workbook);
  const CellRange range = area ? *area : used ? *used : CellRange{};
  layout->hasPrintArea = area.has_value();
  layout->firstColumn = range.first.column;
  layout->firstRow = range.first.row;
  layout->lastColumn = range.last.column;
  layout->lastRow = range.last.row;

  int columns = layout->lastColumn;
  // Without a print area, widths also run to the furthest col max, capped at the last column, so
  // columnWidths can be longer than lastColumn.
  if (!area) {
    for (pugi::xml_node cols = FirstChild(worksheet, "cols"); cols; cols = NextElement(cols, "cols")) {
      for (pugi::xml_node col = FirstChild(cols, "col"); col; col = NextElement(col, "col")) {
        columns = std::max(columns, std::min(kMaxColumn, col.attribute("max").as_int(0)));
      }
    }
  }
  const SheetGeometry geometry = SheetGeometry::Read(worksheet);
  for (int c = 1; c <= columns; ++c) layout->columnWidths.push_back(geometry.ColumnWidth(c));
  // Heights cover rows 1 to lastRow whatever firstRow is, so index r-1 is always row r.
  for (int r = 1; r <= layout->lastRow; ++r) layout->rowHeights.push_back(geometry.RowHeight(r));
  layout->defaultLook = styles.Look(0);
  layout->page = ReadPage(worksheet);
  return {};
}
}  // namespace

const SheetCell* SheetLayout::Cell(CellRef at) const {
  // Linear search; the first listed cell at that reference wins.
  for (const SheetCell& c : cells) {
    if (c.at == at) return &c;
  }
  return nullptr;
}

const CellLook& SheetLayout::Look(CellRef at) const {
  const SheetCell* c = Cell(at);
  return c ? c->look : defaultLook;
}

std::optional<SheetLayout> ReadSheetLayout(std::string_view templateBytes, std::string* message) {
  SheetLayout layout;
  const std::string why = Layout(templateBytes, &layout);
  // An empty reason means success. message is written only on failure, and only when one was
  // passed.
  if (!why.empty()) {
    if (message) *message = why;
    return std::nullopt;
  }
  return layout;
}

}  // namespace vs
