// Typing and confirming the selection screen's fields: the key filter, the
// range checks and rounding, the airflow rules of the room conditions, the
// spins, and which confirmations compute.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

class ConfirmTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    Open();
  }
};

TEST_F(ConfirmTest, MinusKeyNegatesInPlace) {
  EXPECT_EQ(screen->Key(SelField::OutdoorTemp, {"", 0, 0}, '-'), std::nullopt);  // nothing to negate
  const auto negative = screen->Key(SelField::OutdoorTemp, {"5", 1, 0}, '-');
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->text, "-5");
  EXPECT_EQ(negative->selectionStart, 1);  // the 5 selected
  EXPECT_EQ(negative->selectionLength, 1);
  EXPECT_EQ(Text(SelField::OutdoorTemp), "-5");
  EXPECT_TRUE(screen->FieldChanged());
  const auto positive = screen->Key(SelField::OutdoorTemp, *negative, '-');
  ASSERT_TRUE(positive);
  EXPECT_EQ(positive->text, "5");
  EXPECT_EQ(positive->selectionStart, 0);  // everything selected
  EXPECT_EQ(positive->selectionLength, 1);
  // A field of digits takes no minus at all.
  EXPECT_EQ(screen->Key(SelField::AirflowPerPerson, {"20", 2, 0}, '-'), std::nullopt);
}

TEST_F(ConfirmTest, SeparatorsByKeyClass) {
  const struct {
    char sep;
    SelField field;
    const char* text;
    char key;
    bool accepted;
  } cases[] = {
      {'.', SelField::RoomHumidity, "50", '.', true},
      {'.', SelField::RoomHumidity, "50.5", '.', false},  // a second separator
      {'.', SelField::AirflowPerPerson, "20", '.', false},
      {',', SelField::RoomHumidity, "50", ',', true},
      {',', SelField::RoomHumidity, "50,5", ',', false},
      {',', SelField::RoomHumidity, "50", '.', false},  // not this user's separator
      {'.', SelField::RoomHumidity, "50", 'a', false},
      {'.', SelField::RoomHumidity, "50", '\r', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + " + c.key);
    sep = c.sep;
    Open();
    const int end = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(screen->Key(c.field, {c.text, end, 0}, c.key).has_value(), c.accepted);
  }
}

// The supply pressure's range in InH2O, 0 to 1.6, has decimals: its digits
// take one decimal separator, so 0.5 is typed as it reads instead of as 05
// (cut to 1.6). Pa and mmH2O stay whole on this screen.
TEST_F(ConfirmTest, PressureTakesADecimalSeparatorWhereItsRangeHasDecimals) {
  const struct {
    std::int16_t unit;
    char sep;
    const char* keys;
    const char* typed;
  } cases[] = {
      {2, '.', "0.5", "0.5"}, {2, ',', "0,5", "0,5"}, {2, '.', "0.4.5", "0.45"},
      {0, '.', "1.5", "15"},  {1, '.', "1.5", "15"},  {2, '.', "0,5", "05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + c.keys);
    units.Pressure = c.unit;
    sep = c.sep;
    Open();
    TextState box = screen->Focus(SelField::SupplyPressure);
    for (const char* k = c.keys; *k; ++k)
      if (auto after = screen->Key(SelField::SupplyPressure, box, *k)) box = *after;
    EXPECT_EQ(box.text, c.typed);
    EXPECT_EQ(Text(SelField::SupplyPressure), c.typed);
  }
  units.Pressure = 2;
  sep = ',';
  Open();
  const SelectionOutcome out = Enter(SelField::SupplyPressure, "0,5");
  EXPECT_EQ(out.text, "0,5");
  EXPECT_TRUE(out.adjustments.empty());
  EXPECT_EQ(screen->SpinValue(SelField::SupplyPressure), 50);
}

// The outdoor temperature is brought into its range, then rounded to a tenth
// with halves away from zero.
TEST_F(ConfirmTest, OutdoorTemperatureRangeAndTenths) {
  const struct {
    std::int16_t unit;
    const char* typed;
    const char* shown;
    std::int32_t spin;
  } cases[] = {
      {0, "60", "50", 500},      {0, "-45", "-40", -400}, {0, "12.34", "12.3", 123},
      {0, "-0.05", "-0.1", -1},  {0, "", "0", 0},         {0, "abc", "0", 0},
      {1, "130", "122", 1220},   {1, "-45", "-40", -400}, {1, "70.88", "70.9", 709},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    units.Temperature = c.unit;
    Open();
    Enter(SelField::OutdoorTemp, c.typed);
    EXPECT_EQ(Text(SelField::OutdoorTemp), c.shown);
    EXPECT_EQ(screen->SpinValue(SelField::OutdoorTemp), c.spin);
  }
}

// The key filter lets a lone separator or minus sign through: no number, so
// the confirmation writes "0" (then the range), never leaves the text.
TEST_F(ConfirmTest, TextsWithoutANumberBecomeZero) {
  const struct {
    SelField field;
    const char* typed;
    const char* shown;
  } cases[] = {
      {SelField::RoomHumidity, ".", "0"},
      {SelField::OutdoorHumidity, "  ", "0"},
      {SelField::Persons, ".", "1"},
      {SelField::TotalAir, "-", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Open();
    if (c.field == SelField::TotalAir) screen->ChooseRoomConditions(1);
    Enter(c.field, c.typed);
    EXPECT_EQ(Text(c.field), c.shown);
  }
}

TEST_F(ConfirmTest, FixedRangesPerUnit) {
  const struct {
    UnitSettings units;
    int roomConditions;
    SelField field;
    const char* typed;
    const char* shown;
    const char* adjustment;
  } cases[] = {
      {{}, 0, SelField::RoomHumidity, "101", "100", "lowered to 100 %: the most allowed"},
      {{}, 0, SelField::Persons, "0", "1", "raised to 1: the least allowed"},
      {{}, 0, SelField::AirflowPerPerson, "600", "500", "lowered to 500 m3/h: the most allowed"},
      {{}, 1, SelField::TotalAir, "40000", "32767", "lowered to 32767 m3/h: the most allowed"},
      {{}, 0, SelField::SupplyPressure, "401", "400", "lowered to 400 Pa: the most allowed"},
      {{}, 0, SelField::OutdoorHumidity, "100.5", "100", "lowered to 100 %: the most allowed"},
      {{0, 0, 1, 0}, 1, SelField::TotalAir, "9500", "9102", "lowered to 9102 l/s: the most allowed"},
      {{0, 0, 2, 0}, 0, SelField::AirflowPerPerson, "300", "294", "lowered to 294 CFM: the most allowed"},
      {{0, 2, 0, 0}, 0, SelField::SupplyPressure, "2", "1.6", "lowered to 1.6 InH2O: the most allowed"},
      {{0, 1, 0, 0}, 0, SelField::SupplyPressure, "41", "40", "lowered to 40 mmH2O: the most allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    units = c.units;
    Open();
    screen->ChooseRoomConditions(c.roomConditions);
    const SelectionOutcome out = Enter(c.field, c.typed);
    EXPECT_TRUE(out.confirmed);
    EXPECT_EQ(out.text, c.shown);
    ASSERT_EQ(out.adjustments.size(), 1u);
    EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::Range);
    EXPECT_EQ(out.adjustments[0].from, c.typed);
    EXPECT_EQ(out.adjustments[0].text, c.adjustment);
  }
}

// The spin follows the confirmed value at its scale: tenths, hundredths of
// an InH2O, tens of watts (halves to even).
TEST_F(ConfirmTest, SpinTakesTheConfirmedValue) {
  units.Pressure = 2;
  Open();
  Enter(SelField::RoomHumidity, "45.5");
  EXPECT_EQ(screen->SpinValue(SelField::RoomHumidity), 455);
  Enter(SelField::SupplyPressure, "0.85");
  EXPECT_EQ(screen->SpinValue(SelField::SupplyPressure), 85);
  screen->ChooseInletHeater(0);
  Enter(SelField::AfterHeaterPower, "125");
  EXPECT_EQ(screen->SpinValue(SelField::AfterHeaterPower), 12);  // 12.5 to even
  Enter(SelField::AfterHeaterPower, "135");
  EXPECT_EQ(screen->SpinValue(SelField::AfterHeaterPower), 14);
}

TEST_F(ConfirmTest, SpinChangeWritesTheTextAndConfirms) {
  units.Pressure = 2;
  Open();
  screen->ChooseInletHeater(0);
  const struct {
    SelField field;
    double spin;
    const char* text;
  } cases[] = {
      {SelField::OutdoorTemp, -3, "-0.3"},   {SelField::OutdoorTemp, 255, "25.5"},
      {SelField::RoomHumidity, 455, "45.5"}, {SelField::SupplyPressure, 80, "0.8"},
      {SelField::PreHeaterPower, 50, "500"}, {SelField::Persons, 12, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const int before = redraws;
    screen->SpinChange(c.field, c.spin);
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(redraws, before + 1);  // confirmed and computed
    EXPECT_FALSE(screen->FieldChanged());
  }
  // A disabled field's spin cannot be stepped: the total per person keeps
  // its product (the 51400 W a disabled after-heater once took stayed out of
  // range). The program still writes it, which only shows.
  screen->ChooseRoomConditions(0);
  screen->ChooseInletHeater(1);
  const int before = redraws;
  const std::string total = Text(SelField::TotalAir);
  const std::int32_t spin = screen->SpinValue(SelField::TotalAir);
  screen->SpinChange(SelField::TotalAir, 900);
  EXPECT_EQ(Text(SelField::TotalAir), total);
  EXPECT_EQ(screen->SpinValue(SelField::TotalAir), spin);
  screen->SpinChange(SelField::AfterHeaterPower, 5140);
  EXPECT_EQ(Text(SelField::AfterHeaterPower), "0");
  screen->WriteSpin(SelField::TotalAir, 900);
  EXPECT_EQ(Text(SelField::TotalAir), "900");
  EXPECT_EQ(redraws, before);
  screen->SetEventsEnabled(false);
  screen->SpinChange(SelField::OutdoorTemp, 100);
  EXPECT_EQ(redraws, before);
  EXPECT_TRUE(screen->FieldChanged());
}

TEST_F(ConfirmTest, OnlyAChangedFieldComputes) {
  const int before = redraws;
  SelectionOutcome out = screen->Confirm(SelField::OutdoorTemp);
  EXPECT_FALSE(out.confirmed);
  EXPECT_EQ(redraws, before);
  screen->Type(SelField::OutdoorTemp, "30");  // the same text: no change
  EXPECT_FALSE(screen->Confirm(SelField::OutdoorTemp).confirmed);
  out = Enter(SelField::OutdoorTemp, "28");
  EXPECT_TRUE(out.confirmed);
  EXPECT_EQ(redraws, before + 1);
  EXPECT_TRUE(settingsModified);
  EXPECT_FALSE(screen->Confirm(SelField::OutdoorTemp).confirmed);
}

TEST_F(ConfirmTest, DisabledFieldsCannotBeTyped) {
  EXPECT_FALSE(screen->Type(SelField::TotalAir, "900"));  // room conditions per person
  EXPECT_FALSE(screen->Type(SelField::ExtractPressure, "100"));
  EXPECT_FALSE(screen->Key(SelField::TotalAir, {"400", 3, 0}, '1'));
  EXPECT_EQ(Text(SelField::TotalAir), "400");
}

// 500 m3/h per person for 70 persons is 35000 > 32767: the field just left
// gives way, and the total is the product.
TEST_F(ConfirmTest, PersonsTimesAirflowIsCutToTheLargestTotal) {
  Enter(SelField::AirflowPerPerson, "500");
  SelectionOutcome out = Enter(SelField::Persons, "70");
  EXPECT_EQ(Text(SelField::Persons), "65");
  EXPECT_EQ(Text(SelField::TotalAir), "32500");
  EXPECT_EQ(screen->SpinValue(SelField::TotalAir), 32500);
  EXPECT_EQ(screen->SpinValue(SelField::Persons), 65);
  ASSERT_EQ(out.adjustments.size(), 1u);
  EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::PersonsProduct);
  EXPECT_EQ(out.adjustments[0].text, "lowered to 65: the total supply air may not exceed 32767 m3/h");

  // The other way round the airflow per person gives way: Fix(32767 / 70).
  Enter(SelField::AirflowPerPerson, "400");
  Enter(SelField::Persons, "70");
  EXPECT_EQ(Text(SelField::TotalAir), "28000");
  Enter(SelField::AirflowPerPerson, "500");
  EXPECT_EQ(Text(SelField::AirflowPerPerson), "468");
  EXPECT_EQ(Text(SelField::TotalAir), "32760");
}

// Persons are read as they were typed, in the user's number format: the
// half person counts with either separator (the total is whole: 37.5 -> 38),
// and 500 × 65,6 passes the largest total, so the persons are cut.
TEST_F(ConfirmTest, PersonsAreReadInTheUsersNumberFormat) {
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    sep = separator;
    Open();
    Enter(SelField::Persons, std::string("12") + separator + "5");
    EXPECT_EQ(Text(SelField::TotalAir), "250");
    Enter(SelField::AirflowPerPerson, "3");
    EXPECT_EQ(Text(SelField::TotalAir), "38");
    Enter(SelField::AirflowPerPerson, "500");
    Enter(SelField::Persons, std::string("65") + separator + "6");
    EXPECT_EQ(Text(SelField::Persons), "65");
    EXPECT_EQ(Text(SelField::TotalAir), "32500");
  }
}

// A pre-heater may warm the required air by 20 K at most:
// Fix(400 × 1.2 × 0.24 × 20 / 860 × 1000) = 2679 W.
TEST_F(ConfirmTest, PreHeaterIsCutWhenTheRequiredAirIsConfirmed) {
  const struct {
    const char* how;
    int roomConditions;
    std::vector<std::pair<SelField, const char*>> steps;
  } cases[] = {
      {"total supply air", 1, {{SelField::TotalAir, "1000"}, {SelField::TotalAir, "400"}}},
      {"persons", 0, {{SelField::AirflowPerPerson, "40"}, {SelField::Persons, "10"}}},
      {"airflow per person", 0, {{SelField::Persons, "40"}, {SelField::AirflowPerPerson, "10"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Open();
    screen->ChooseInletHeater(0);
    screen->ChooseRoomConditions(c.roomConditions);
    Enter(SelField::PreHeaterPower, "5000");
    EXPECT_EQ(Text(SelField::PreHeaterPower), "5000");  // within 0 to 32767
    SelectionOutcome out;
    for (const auto& [field, text] : c.steps) out = Enter(field, text);
    EXPECT_EQ(Text(SelField::TotalAir), "400");
    EXPECT_EQ(Text(SelField::PreHeaterPower), "2679");
    ASSERT_FALSE(out.adjustments.empty());
    EXPECT_EQ(out.adjustments[0].reason, AdjustmentReason::PreHeaterTwentyKelvin);
    EXPECT_EQ(out.adjustments[0].text, "lowered to 2679 W: the most that warms the required air by 20 K");
    // The confirmation reports the other fields it changed.
    bool preHeaterReported = false;
    for (const FieldChange& ch : out.changes)
      preHeaterReported |= ch.field == SelField::PreHeaterPower && ch.text == "2679";
    EXPECT_TRUE(preHeaterReported);
    EXPECT_EQ(state.PreHeaterPower, 2679);
  }
}

// Rows of type "0" ignore the static pressure: the field shows "N/A" and
// keeps the number, which its spin holds and the next model gets back.
TEST_F(ConfirmTest, SupplyPressureNotApplicable) {
  catalogue.clear();
  models = {{0, "ALL"}};
  AddRow({.name = "FREE", .c0 = 420, .type = "0"});
  Open();
  EXPECT_EQ(Text(SelField::SupplyPressure), "N/A");
  EXPECT_DOUBLE_EQ(screen->StoredSupplyPressure(), 100);
  Enter(SelField::SupplyPressure, "150");
  EXPECT_EQ(Text(SelField::SupplyPressure), "N/A");
  EXPECT_DOUBLE_EQ(screen->StoredSupplyPressure(), 150);
  EXPECT_EQ(screen->SpinValue(SelField::SupplyPressure), 150);
  EXPECT_FALSE(screen->Results().supplyPressureApplies);
}

}  // namespace
}  // namespace vs::test
