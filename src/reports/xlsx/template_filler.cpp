/*
 * Checks the requested cells and pictures against the sheet's bounds, unpacks the template into a
 * Package and finds its first worksheet. It then writes the cell values, adds the pictures and
 * runs the optional tidy, in that order, and repacks the package. Each of these steps marks the
 * sheet part changed so that Pack writes it back. Every failure returns its reason as text, and
 * FillTemplate treats an empty reason as success.
 */
#include "reports/xlsx/template_filler.h"

#include "reports/xlsx/calculation_chain.h"
#include "reports/xlsx/package.h"
#include "reports/xlsx/sheet_cells.h"
#include "reports/xlsx/sheet_pictures.h"
#include "reports/xlsx/workbook_parts.h"
#include "reports/xlsx/workbook_tidy.h"
#include "reports/xlsx/xml_part.h"
#include "reports/xlsx/zip_entries.h"

namespace vs {

namespace {
// The sheet's limits, one-based: rows 1 to 1048576 and columns 1 to 16384.
bool OnSheet(CellRef c) { return c.row >= 1 && c.row <= 1048576 && c.column >= 1 && c.column <= 16384; }

std::string Fill(std::string_view templateBytes, const TemplateFill& fill, std::string* bytes) {
  for (const ReportCell& c : fill.cells) {
    if (!OnSheet(c.at)) return "A cell to write (row " + std::to_string(c.at.row) + ", column " + std::to_string(c.at.column) + ") is outside the sheet";
  }
  for (const SheetPicture& p : fill.pictures) {
    if (!OnSheet(p.anchor)) return "A picture's cell (row " + std::to_string(p.anchor.row) + ", column " + std::to_string(p.anchor.column) + ") is outside the sheet";
  }
  std::string message;
  std::vector<ZipEntry> entries;
  if (!ReadZipEntries(templateBytes, &entries, &message)) return message;
  Package package(std::move(entries));
  FirstSheet first;
  if (!FindFirstSheet(package, &first, &message)) return message;
  pugi::xml_document* sheet = package.Xml(first.sheetPart, &message);
  if (!sheet) return message;
  pugi::xml_node worksheet = sheet->document_element();
  if (LocalName(worksheet) != "worksheet") return "The template's first sheet is not a worksheet";
  // Parsing the content-types part up front makes a damaged one fail before any part has been
  // changed.
  if (!package.Xml("[Content_Types].xml", &message)) return message;

  if (!fill.cells.empty()) {
    // The calculation chain is dropped only when WriteSheetCells returns true, and a failure to
    // drop it stops the fill.
    if (WriteSheetCells(worksheet, fill.cells) && !DropCalculationChain(package, first.workbookPart, &message)) {
      return message;
    }
    package.MarkChanged(first.sheetPart);
  }
  if (!fill.pictures.empty()) {
    if (!AddSheetPictures(package, first.sheetPart, worksheet, fill.pictures, &message)) return message;
    package.MarkChanged(first.sheetPart);
  }
  if (fill.tidySheets) {
    if (!TidyWorkbook(package, first.workbookPart, worksheet, &message)) return message;
    package.MarkChanged(first.sheetPart);
  }
  if (!package.Pack(bytes, &message)) return message;
  return {};
}
}  // namespace

FillResult FillTemplate(std::string_view templateBytes, const TemplateFill& fill) {
  FillResult result;
  result.message = Fill(templateBytes, fill, &result.bytes);
  result.ok = result.message.empty();
  // A failed fill never hands back partly packed bytes.
  if (!result.ok) result.bytes.clear();
  return result;
}

}  // namespace vs
