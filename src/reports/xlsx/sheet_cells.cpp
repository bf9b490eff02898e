/*
 * Writes report values into a worksheet's sheetData in place. WriteSheetCells finds or creates
 * sheetData and gives every row and cell an explicit r, so later lookups can rely on it. For each
 * value it then finds or inserts its row and cell in order, clears the cell, and writes either a
 * number or an inline string. The cells written are gathered into one bounding range, which widens
 * an existing dimension element at the end, and the caller is told whether any cleared cell held a
 * formula.
 */
#include "reports/xlsx/sheet_cells.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "reports/xlsx/cell_range.h"
#include "reports/xlsx/cell_text.h"
#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
// True only for the XML boolean spellings "1" and "true"; any other value, including an absent
// attribute, reads as false.
bool IsTrue(const pugi::xml_attribute& a) {
  const std::string_view v = a.value();
  return v == "1" || v == "true";
}

// The elements a worksheet may hold before <sheetData>.
bool ComesBeforeSheetData(std::string_view local) {
  return local == "sheetPr" || local == "dimension" || local == "sheetViews" || local == "sheetFormatPr" ||
         local == "cols";
}

// Returns the existing sheetData. Otherwise a new one is inserted before the first element that is
// not allowed ahead of it, skipping text and comments, so the worksheet keeps its child order;
// with no such element it is appended.
pugi::xml_node SheetData(pugi::xml_node worksheet) {
  if (pugi::xml_node data = FirstChild(worksheet, "sheetData")) return data;
  pugi::xml_node before = worksheet.first_child();
  while (before && (before.type() != pugi::node_element || ComesBeforeSheetData(LocalName(before)))) {
    before = before.next_sibling();
  }
  const std::string name = SamePrefix(worksheet, "sheetData");
  return before ? worksheet.insert_child_before(name.c_str(), before) : worksheet.append_child(name.c_str());
}

// Rows and cells may leave out r (each then follows the one before); name
// them all, so the rows and cells can be found and ordered by it.
void NameRowsAndCells(pugi::xml_node data) {
  // A row without r continues from the previous row's number, so rows r=3, none, none get 3, 4 and
  // 5. Cells likewise take the previous column plus one. RowAt and CellAt search by r and rely on
  // this having run first.
  int row = 0;
  for (pugi::xml_node r = FirstChild(data, "row"); r; r = NextElement(r, "row")) {
    row = r.attribute("r") ? r.attribute("r").as_int() : row + 1;
    if (!r.attribute("r")) r.append_attribute("r") = row;
    int column = 0;
    for (pugi::xml_node c = FirstChild(r, "c"); c; c = NextElement(c, "c")) {
      const auto at = ParseCellName(c.attribute("r").value());
      column = at ? at->column : column + 1;
      if (!at) {
        // The unreadable r is dropped and a new one prepended, so r stays the cell's first
        // attribute.
        if (c.attribute("r")) c.remove_attribute("r");
        c.prepend_attribute("r") = CellName(CellRef{row, column}).c_str();
      }
    }
  }
}

// Finds the row numbered index, or inserts a new one before the first row with a larger number,
// which assumes the rows are in ascending order. A row past all the others is appended.
pugi::xml_node RowAt(pugi::xml_node data, int index) {
  pugi::xml_node after;
  for (pugi::xml_node r = FirstChild(data, "row"); r; r = NextElement(r, "row")) {
    const int at = r.attribute("r").as_int();
    if (at == index) return r;
    if (at > index) {
      after = r;
      break;
    }
  }
  const std::string name = SamePrefix(data, "row");
  pugi::xml_node row = after ? data.insert_child_before(name.c_str(), after) : data.append_child(name.c_str());
  row.append_attribute("r") = index;
  return row;
}

pugi::xml_node CellAt(pugi::xml_node row, CellRef at) {
  pugi::xml_node after;
  for (pugi::xml_node c = FirstChild(row, "c"); c; c = NextElement(c, "c")) {
    const auto ref = ParseCellName(c.attribute("r").value());
    // A cell is matched by column alone, since every cell in the row already shares its row.
    if (ref && ref->column == at.column) return c;
    if (ref && ref->column > at.column) {
      after = c;
      break;
    }
  }
  const std::string name = SamePrefix(row, "c");
  pugi::xml_node cell = after ? row.insert_child_before(name.c_str(), after) : row.append_child(name.c_str());
  cell.append_attribute("r") = CellName(at).c_str();
  // A row marked customFormat passes its style s on to a newly inserted cell, so it looks like the
  // rest of its row.
  if (IsTrue(row.attribute("customFormat")) && row.attribute("s")) {
    cell.append_attribute("s") = row.attribute("s").value();
  }
  // The row's column span hint would no longer hold.
  row.remove_attribute("spans");
  return cell;
}

// Empties the cell but for its place and style; true when it held a formula.
bool Clear(pugi::xml_node cell) {
  // Every child (v, f, is or any other) and the type and metadata attributes are removed, while r
  // and s stay. The loop runs through all children even after a formula is seen.
  bool hadFormula = false;
  while (pugi::xml_node child = cell.first_child()) {
    hadFormula = hadFormula || LocalName(child) == "f";
    cell.remove_child(child);
  }
  for (const char* attr : {"t", "cm", "vm", "ph"}) cell.remove_attribute(attr);
  return hadFormula;
}

void WriteText(pugi::xml_node cell, std::string_view text) {
  cell.append_attribute("t") = "inlineStr";
  pugi::xml_node t = cell.append_child(SamePrefix(cell, "is").c_str()).append_child(SamePrefix(cell, "t").c_str());
  // xml:space preserve keeps leading and trailing blanks of the text.
  t.append_attribute("xml:space") = "preserve";
  t.text().set(CellText(text).c_str());
}

void WriteNumber(pugi::xml_node cell, double number) {
  char buf[32];
  // Without a format, to_chars gives the shortest text that reads back as the same double, such as
  // 0.1; 32 bytes hold any such form.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number);
  cell.append_child(SamePrefix(cell, "v").c_str()).text().set(std::string(buf, ec == std::errc() ? end : buf).c_str());
}

void WidenDimension(pugi::xml_node worksheet, const std::optional<CellRange>& written) {
  pugi::xml_node dimension = FirstChild(worksheet, "dimension");
  // Only an existing dimension is changed, and only when something was written. A ref that does
  // not parse is replaced by the written range alone.
  if (!dimension || !written) return;
  const auto old = ParseCellRange(dimension.attribute("ref").value());
  const CellRange range = old ? Union(*old, *written) : *written;
  if (!dimension.attribute("ref")) dimension.append_attribute("ref");
  dimension.attribute("ref") = CellRangeName(range).c_str();
}
}  // namespace

bool WriteSheetCells(pugi::xml_node worksheet, const std::vector<ReportCell>& cells) {
  pugi::xml_node data = SheetData(worksheet);
  NameRowsAndCells(data);
  bool removedFormula = false;
  std::optional<CellRange> written;
  for (const ReportCell& c : cells) {
    // Each value clears its cell before writing, so a cell listed twice ends up with only the last
    // value.
    pugi::xml_node cell = CellAt(RowAt(data, c.at.row), c.at);
    // Clear sits before the ||, so it still runs for every cell once a formula has been found.
    removedFormula = Clear(cell) || removedFormula;
    // A file cannot hold an infinite or undefined number: the reader gets its text.
    if (c.isNumber && std::isfinite(c.number)) {
      WriteNumber(cell, c.number);
    } else {
      WriteText(cell, c.text);
    }
    const CellRange one{c.at, c.at};
    written = written ? Union(*written, one) : one;
  }
  WidenDimension(worksheet, written);
  return removedFormula;
}

}  // namespace vs
