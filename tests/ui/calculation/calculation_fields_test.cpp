// The calculation screen's field table: keys per field, bounds per unit, New's
// spin values against the calculation defaults, and the spin conversions of
// a unit switch.
#include "ui/calculation/calculation_fields.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/numbers.h"

namespace vs {
namespace {

UnitSettings Units(std::int16_t t, std::int16_t p, std::int16_t a = 0) { return {t, p, a, 0}; }

TEST(CalculationFields, KeyFilter) {
  struct Expect {
    const char* text;
    int start, length;
  };
  const struct {
    const char* what;
    int field;
    TextState box;
    char key;
    char sep;
    std::optional<Expect> after;  // nullopt: the key is dropped
  } cases[] = {
      {"minus negates and selects the digits", 2, {"20", 2, 0}, '-', '.', Expect{"-20", 1, 2}},
      {"minus again gives the value back, all selected", 2, {"-20", 0, 3}, '-', '.', Expect{"20", 0, 2}},
      {"minus in an empty field does nothing", 3, {"", 0, 0}, '-', '.', std::nullopt},
      {"minus in a blank field does nothing", 17, {"  ", 2, 0}, '-', '.', std::nullopt},
      {"no minus in a humidity", 4, {"50", 2, 0}, '-', '.', std::nullopt},
      {"a first separator", 12, {"3", 1, 0}, '.', '.', Expect{"3.", 2, 0}},
      {"a second separator is dropped", 18, {"1.5", 3, 0}, '.', '.', std::nullopt},
      {"the comma where it is the separator", 14, {"2", 1, 0}, ',', ',', Expect{"2,", 2, 0}},
      {"the dot where the comma is the separator", 14, {"2", 1, 0}, '.', ',', std::nullopt},
      {"typing replaces the selection", 19, {"70", 0, 2}, '6', '.', Expect{"6", 1, 0}},
      {"two digits for hours", 6, {"24", 2, 0}, '1', '.', std::nullopt},
      {"three digits for the unit count", 20, {"100", 3, 0}, '1', '.', std::nullopt},
      {"Enter is swallowed", 2, {"20", 2, 0}, '\r', '.', std::nullopt},
      {"Backspace", 16, {"-5", 2, 0}, '\b', '.', Expect{"-", 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = FilterKey(CalculationField(c.field), UnitSettings{}, c.box, c.key, c.sep);
    ASSERT_EQ(got.has_value(), c.after.has_value());
    if (!got) continue;
    EXPECT_EQ(got->text, c.after->text);
    EXPECT_EQ(got->selectionStart, c.after->start);
    EXPECT_EQ(got->selectionLength, c.after->length);
  }
}

// Whole numbers only in the air volume, times and unit count; the pressure,
// whose spin steps through tenths (thousandths of an InH2O), takes them in
// every unit, so 0.5 InH2O can be typed.
TEST(CalculationFields, SeparatorOnlyWhereFractionsAreTyped) {
  for (const UnitSettings& u : {Units(0, 0), Units(0, 1), Units(1, 2, 2)}) {
    for (int i = 0; i < CalcField::Count; ++i) {
      const bool fractions = (i >= 1 && i <= 5) || (i >= 12 && i <= 19);
      const auto got = FilterKey(CalculationField(i), u, {"1", 1, 0}, ',', ',');
      EXPECT_EQ(got.has_value(), fractions) << "field " << i << " pressure unit " << u.Pressure;
    }
  }
}

TEST(CalculationFields, BoundsOnLeaving) {
  const struct {
    int field;
    UnitSettings units;
    std::size_t rows;
    double low, high;
  } cases[] = {
      {0, Units(0, 0, 0), 7, 1, 32767},    {0, Units(0, 0, 1), 7, 1, 9102},   {0, Units(0, 0, 2), 7, 1, 19278},
      {1, Units(0, 0), 7, 0, 400},         {1, Units(0, 1), 7, 0, 40},        {1, Units(0, 2), 7, 0, 1.6},
      {2, Units(0, 0), 7, -40, 50},        {17, Units(1, 0), 7, -40, 122},    {5, Units(1, 2), 7, 0, 100},
      {6, Units(0, 0), 7, 0, 24},          {9, Units(0, 0), 7, 0, 31},        {10, Units(0, 0), 7, 0, 12},
      {13, Units(0, 0), 7, 0.01, 1000},    {14, Units(0, 0), 7, 1.5, 5},      {18, Units(0, 0), 7, 0, 100},
      {20, Units(0, 0), 7, 1, 7},          {20, Units(0, 0), 500, 1, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << " rows " << c.rows);
    const Bounds b = CalculationFieldBounds(c.field, c.units, c.rows);
    EXPECT_DOUBLE_EQ(b.low, c.low);
    EXPECT_DOUBLE_EQ(b.high, c.high);
  }
}

TEST(CalculationFields, SpinLimitsAndScalesPerUnit) {
  const struct {
    int field;
    UnitSettings units;
    double scale, low, high;
  } cases[] = {
      {1, Units(0, 0), 10, 0, 4000},    {1, Units(0, 1), 10, 0, 400},   {1, Units(0, 2), 1000, 0, 1600},
      {2, Units(0, 0), 10, -400, 500},  {16, Units(1, 0), 10, -400, 1220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field);
    EXPECT_DOUBLE_EQ(SpinScale(CalculationField(c.field), c.units), c.scale);
    const Bounds b = SpinLimits(CalculationField(c.field), c.units);
    EXPECT_DOUBLE_EQ(b.low, c.low);
    EXPECT_DOUBLE_EQ(b.high, c.high);
  }
  // New sets narrower temperature limits than a unit switch does.
  EXPECT_DOUBLE_EQ(CalculationFields()[CalcField::HeatingOutdoorTemp].newSpinLimits.low, -250);
}

// New writes its spin values within the limits it sets (the texts they give
// are checked through the screen's New).
TEST(CalculationFields, NewSpinValuesWithinNewLimits) {
  for (int i = 1; i < CalcField::UnitCount; ++i) {
    const CalculationFieldDef& f = CalculationFields()[static_cast<std::size_t>(i)];
    ASSERT_TRUE(f.newSpinValue) << i;
    EXPECT_TRUE(f.newSpinLimits.Contains(*f.newSpinValue)) << i;
  }
}

TEST(CalculationFields, SpinValueAfterAUnitSwitch) {
  const struct {
    const char* what;
    int field;
    std::int32_t spin;
    UnitSettings from, to;
    std::int32_t expected;
  } cases[] = {
      {"20 °C is 68 °F", 2, 200, Units(0, 0), Units(1, 0), 680},
      {"-5 °C is 23 °F", 16, -50, Units(0, 0), Units(1, 0), 230},
      // (70.8 - 32) / 1.8 = 21.5556, rounded at the tenth.
      {"70.8 °F", 3, 708, Units(1, 0), Units(0, 0), 216},
      {"100 Pa is 10.2 mmH2O", 1, 1000, Units(0, 0), Units(0, 1), 102},
      {"100 Pa is 0.4 InH2O", 1, 1000, Units(0, 0), Units(0, 2), 400},
      // 0.4 InH2O = 99.6 Pa (whole pascals of ten times the value, then a tenth).
      {"0.4 InH2O back to Pa", 1, 400, Units(0, 2), Units(0, 0), 996},
      // 0.8 InH2O = 199.3 Pa = 20.3 mmH2O.
      {"0.8 InH2O to mmH2O", 1, 800, Units(0, 2), Units(0, 1), 203},
      // 40.8 mmH2O lies above the spin's 400: not brought into the limits.
      {"400 Pa to mmH2O", 1, 4000, Units(0, 0), Units(0, 1), 408},
      {"a field without a unit keeps its value", 6, 10, Units(0, 0), Units(1, 2), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SwitchedSpinValue(c.field, c.spin, c.from, c.to), c.expected);
  }
}

TEST(CalculationFields, SpinValuesRoundHalvesToEvenAndSaturate) {
  EXPECT_EQ(ToInt32Saturated(12.5), 12);
  EXPECT_EQ(ToInt32Saturated(13.5), 14);
  EXPECT_EQ(ToInt32Saturated(-2.5), -2);
  EXPECT_EQ(ToInt32Saturated(1e12), INT32_MAX);
  EXPECT_EQ(ToInt32Saturated(-1e12), INT32_MIN);
}

}  // namespace
}  // namespace vs
