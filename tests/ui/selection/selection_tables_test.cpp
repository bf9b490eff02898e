// The selection screen's declared tables: the fields (their ranges fit their
// spins), the result rows (the names the JSON output uses, every text of the
// results), the printed tables and the captions.
#include <gtest/gtest.h>

#include <set>

#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_fields.h"
#include "ui/selection/selection_result_rows.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

// Arguments follow UnitSettings' member order: temperature, pressure, airflow, enthalpy; enthalpy
// defaults to the first unit since few cases need it.
UnitSettings Units(std::int16_t t, std::int16_t p, std::int16_t a, std::int16_t e = 0) { return {t, p, a, e}; }

// A value the confirmation keeps must be one the spin can hold.
TEST(SelectionFieldTable, RangesLieWithinTheSpinLimits) {
  // Indexes gathered over every unit set; the count check after the loops fails if two fields
  // share an index.
  std::set<int> indexes;
  // All first units, all second units, then second temperature with third pressure and airflow, so
  // each unit a field can take is checked.
  for (const UnitSettings& u : {Units(0, 0, 0), Units(1, 1, 1), Units(1, 2, 2)}) {
    for (const FieldDef& f : SelectionFieldTable()) {
      SCOPED_TRACE(f.textName);
      indexes.insert(f.index);
      // Both the text control and the spin control must resolve back to the same field.
      EXPECT_EQ(SelectionFieldByName(f.textName), static_cast<SelField>(f.index));
      EXPECT_EQ(SelectionFieldByName(f.spinName), static_cast<SelField>(f.index));
      const auto range = Range(f, u);
      // Fields with no fixed range, such as the heater powers, have nothing to compare with the
      // spin.
      if (!range) continue;
      const Bounds spin = SpinLimits(f, u);
      const double scale = SpinScale(f, u);
      // The range is in display units and the spin holds scaled integers: InH2O's 1.6 times a
      // scale of 100 gives 160, which must not pass the spin's 160.
      EXPECT_GE(range->low * scale, spin.low);
      EXPECT_LE(range->high * scale, spin.high);
      // A negative bound needs the minus key.
      if (range->low < 0) {
        EXPECT_EQ(f.keys, KeyClass::SignedDecimal);
      }
    }
  }
  EXPECT_EQ(indexes.size(), kSelectionFieldCount);
  // A control name absent from the table yields an empty result rather than some field.
  EXPECT_FALSE(SelectionFieldByName("Text1(3)"));
}

TEST(SelectionFieldTable, RangesInWordsForEachUnit) {
  const FieldDef& total = SelectionFieldDef(SelField::TotalAir);
  const FieldDef& pressure = SelectionFieldDef(SelField::SupplyPressure);
  const FieldDef& outdoor = SelectionFieldDef(SelField::OutdoorTemp);
  EXPECT_EQ(RangeText(total, Units(0, 0, 1)), "1 to 9102 l/s");
  EXPECT_EQ(RangeText(total, Units(0, 0, 2)), "1 to 19278 CFM");
  EXPECT_EQ(RangeText(pressure, Units(0, 2, 0)), "0 to 1.6 InH2O");
  EXPECT_EQ(RangeText(outdoor, Units(1, 0, 0)), "-40 to 122 °F");
  // Empty settings mean the first unit of each kind; a field with no unit gets no suffix.
  EXPECT_EQ(RangeText(SelectionFieldDef(SelField::Persons), {}), "1 to 32767");
  EXPECT_EQ(RangeText(SelectionFieldDef(SelField::PreHeaterPower), {}), "");  // the heater rules bound it
  // In mmH2O the high bound 40 is itself accepted while 40.5 is not, so Contains includes its
  // upper end.
  EXPECT_TRUE(Range(pressure, Units(0, 1, 0))->Contains(40));
  EXPECT_FALSE(Range(pressure, Units(0, 1, 0))->Contains(40.5));
}

// ventsizer-cli's JSON names every result by ResultFields; the rows keep
// those names in that order and name every text once.
TEST(SelectionResultRows, NamesAreThoseOfTheResults) {
  // Only the names are used, so default-constructed results suffice.
  const auto fields = ResultFields(SelectionResults{});
  const auto& rows = SelectionResultRows();
  // Asserted first so the loop's fields[i] stays inside the vector.
  ASSERT_EQ(rows.size(), fields.size());
  std::set<std::string_view> controls;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, fields[i].first);
    EXPECT_FALSE(rows[i].caption.empty()) << rows[i].name;
    // insert returns false as its second member when a control name is already taken.
    EXPECT_TRUE(controls.insert(rows[i].control).second) << rows[i].control;
    // Lookup must return the address of the row in the same table, not an equal copy.
    EXPECT_EQ(FindSelectionResultRow(rows[i].name), &rows[i]);
  }
  EXPECT_EQ(FindSelectionResultRow("nope"), nullptr);
  SelectionResults r;
  r.aerivo.dryBulb = "25.8";
  // Asserted before the dereference on the next line.
  ASSERT_NE(SelectionResultText(r, "aerivo.dryBulb"), nullptr);
  EXPECT_EQ(*SelectionResultText(r, "aerivo.dryBulb"), "25.8");
}

TEST(SelectionResultRows, PrintedCaptionsFollowTheUnits) {
  // Across the cases the comparison's first enthalpy row changes only for Btu/lb while the kcal/kg
  // row never changes; the air-state enthalpy follows the enthalpy unit fully, and humidity turns
  // lb/lb' only with the third enthalpy unit.
  const struct {
    UnitSettings units;
    std::vector<std::string> comparison;  // the heads of rows 1, 4, 5, 11
    std::vector<std::string> air;         // the air states' column heads
  } cases[] = {
      {{},
       {"Dry bulb temperature (°C)", "Enthalpy (kJ/kg)", "Enthalpy (kcal/kg)", "Real air volume (m3/h)"},
       {"Dry bulb (°C)", "Abs. humidity (g/kg')", "RH (%)", "Enthalpy (kJ/kg)"}},
      {Units(1, 0, 1, 1),
       {"Dry bulb temperature (°F)", "Enthalpy (kJ/kg)", "Enthalpy (kcal/kg)", "Real air volume (l/s)"},
       {"Dry bulb (°F)", "Abs. humidity (g/kg')", "RH (%)", "Enthalpy (kcal/kg)"}},
      {Units(0, 0, 2, 2),
       {"Dry bulb temperature (°C)", "Enthalpy (Btu/lb)", "Enthalpy (kcal/kg)", "Real air volume (CFM)"},
       {"Dry bulb (°C)", "Abs. humidity (lb/lb')", "RH (%)", "Enthalpy (Btu/lb)"}},
  };
  for (const auto& c : cases) {
    const auto& rows = SelectionComparisonRows();
    std::vector<std::string> heads;
    for (std::size_t i : {0u, 3u, 4u, 10u}) heads.push_back(CaptionWithUnit(rows[i].caption, rows[i].unit, c.units));
    EXPECT_EQ(heads, c.comparison);
    std::vector<std::string> air;
    for (const TableColumn& col : SelectionAirStateColumns()) air.push_back(CaptionWithUnit(col.caption, col.unit, c.units));
    EXPECT_EQ(air, c.air);
  }
  // A fixed unit label ignores the settings, so default units give kcal/h.
  EXPECT_EQ(CaptionWithUnit("Total heat recovered", UnitLabel::KcalPerHour, {}), "Total heat recovered (kcal/h)");
}

// Every cell of the printed tables names a field or a result, and only the
// exhaust air's humidity has another unit than its column.
TEST_F(SelectionScreenTest, PrintedCellsNameFieldsOrResults) {
  // One catalogue row gives the screen a model, so Open computes results for every cell.
  AddRow({.name = "QV", .c0 = 420});
  Open();
  std::vector<std::string_view> otherUnit;
  for (const AirStateRow& row : SelectionAirStateRows())
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const std::string_view cell = row.cells[i];
      // A cell may name an input field as well as a result.
      EXPECT_TRUE(SelectionFieldByName(cell) || FindSelectionResultRow(cell)) << cell;
      EXPECT_FALSE(screen->TextOf(cell).empty()) << cell;
      const ResultRow* r = FindSelectionResultRow(cell);
      // Field cells have no result row and so are never counted here.
      if (r && r->unit != SelectionAirStateColumns()[i].unit) otherUnit.push_back(cell);
    }
  // Exactly one air-state cell differs from its column's unit.
  EXPECT_EQ(otherUnit, (std::vector<std::string_view>{"exhaust.absoluteHumidity"}));
  for (const ComparisonRow& row : SelectionComparisonRows())
    for (std::string_view cell : row.cells) {
      const ResultRow* r = FindSelectionResultRow(cell);
      ASSERT_NE(r, nullptr) << cell;
      // Comparison cells are all results and share their row's unit.
      EXPECT_EQ(r->unit, row.unit) << cell;
      EXPECT_FALSE(screen->TextOf(cell).empty()) << cell;
    }
  // TextOf also accepts field control names, and an unknown name gives an empty text.
  EXPECT_EQ(screen->TextOf("Text1(0)"), "24");
  EXPECT_EQ(screen->TextOf("unknown"), "");
}

TEST(SelectionCaptions, OneTextPerControl) {
  std::set<std::string_view> names;
  for (const Caption& c : SelectionCaptions()) {
    // insert's second member is false when a control appears twice.
    EXPECT_TRUE(names.insert(c.control).second) << c.control;
    EXPECT_FALSE(c.text.empty()) << c.control;
  }
  EXPECT_EQ(SelectionDesignCaption("Form2"), "ORVANTIS  Aerivo Selection");
  EXPECT_EQ(SelectionDesignCaption("lblModelList"), "Selected Aerivo model && Fan Speed");
  EXPECT_EQ(SelectionDesignCaption("Label1(4)"), "Ex. High(1)");
  // An unknown control yields no design caption, not an empty string.
  EXPECT_FALSE(SelectionDesignCaption("Label99(0)"));
}

// The design texts of the unit captions are those of the first units.
TEST(SelectionCaptions, UnitCaptionsStartInTheFirstUnits) {
  // With default units, each of the 18 unit captions must equal its design text.
  EXPECT_EQ(SelectionUnitCaptionNames().size(), 18u);
  for (std::string_view name : SelectionUnitCaptionNames()) {
    ASSERT_TRUE(SelectionDesignCaption(name)) << name;
    EXPECT_EQ(SelectionUnitCaption(name, {}), std::string(*SelectionDesignCaption(name))) << name;
  }
  // A control outside the unit-caption list yields no unit caption.
  EXPECT_FALSE(SelectionUnitCaption("Label13(5)", {}));
  // Third airflow unit turns this caption to CFM.
  EXPECT_EQ(SelectionUnitCaption("Label5(2)", Units(0, 0, 2)), "CFM");
  // The six chart read-out units for default settings.
  EXPECT_EQ(SelectionChartUnitTexts({}), (std::array<std::string, 6>{"°C", "°C", "°C", "%", "g/kg'", "kJ/kg"}));
}

}  // namespace
}  // namespace vs::test
