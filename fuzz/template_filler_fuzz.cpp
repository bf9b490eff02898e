// Fuzz target: filling a spreadsheet template. An input starting "PK" is the
// template's zip as it is; any other is split at NUL bytes into the XML
// parts of a workbook (content types, package and workbook relationships,
// workbook, first sheet, styles, the sheet's relationships, a drawing, a
// second sheet, app.xml, shared strings), zipped, so the mutations reach
// the XML rather than stop at the zip's checksums. A refused template says
// why; a filled one reads back with the text written, and fills again.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "reports/xlsx/sheet_layout.h"
#include "reports/xlsx/template_filler.h"
#include "reports/xlsx/zip_entries.h"

using vs::fuzz::Require;

namespace {
const char* const kParts[] = {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                              "xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/worksheets/_rels/sheet1.xml.rels",
                              "xl/drawings/drawing1.xml", "xl/worksheets/sheet2.xml", "docProps/app.xml",
                              "xl/sharedStrings.xml"};

std::string Template(std::string_view input) {
  if (input.substr(0, 2) == "PK") return std::string(input);
  std::vector<vs::ZipEntry> entries;
  for (const char* name : kParts) {
    const std::size_t nul = input.find('\0');
    entries.push_back(vs::ZipEntry{name, std::string(input.substr(0, nul)), {}});
    if (nul == std::string_view::npos) break;
    input.remove_prefix(nul + 1);
  }
  std::string bytes, message;
  Require(vs::WriteZipEntries(entries, &bytes, &message), "parts can be zipped", message);
  return bytes;
}

bool HasText(const vs::SheetLayout& layout, vs::CellRef at, const std::string& text) {
  return std::any_of(layout.texts.begin(), layout.texts.end(), [&](const auto& t) { return t.first == at && t.second == text; });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Template(vs::fuzz::AsBytes(data, size));
  const vs::CellRef b7{7, 2};
  const std::string text = "x <&> _x0041_";
  vs::TemplateFill fill;
  fill.cells = {vs::ReportCell{b7, false, 0, text, -1}, vs::ReportCell{{13, 3}, true, 0.1, "0.1", -1}};
  fill.pictures = {vs::SheetPicture{{27, 5}, -15, -7, 247, 144, std::string("\x89PNG\r\n\x1a\n", 8)}};
  fill.tidySheets = true;
  const vs::FillResult filled = vs::FillTemplate(bytes, fill);
  if (!filled.ok) {
    Require(!filled.message.empty() && filled.bytes.empty(), "a refused template says why and gives no bytes");
    return 0;
  }
  if (vs::ReadSheetLayout(bytes)) {
    const auto layout = vs::ReadSheetLayout(filled.bytes);
    Require(layout.has_value(), "a template whose layout reads still does once filled");
    Require(HasText(*layout, b7, text), "the text written reads back from its cell");
  }
  const vs::FillResult again = vs::FillTemplate(filled.bytes, fill);
  Require(again.ok, "a filled template fills again", again.message);
  return 0;
}
