// The selection window's fields: focus, confirmation, the key filter on
// typing and pasting, Enter, and the spin's order against the confirmation.
#include <QClipboard>
#include <QPalette>

#include "ui/selection/selection_screen.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

QPoint UpperHalf(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 4); }

TEST_F(SelectionWindowTest, FocusTurnsTheFieldGreenAndLeavingItConfirms) {
  Open();
  NumericField* outdoor = Field(SelField::OutdoorTemp);
  QTest::mouseClick(outdoor, Qt::LeftButton);
  EXPECT_EQ(outdoor->palette().color(QPalette::Active, QPalette::Base), QColor(0, 255, 0));
  outdoor->selectAll();
  QTest::keyClicks(outdoor, "60");
  // Typed, not yet confirmed: the range check has not run.
  EXPECT_EQ(Text(SelField::OutdoorTemp), "60");
  QTest::keyClick(outdoor, Qt::Key_Tab);
  EXPECT_EQ(Text(SelField::OutdoorTemp), "50");
  EXPECT_EQ(outdoor->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(window->Screen().SpinValue(SelField::OutdoorTemp), 500);
  EXPECT_EQ(Spin(SelField::OutdoorTemp)->value(), 500);
}

// The spin takes the focus when it is pressed, so the typed value is
// confirmed first and the step starts from it, not from the spin's old
// value.
TEST_F(SelectionWindowTest, SpinStepsFromTheTypedValue) {
  Open();
  ASSERT_EQ(Text(SelField::OutdoorTemp), "30");
  TypeInto(SelField::OutdoorTemp, "12");
  ctlGraphicSpin* spin = Spin(SelField::OutdoorTemp);
  QTest::mouseClick(spin, Qt::LeftButton, {}, UpperHalf(spin));
  EXPECT_EQ(Text(SelField::OutdoorTemp), "12.1");
  EXPECT_EQ(window->Screen().Text(SelField::OutdoorTemp), "12.1");
  EXPECT_EQ(spin->value(), 121);
}

TEST_F(SelectionWindowTest, KeyFilterOnTyping) {
  Open();
  QTest::mouseClick(Child<QWidget>("lbloptRoomConditions(0)"), Qt::LeftButton);
  const struct {
    SelField field;
    const char* keys;
    const char* text;
  } cases[] = {
      {SelField::AirflowPerPerson, "1.5a", "15"},     // digits only
      {SelField::AirflowPerPerson, "123456", "1234"},  // four characters at most
      {SelField::RoomHumidity, "45.5.3", "45.53"},     // one separator
      {SelField::OutdoorTemp, "5-", "-5"},             // minus negates in place
      {SelField::OutdoorTemp, "5--", "5"},
      {SelField::OutdoorTemp, "-", ""},                // nothing to negate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Retype(c.field, c.keys);
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(window->Screen().Text(c.field), c.text);
  }
}

TEST_F(SelectionWindowTest, MinusSelectsWhatFollowsTheSign) {
  Open();
  TypeInto(SelField::OutdoorTemp, "5");
  QTest::keyClick(Field(SelField::OutdoorTemp), Qt::Key_Minus);
  EXPECT_EQ(Text(SelField::OutdoorTemp), "-5");
  EXPECT_EQ(Field(SelField::OutdoorTemp)->selectedText(), "5");
  QTest::keyClick(Field(SelField::OutdoorTemp), Qt::Key_Minus);
  EXPECT_EQ(Text(SelField::OutdoorTemp), "5");
  EXPECT_EQ(Field(SelField::OutdoorTemp)->selectedText(), "5");
}

TEST_F(SelectionWindowTest, PasteGoesThroughTheKeyFilter) {
  Open();
  const struct {
    SelField field;
    const char* clipboard;
    const char* text;
  } cases[] = {
      {SelField::RoomHumidity, "4a5.5.1\r\n", "45.51"},
      {SelField::TotalAir, " 1,234 m3/h", "12343"},  // digits only, five at most
      {SelField::OutdoorTemp, "-7", "7"},            // a pasted minus negates an empty field: nothing
  };
  QTest::mouseClick(Child<QWidget>("lbloptRoomConditions(1)"), Qt::LeftButton);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard);
    QApplication::clipboard()->setText(c.clipboard);
    Retype(c.field, "");
    QTest::keySequence(Field(c.field), QKeySequence::Paste);
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(window->Screen().Text(c.field), c.text);
  }
}

// Delete and cut only take characters away; the model sees the text left.
TEST_F(SelectionWindowTest, DeleteReachesTheModel) {
  Open();
  TypeInto(SelField::RoomHumidity, "123");
  Field(SelField::RoomHumidity)->setCursorPosition(0);
  QTest::keyClick(Field(SelField::RoomHumidity), Qt::Key_Delete);
  EXPECT_EQ(window->Screen().Text(SelField::RoomHumidity), "23");
  QTest::keyClick(Field(SelField::RoomHumidity), Qt::Key_Tab);
  EXPECT_EQ(Text(SelField::RoomHumidity), "23");
}

TEST_F(SelectionWindowTest, EnterMovesToTheNextEnabledField) {
  Open();
  QTest::mouseClick(Child<QWidget>("lbloptRoomConditions(0)"), Qt::LeftButton);
  ASSERT_FALSE(window->Screen().HeatersNecessary());  // the heater fields are disabled
  const struct {
    SelField from, to;
  } cases[] = {
      {SelField::AirflowPerPerson, SelField::Persons},
      {SelField::Persons, SelField::OutdoorTemp},  // the total follows the persons: disabled
      {SelField::SupplyPressure, SelField::RoomTemp},
      {SelField::RoomHumidity, SelField::AirflowPerPerson},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    Field(c.from)->setFocus();
    QTest::keyClick(Field(c.from), Qt::Key_Return);
    EXPECT_TRUE(Field(c.to)->hasFocus());
    EXPECT_TRUE(window->Screen().Highlighted(c.to));
  }
}

TEST_F(SelectionWindowTest, EnterConfirmsAndKeepsNoCharacter) {
  Open();
  TypeInto(SelField::RoomTemp, "12.34");
  QTest::keyClick(Field(SelField::RoomTemp), Qt::Key_Enter);
  EXPECT_EQ(Text(SelField::RoomTemp), "12.3");
}

}  // namespace
}  // namespace vs
