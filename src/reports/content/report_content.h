// A report as data: the cells of its sheet and the pictures placed on it.
// The spreadsheet filler writes them into the template, the PDF writer lays
// them out on pages; both read this one description, so the two agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

// A cell of a sheet: row and column count from 1 (column 1 is A).
struct CellRef {
  int row = 1;
  int column = 1;
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

// "B7" → {7, 2}; nullopt for anything that is not a cell name.
std::optional<CellRef> ParseCellName(std::string_view name);
// {7, 2} → "B7".
std::string CellName(CellRef cell);

struct ReportCell {
  CellRef at;
  bool isNumber = false;
  double number = 0;  // the value written when isNumber
  // A text cell's text; for a number, the text a reader sees: the plain
  // number with the user's decimal separator, or with `decimals` fixed
  // decimals when the template formats the cell so.
  std::string text;
  int decimals = -1;  // numbers: the template's fixed decimals; -1 for its general format
};

enum class ReportPictureKind {
  UnitDiagram,       // the selection screen's unit with heaters
  PsychroChart,      // the chart window's picture at the report size
  HeatingLoadChart,  // the calculation screen's bar charts
  CoolingLoadChart,
  PayBackGraph,      // the pay-back window's graph
};

struct ReportPicture {
  ReportPictureKind kind = ReportPictureKind::UnitDiagram;
  CellRef anchor;
  // The upper left corner in points from the anchor cell's upper left
  // corner; negative moves it left or up, into the cells before.
  double left = 0;
  double top = 0;
  // Pixels of the picture as its window draws it (96 per inch) ...
  int pixelWidth = 0;
  int pixelHeight = 0;
  // ... and as placed on the sheet, in points (scaled pictures differ).
  double width = 0;
  double height = 0;
};

struct ReportContent {
  std::string templateName;  // "Selection.xltx", in the program's "Template" folder
  // The first sheet is renamed (its "idx0" suffix removed) and every other
  // sheet deleted.
  bool tidySheets = false;
  std::vector<ReportCell> cells;  // in writing order
  std::vector<ReportPicture> pictures;

  // The cell written at `at`, or null.
  const ReportCell* Find(CellRef at) const;
  const ReportCell* Find(std::string_view name) const;
};

}  // namespace vs
