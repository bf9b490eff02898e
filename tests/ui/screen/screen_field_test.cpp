// The range rule every screen's confirmation shares: a field's range by the
// unit in force (Range) and a text brought into it (BringIntoBounds), at
// the bounds, just outside them, with either separator and with texts that
// are no number.
#include "ui/screen/screen_field.h"

#include <gtest/gtest.h>

#include "ui/selection/selection_fields.h"

namespace vs {
namespace {

TEST(ScreenField, BringIntoBoundsByTheUnitsRange) {
  const UnitSettings celsius, fahrenheit{1, 0, 0, 0}, inH2O{0, 2, 0, 0}, mmH2O{0, 1, 0, 0};
  const struct {
    SelField field;
    UnitSettings units;
    const char* text;
    char sep;
    const char* brought;
  } cases[] = {
      // At a bound, and a hundredth outside it.
      {SelField::OutdoorTemp, celsius, "50", '.', "50"},
      {SelField::OutdoorTemp, celsius, "50.01", '.', "50"},
      {SelField::OutdoorTemp, celsius, "-40", '.', "-40"},
      {SelField::OutdoorTemp, celsius, "-40.01", '.', "-40"},
      {SelField::OutdoorTemp, fahrenheit, "122.01", '.', "122"},
      {SelField::SupplyPressure, celsius, "400.01", '.', "400"},
      {SelField::SupplyPressure, mmH2O, "40.01", '.', "40"},
      // InH2O in hundredths: 1.6 is the most, 1.61 a hundredth beyond it.
      {SelField::SupplyPressure, inH2O, "1.6", '.', "1.6"},
      {SelField::SupplyPressure, inH2O, "1.59", '.', "1.59"},
      {SelField::SupplyPressure, inH2O, "1.61", '.', "1.6"},
      {SelField::SupplyPressure, inH2O, "0.01", '.', "0.01"},
      {SelField::SupplyPressure, inH2O, "-0.01", '.', "0"},
      // A comma where it is the separator reads as one and writes one.
      {SelField::SupplyPressure, inH2O, "1,61", ',', "1,6"},
      {SelField::SupplyPressure, inH2O, "0,45", ',', "0,45"},
      {SelField::RoomHumidity, celsius, "100,01", ',', "100"},
      {SelField::OutdoorTemp, celsius, "-40,5", ',', "-40"},
      // A comma where it is not the separator is no number: left as it is.
      {SelField::SupplyPressure, inH2O, "1,61", '.', "1,61"},
      // Empty, blank and a lone minus are no number either.
      {SelField::OutdoorTemp, celsius, "", '.', ""},
      {SelField::OutdoorTemp, celsius, "  ", '.', "  "},
      {SelField::OutdoorTemp, celsius, "-", '.', "-"},
      {SelField::Persons, celsius, "-", ',', "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SelectionFieldDef(c.field).role) + " \"" + c.text + "\"");
    const auto range = Range(SelectionFieldDef(c.field), c.units);
    ASSERT_TRUE(range);
    EXPECT_EQ(BringIntoBounds(c.text, *range, c.sep), c.brought);
  }
}

// The ranges the rows above rely on, and the key class each unit gives: a
// range with decimals takes one decimal separator.
TEST(ScreenField, RangeAndKeysPerUnit) {
  const struct {
    SelField field;
    UnitSettings units;
    Bounds range;
    KeyClass keys;
  } cases[] = {
      {SelField::SupplyPressure, UnitSettings{0, 0, 0, 0}, {0, 400}, KeyClass::Digits},
      {SelField::SupplyPressure, UnitSettings{0, 1, 0, 0}, {0, 40}, KeyClass::Digits},
      {SelField::SupplyPressure, UnitSettings{0, 2, 0, 0}, {0, 1.6}, KeyClass::Decimal},
      {SelField::TotalAir, UnitSettings{0, 0, 2, 0}, {1, 19278}, KeyClass::Digits},
      {SelField::OutdoorTemp, UnitSettings{1, 0, 0, 0}, {-40, 122}, KeyClass::SignedDecimal},
      {SelField::RoomHumidity, UnitSettings{}, {0, 100}, KeyClass::Decimal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SelectionFieldDef(c.field).role) + " unit " + std::to_string(c.units.Pressure));
    const auto range = Range(SelectionFieldDef(c.field), c.units);
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->low, c.range.low);
    EXPECT_DOUBLE_EQ(range->high, c.range.high);
    EXPECT_EQ(KeysFor(SelectionFieldDef(c.field), c.units), c.keys);
  }
}

}  // namespace
}  // namespace vs
