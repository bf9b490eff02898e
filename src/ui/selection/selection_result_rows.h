// The results of the selection screen as rows: a stable name (the one
// ventsizer-cli's JSON and the reports use), the label that shows it, its
// English caption and its unit rule; and the two tables ventsizer-cli prints
// (the air states and the comparison of the three systems), declared as
// data so that every front end prints the same captions.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "selection/selection_state.h"
#include "ui/screen/result_row.h"

namespace vs {

// Every text of SelectionResults, in the order and with the names of
// ResultFields.
const std::vector<ResultRow>& SelectionResultRows();
// nullptr for a name that is not a row.
const ResultRow* FindSelectionResultRow(std::string_view name);
// The text of row `name` in `results`; nullptr for a name that is not a row.
const std::string* SelectionResultText(const SelectionResults& results, std::string_view name);

// A column of a printed table: its head is CaptionWithUnit(caption, unit).
struct TableColumn {
  std::string_view caption;
  UnitLabel unit;
};

// The air states: a row per state, its four cells named by a result row or
// by the objectName of the field that shows the value ("Text1(0)"). A cell
// whose result row has another unit rule than its column (the exhaust air's
// humidity, always in g/kg) shows its unit after its text.
struct AirStateRow {
  std::string_view caption;
  std::array<std::string_view, 4> cells;
};
inline constexpr std::string_view kAirStatesCorner = "Air";
const std::array<TableColumn, 4>& SelectionAirStateColumns();
const std::array<AirStateRow, 5>& SelectionAirStateRows();

// The comparison of the supply air of the three systems: a row per result,
// its head CaptionWithUnit(caption, unit), its cells the Aerivo, sensible
// heat exchanger and conventional ventilator results.
struct ComparisonRow {
  std::string_view caption;
  UnitLabel unit;
  std::array<std::string_view, 3> cells;
};
inline constexpr std::string_view kComparisonCorner = "Supply air (SA)";
const std::array<std::string_view, 3>& SelectionComparisonHeads();
const std::array<ComparisonRow, 11>& SelectionComparisonRows();

}  // namespace vs
