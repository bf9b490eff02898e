// The selection screen's result rows and printed tables (see
// selection_result_rows.h).
#include "ui/selection/selection_result_rows.h"

namespace vs {
namespace {

using U = UnitLabel;

// One column of the comparison table: the names and labels of its eleven
// rows, which share their captions and unit rules with the other columns.
struct ColumnNames {
  // The two arrays are parallel: index i of each, and of kComparisonCaptions and kComparisonUnits,
  // describes the same row.
  std::array<std::string_view, 11> names;
  std::array<std::string_view, 11> controls;
};

// Enthalpy, total heat recovered and outdoor air load appear twice, once per unit rule;
// kComparisonUnits at the same index tells the two apart (kW against kcal/h, for example).
constexpr std::array<std::string_view, 11> kComparisonCaptions = {
    "Dry bulb temperature", "Absolute humidity", "Relative humidity",     "Enthalpy",
    "Enthalpy",             "Total heat recovered", "Total heat recovered", "Outdoor air load",
    "Outdoor air load",     "Outdoor air load ratio", "Real air volume"};
// Must stay index-aligned with kComparisonCaptions and with every column's names and controls,
// since MakeRows and MakeComparison pair them by position.
constexpr std::array<UnitLabel, 11> kComparisonUnits = {
    U::Temperature, U::Humidity,    U::Percent, U::SupplyEnthalpy, U::KcalPerKg, U::KW,
    U::KcalPerHour, U::KW,          U::KcalPerHour, U::Percent,     U::Airflow};

// Columns in the order of kComparisonHeads. The second unit of each doubled row uses a later label
// index: Label17(6..8), Label19(3..5) and Label20(3..5).
constexpr ColumnNames kColumns[3] = {
    {{"aerivo.dryBulb", "aerivo.absoluteHumidity", "aerivo.relativeHumidity", "aerivo.enthalpy",
      "aerivo.enthalpyKcal", "aerivo.heatRecoveredKW", "aerivo.heatRecoveredKcalH", "aerivo.outdoorLoadKW",
      "aerivo.outdoorLoadKcalH", "aerivo.outdoorLoadRatio", "aerivo.realAirVolume"},
     {"Label14(0)", "Label15(0)", "Label16(0)", "Label17(0)", "Label17(6)", "Label19(0)", "Label19(3)", "Label20(0)",
      "Label20(3)", "Label21(0)", "Label22(0)"}},
    {{"sensible.dryBulb", "sensible.absoluteHumidity", "sensible.relativeHumidity", "sensible.enthalpy",
      "sensible.enthalpyKcal", "sensible.heatRecoveredKW", "sensible.heatRecoveredKcalH", "sensible.outdoorLoadKW",
      "sensible.outdoorLoadKcalH", "sensible.outdoorLoadRatio", "sensible.realAirVolume"},
     {"Label14(1)", "Label15(1)", "Label16(1)", "Label17(1)", "Label17(7)", "Label19(1)", "Label19(4)", "Label20(1)",
      "Label20(4)", "Label21(1)", "Label22(1)"}},
    {{"conventional.dryBulb", "conventional.absoluteHumidity", "conventional.relativeHumidity",
      "conventional.enthalpy", "conventional.enthalpyKcal", "conventional.heatRecoveredKW",
      "conventional.heatRecoveredKcalH", "conventional.outdoorLoadKW", "conventional.outdoorLoadKcalH",
      "conventional.outdoorLoadRatio", "conventional.realAirVolume"},
     {"Label14(2)", "Label15(2)", "Label16(2)", "Label17(2)", "Label17(8)", "Label19(2)", "Label19(5)", "Label20(2)",
      "Label20(5)", "Label21(2)", "Label22(2)"}},
};

// Builds 49 rows: nine room, outdoor, pre-heated and efficiency rows, then 11 rows for each of the
// three columns, then seven reheated and exhaust rows. The header promises the order and names of
// ResultFields, so an added result needs its row here in the same place.
std::vector<ResultRow> MakeRows() {
  std::vector<ResultRow> rows = {
      {"room.absoluteHumidity", "Label15(3)", "Absolute humidity", U::Humidity},
      {"room.enthalpy", "Label17(3)", "Enthalpy", U::Enthalpy},
      {"outdoor.absoluteHumidity", "Label15(5)", "Absolute humidity", U::Humidity},
      {"outdoor.enthalpy", "Label17(5)", "Enthalpy", U::Enthalpy},
      {"preheated.relativeHumidity", "Label16(5)", "Relative humidity", U::Percent},
      {"preheated.enthalpy", "Label17(9)", "Enthalpy", U::Enthalpy},
      {"efficiency.heatExchange", "Label23(0)", "Heat exchange efficiency", U::Percent},
      {"efficiency.enthalpyExchange", "Label23(1)", "Enthalpy exchange efficiency", U::Percent},
      {"soundLevel", "Label23(2)", "Sound level", U::Decibel},
  };
  // Each column adds all 11 of its rows before the next starts, so every Aerivo row precedes every
  // sensible heat exchanger row.
  for (const ColumnNames& c : kColumns)
    for (std::size_t i = 0; i < c.names.size(); ++i)
      rows.push_back({c.names[i], c.controls[i], kComparisonCaptions[i], kComparisonUnits[i]});
  // These go after all 33 comparison rows; the exhaust humidity uses HumidityGrams, unlike the
  // Humidity of the other absolute humidity rows.
  const std::vector<ResultRow> after = {
      {"reheated.relativeHumidity", "Label16(6)", "Relative humidity", U::Percent},
      {"reheated.enthalpy", "Label17(10)", "Enthalpy", U::Enthalpy},
      // The exhaust air's labels are hidden on the screen.
      {"exhaust.dryBulb", "Label14(4)", "Dry bulb temperature", U::Temperature},
      {"exhaust.absoluteHumidity", "Label15(4)", "Absolute humidity", U::HumidityGrams},
      {"exhaust.relativeHumidity", "Label16(4)", "Relative humidity", U::Percent},
      {"exhaust.enthalpy", "Label17(4)", "Enthalpy", U::Enthalpy},
      {"exhaust.realAirVolume", "Label22(3)", "Real air volume", U::Airflow},
  };
  rows.insert(rows.end(), after.begin(), after.end());
  return rows;
}

// A cell whose row has another unit rule than its column, such as the exhaust humidity, prints its
// unit after its text.
const std::array<TableColumn, 4> kAirColumns = {{
    {"Dry bulb", U::Temperature},
    {"Abs. humidity", U::Humidity},
    {"RH", U::Percent},
    {"Enthalpy", U::Enthalpy},
}};

// The pre-heated air keeps the outdoor humidity, the after-heated air the
// supply air's.
const std::array<AirStateRow, 5> kAirRows = {{
    {"Room air (RA)", {"Text1(0)", "room.absoluteHumidity", "Text1(1)", "room.enthalpy"}},
    {"Outdoor air (OA)", {"Text1(13)", "outdoor.absoluteHumidity", "Text1(14)", "outdoor.enthalpy"}},
    {"Pre heater", {"Text1(15)", "outdoor.absoluteHumidity", "preheated.relativeHumidity", "preheated.enthalpy"}},
    {"After heater", {"Text1(16)", "aerivo.absoluteHumidity", "reheated.relativeHumidity", "reheated.enthalpy"}},
    {"Exhaust air (EA)",
     {"exhaust.dryBulb", "exhaust.absoluteHumidity", "exhaust.relativeHumidity", "exhaust.enthalpy"}},
}};

// Index i names column kColumns[i], so the two arrays must keep the same order.
const std::array<std::string_view, 3> kComparisonHeads = {"Aerivo", "Sensible heat exchanger",
                                                          "Conventional ventilator"};

// The comparison seen row by row: row i takes name i from each of the three columns, so its cells
// are names of SelectionResultRows.
std::array<ComparisonRow, 11> MakeComparison() {
  std::array<ComparisonRow, 11> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = {kComparisonCaptions[i],
               kComparisonUnits[i],
               {kColumns[0].names[i], kColumns[1].names[i], kColumns[2].names[i]}};
  return rows;
}

}  // namespace

// A function-local static, built on the first call with initialisation that C++11 makes
// thread-safe; the returned reference stays valid for the life of the program.
const std::vector<ResultRow>& SelectionResultRows() {
  static const std::vector<ResultRow> rows = MakeRows();
  return rows;
}

// Linear search by exact name over the 49 rows; the first match is returned.
const ResultRow* FindSelectionResultRow(std::string_view name) {
  for (const ResultRow& r : SelectionResultRows())
    if (r.name == name) return &r;
  return nullptr;
}

// Walks the name and text pairs of ResultFields(results) and returns the text pointer paired with
// the first matching name.
const std::string* SelectionResultText(const SelectionResults& results, std::string_view name) {
  for (const auto& [rowName, text] : ResultFields(results))
    if (rowName == name) return text;
  return nullptr;
}

// These return references to the namespace-scope tables themselves, with no copy made.
const std::array<TableColumn, 4>& SelectionAirStateColumns() { return kAirColumns; }
const std::array<AirStateRow, 5>& SelectionAirStateRows() { return kAirRows; }
const std::array<std::string_view, 3>& SelectionComparisonHeads() { return kComparisonHeads; }

// Built once on the first call, as SelectionResultRows is, and shared by every later caller.
const std::array<ComparisonRow, 11>& SelectionComparisonRows() {
  static const std::array<ComparisonRow, 11> rows = MakeComparison();
  return rows;
}

}  // namespace vs
