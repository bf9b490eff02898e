// Accessible names and values of results: each row of a window's table has
// a name of its own (the same caption stands in a column per season, case
// or air stream), and a value is the text shown with its unit.
#include "ui/screen/accessible_text.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/calculation/calculation_results.h"
#include "ui/selection/selection_result_rows.h"

namespace vs {
namespace {

TEST(AccessibleTextTest, EveryResultOfAWindowHasANameOfItsOwn) {
  const UnitSettings units{};
  const struct {
    const char* table;
    std::vector<ResultRow> rows;
  } tables[] = {
      {"selection", SelectionResultRows()},
      {"calculation", {CalculationResultRows().begin(), CalculationResultRows().end()}},
      {"pay-back", {PayBackResultRows().begin(), PayBackResultRows().end()}},
  };
  for (const auto& t : tables) {
    std::set<std::string> names;
    for (const ResultRow& row : t.rows) {
      if (row.caption.empty()) continue;
      const std::string name = ResultAccessibleName(row, units, "$");
      EXPECT_TRUE(names.insert(name).second) << t.table << ": " << name << " (" << row.name << ")";
    }
  }
}

TEST(AccessibleTextTest, NamesSayTheStreamSeasonOrCase) {
  const UnitSettings units{};
  const struct {
    const char* row;
    const char* name;
  } cases[] = {
      {"outdoor.enthalpy", "Outdoor air enthalpy (kJ/kg)"},
      {"screen.heating.tempEfficiency", "Temp.Efficiency, Heating (%)"},
      {"screen.cooling.tempEfficiency", "Temp.Efficiency, Cooling (%)"},
      {"screen.cooling.loadSensible", "Outdoor(Supply) air load, Sensible heat exchanger, Cooling (kW)"},
      {"payBack.price.conventional", "Price, Conventional ventilator ($)"},
  };
  for (const auto& c : cases) {
    const ResultRow* row = FindSelectionResultRow(c.row);
    if (!row) row = FindCalculationRow(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(ResultAccessibleName(*row, units, "$"), c.name);
  }
  // A translation reaches every part.
  const auto upper = [](std::string_view key) {
    std::string s(key);
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  EXPECT_EQ(ResultAccessibleName(*FindCalculationRow("screen.heating.tempEfficiency"), units, "", upper),
            "TEMP.EFFICIENCY, HEATING (%)");
}

TEST(AccessibleTextTest, AValueIsTheTextShownWithItsUnit) {
  const struct {
    const char* text;
    const char* unit;
    const char* spoken;
  } cases[] = {
      {"23.5", "kJ/kg", "23.5 kJ/kg"},
      {"-3,4", "°C", "-3,4 °C"},
      {"", "kJ/kg", ""},  // nothing computed: nothing to hear
      {"AV-2", "", "AV-2"},
      {"------", "m3/h", "------"},  // no real air volume: a placeholder, not a quantity
      {"N/A", "Pa", "N/A"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenValue(c.text, c.unit), c.spoken) << c.text;
}

}  // namespace
}  // namespace vs
