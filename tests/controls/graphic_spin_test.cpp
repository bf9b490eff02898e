/*
 * Checks ctlGraphicSpin, an up/down control drawn from pictures. It covers stepping at a press and
 * repeating while held, limits, rounding of written values, the focus handover from a field being
 * edited, arrow keys, pictures, size and accessibility. SpinTest gives the spin a FakeRepeatTimer,
 * so repeats happen only when a test calls Tick, and the timer's Active and Interval show what the
 * control asked for. Change signals are counted. A line edit beside the spin gives the focus
 * somewhere else to be.
 */
#include "controls/graphic_spin.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <functional>
#include <limits>

#include "controls/control_fixtures.h"

namespace vs {
namespace {

class SpinTest : public test::WidgetTest {
 public:  // the table's cases reach in through a reference
  void SetUp() override {
    window.resize(200, 100);
    field = new QLineEdit(&window);
    field->setGeometry(10, 10, 80, 22);
    spin = new ctlGraphicSpin(&window);
    spin->move(100, 10);
    // The raw pointer is taken before the unique_ptr is moved into the spin; it stays usable while
    // the spin keeps the clock.
    auto clock = std::make_unique<test::FakeRepeatTimer>();
    timer = clock.get();
    spin->SetRepeatTimer(std::move(clock));
    QObject::connect(spin, &ctlGraphicSpin::Change, [this] { ++changes; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Limits(int value, int min, int max) {
    spin->setPMin(QString::number(min));
    spin->setPMax(QString::number(max));
    spin->setPValue(QString::number(value));
  }
  // Two pixels from the top and from the bottom edge lie in the up and down halves for any picture
  // height.
  QPoint Upper() const { return {spin->width() / 2, 2}; }
  QPoint Lower() const { return {spin->width() / 2, spin->height() - 2}; }

  QWidget window;
  QLineEdit* field = nullptr;
  ctlGraphicSpin* spin = nullptr;
  test::FakeRepeatTimer* timer = nullptr;
  int changes = 0;
};

TEST_F(SpinTest, HeldButtonStepsAtThePressThenOnEveryTickUpToTheLimit) {
  const struct {
    const char* name;
    int value, min, max;
    bool up;
    int ticks;
    int valueAtPress, changesAtPress;
    int valueAfterTicks, changesAfterTicks;
  } cases[] = {
      {"up inside the limits", 5, 0, 10, true, 3, 6, 1, 9, 4},
      {"up held at the maximum", 10, 0, 10, true, 3, 10, 1, 10, 1},
      {"down from zero at a minimum of zero", 0, 0, 10, false, 2, 0, 1, 0, 1},
      {"down reaching the minimum while held", 2, 0, 10, false, 3, 1, 1, 0, 2},
      {"down from a written value beyond the maximum", 500, 0, 400, false, 1, 499, 1, 498, 2},
      {"up from a written value beyond the maximum", 500, 0, 400, true, 2, 500, 1, 500, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Limits(c.value, c.min, c.max);
    changes = 0;
    QTest::mousePress(spin, Qt::LeftButton, {}, c.up ? Upper() : Lower());
    EXPECT_EQ(spin->value(), c.valueAtPress);
    EXPECT_EQ(changes, c.changesAtPress);
    // Half 1 is the upper (up) half and 2 the lower (down) half; 0 means nothing is pressed.
    EXPECT_EQ(spin->PressedHalf(), c.up ? 1 : 2);
    EXPECT_TRUE(timer->Active());
    EXPECT_EQ(timer->Interval(), 500);
    for (int i = 0; i < c.ticks; ++i) timer->Tick();
    // After the first tick the interval drops from 500 to 20; the release stops the clock and puts
    // 500 back for the next press.
    EXPECT_EQ(timer->Interval(), 20);
    EXPECT_EQ(spin->value(), c.valueAfterTicks);
    EXPECT_EQ(changes, c.changesAfterTicks);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, c.up ? Upper() : Lower());
    EXPECT_EQ(spin->PressedHalf(), 0);
    EXPECT_FALSE(timer->Active());
    EXPECT_EQ(timer->Interval(), 500);
    EXPECT_EQ(changes, c.changesAfterTicks);
  }
}

TEST_F(SpinTest, RepeatEndsWhenThePressCannotBeReleasedAnyMore) {
  const struct {
    const char* name;
    void (*end)(SpinTest&);
  } cases[] = {
      {"focus taken", [](SpinTest& t) { t.field->setFocus(); }},
      {"release", [](SpinTest& t) { QTest::mouseRelease(t.spin, Qt::LeftButton, {}, t.Upper()); }},
      {"hidden", [](SpinTest& t) { t.spin->hide(); }},
      {"disabled", [](SpinTest& t) { t.spin->setEnabled(false); }},
      {"window hidden", [](SpinTest& t) { t.window.hide(); }},
  };
  // Every case must stop the clock, reset the interval and clear the pressed half. Here 5 steps to
  // 6 at the press and to 7 on the first tick, and the extra Tick after the end must leave 7.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases hide the window, hide the spin or disable it, so each case restores all three
    // first.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    spin->show();
    spin->setEnabled(true);
    Limits(5, 0, 100);
    QTest::mousePress(spin, Qt::LeftButton, {}, Upper());
    timer->Tick();
    ASSERT_EQ(timer->Interval(), 20);
    ASSERT_TRUE(spin->hasFocus());
    c.end(*this);
    EXPECT_FALSE(timer->Active());
    EXPECT_EQ(timer->Interval(), 500);
    EXPECT_EQ(spin->PressedHalf(), 0);
    timer->Tick();
    EXPECT_EQ(spin->value(), 7);
  }
}

TEST_F(SpinTest, MiddleLineCountsAsTheLowerHalf) {
  const struct {
    int pictureHeight, y, half;
  } cases[] = {{22, 0, 1}, {22, 10, 1}, {22, 11, 2}, {22, 21, 2}, {21, 10, 1}, {21, 11, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.pictureHeight << ", y " << c.y);
    const QPixmap picture = test::Solid({17, c.pictureHeight}, Qt::gray);
    spin->setPNormalPic(picture);
    spin->setPUpPressedPic(picture);
    spin->setPDownPressedPic(picture);
    // The spin takes the picture's height, so y is measured against it.
    ASSERT_EQ(spin->height(), c.pictureHeight);
    Limits(5, 0, 10);
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(8, c.y));
    EXPECT_EQ(spin->PressedHalf(), c.half);
    EXPECT_EQ(spin->value(), c.half == 1 ? 6 : 4);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(8, c.y));
  }
}

TEST_F(SpinTest, WrittenTextRoundsHalvesToEvenWithoutClampOrChange) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12.5", 12},         {"13.5", 14},           {"-2.5", -2},           {"-3.5", -4},
      {" 7 ", 7},           {"500", 500},           {"1e12", 2147483647},   {"-1e12", -2147483648LL},
      {"abc", 99},          {"", 99},               {"12,5", 99},
  };
  // The 0..400 limits are not applied to written text: "500" stays 500, the maximum is unchanged,
  // and no Change is emitted.
  Limits(0, 0, 400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Writing 99 first makes an ignored text show up as 99.
    spin->setPValue(QStringLiteral("99"));
    spin->setPValue(QString::fromUtf8(c.text));
    EXPECT_EQ(spin->value(), c.expected);
    EXPECT_EQ(spin->pValue(), QString::number(c.expected));
  }
  EXPECT_EQ(spin->maximum(), 400);
  EXPECT_EQ(changes, 0);
}

TEST_F(SpinTest, WrittenTextFollowsTheDecimalComma) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // With a decimal-comma default locale, "12,5" becomes 12, and the point form is still accepted.
  // The maximum written with a comma rounds too, 40.5 to 40.
  spin->setPValue(QStringLiteral("12,5"));
  EXPECT_EQ(spin->value(), 12);
  spin->setPValue(QStringLiteral("13.5"));  // the program's own invariant texts
  EXPECT_EQ(spin->value(), 14);
  spin->setPMax(QStringLiteral("40,5"));
  EXPECT_EQ(spin->pMax(), "40");
  // The default locale is shared by the whole process, so it is reset for later tests.
  QLocale::setDefault(QLocale::c());
}

TEST_F(SpinTest, WrittenNumbersRoundHalvesToEven) {
  const struct {
    double value;
    int expected;
  } cases[] = {{12.5, 12}, {13.5, 14}, {-0.5, 0}, {3e9, std::numeric_limits<qint32>::max()}};
  for (const auto& c : cases) {
    spin->setPValue(c.value);
    EXPECT_EQ(spin->value(), c.expected) << c.value;
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(SpinTest, EachClickOfADoubleClickStepsOnce) {
  Limits(5, 0, 10);
  // Both presses of the double-click step (5 to 7, two Changes), and nothing is left pressed or
  // repeating afterwards.
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, spin->mapTo(&window, Upper()));
  EXPECT_EQ(spin->value(), 7);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(spin->PressedHalf(), 0);
  EXPECT_FALSE(timer->Active());
}

// The field being edited is confirmed on its focus-out; the step must come
// after that, or it would step the value the field is about to replace.
TEST_F(SpinTest, PressTakesTheFocusBeforeStepping) {
  struct FocusOutWatch : QObject {
    std::function<void()> onFocusOut;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut && onFocusOut) onFocusOut();
      return false;
    }
  } watch;
  field->installEventFilter(&watch);
  int changesAtFocusOut = -1;
  // When the field loses focus, no step may have happened yet (changes 0). The field's write of 20
  // then lands first, and the step turns it into 21.
  watch.onFocusOut = [&] {
    changesAtFocusOut = changes;
    spin->setPValue(QStringLiteral("20"));  // the confirmed field writes the spinner
  };
  Limits(5, 0, 100);
  field->setFocus();
  QTest::mousePress(spin, Qt::LeftButton, {}, Upper());
  EXPECT_EQ(changesAtFocusOut, 0);
  EXPECT_TRUE(spin->hasFocus());
  EXPECT_EQ(spin->value(), 21);
  EXPECT_EQ(changes, 1);
}

// A field that refuses its text takes the focus back on its focus-out (after
// its message). The press is then dropped, and the field is asked only once.
TEST_F(SpinTest, PressIsDroppedWhenTheFieldKeepsTheFocus) {
  // Setting the focus back inside its own focus-out keeps the focus in the field. The spin must
  // then drop the press: no step, no Change, no clock, and only one focus-out.
  struct Refuse : QObject {
    QLineEdit* field = nullptr;
    int refusals = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::FocusOut) {
        ++refusals;
        field->setFocus();
      }
      return false;
    }
  } refuse;
  refuse.field = field;
  Limits(5, 0, 100);
  field->setFocus();
  field->installEventFilter(&refuse);
  QTest::mousePress(spin, Qt::LeftButton, {}, Upper());
  // While installed, the filter would refuse every later focus-out of the field, teardown
  // included.
  field->removeEventFilter(&refuse);
  EXPECT_EQ(refuse.refusals, 1);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(spin->value(), 5);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(timer->Active());
}

TEST_F(SpinTest, ArrowKeysStepOnceEach) {
  Limits(5, 0, 6);
  spin->setFocus();
  // The second Up meets the maximum of 6 and leaves 6, yet still counts a Change, as a press at a
  // limit does. Keys never start the repeat clock.
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->value(), 6);
  EXPECT_EQ(changes, 2);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->value(), 5);
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(timer->Active());
  EXPECT_EQ(spin->PressedHalf(), 0);
}

TEST_F(SpinTest, ShowsThePictureOfThePressedHalf) {
  spin->setPNormalPic(test::Solid({17, 22}, Qt::red));
  spin->setPUpPressedPic(test::Solid({17, 22}, Qt::green));
  spin->setPDownPressedPic(test::Solid({17, 22}, Qt::blue));
  Limits(5, 0, 10);
  // Pixel (8,11) lies in the middle of the 17x22 pictures, whichever half is pressed.
  auto shown = [&] { return spin->grab().toImage().pixelColor(8, 11); };
  EXPECT_EQ(shown(), QColor(Qt::red));
  QTest::mousePress(spin, Qt::LeftButton, {}, Upper());
  EXPECT_EQ(shown(), QColor(Qt::green));
  QTest::mouseRelease(spin, Qt::LeftButton, {}, Upper());
  QTest::mousePress(spin, Qt::LeftButton, {}, Lower());
  EXPECT_EQ(shown(), QColor(Qt::blue));
  QTest::mouseRelease(spin, Qt::LeftButton, {}, Lower());
  EXPECT_EQ(shown(), QColor(Qt::red));
}

TEST_F(SpinTest, TakesTheSizeOfItsPictureAtAnyPixelRatio) {
  // At pixel ratio 2 the picture holds 30x40 device pixels, but the spin measures 15x20 and
  // ignores resize.
  spin->setPNormalPic(test::Solid({15, 20}, Qt::red, 2));
  ASSERT_EQ(spin->pNormalPic().size(), QSize(30, 40));
  EXPECT_EQ(spin->size(), QSize(15, 20));
  spin->resize(60, 60);
  EXPECT_EQ(spin->size(), QSize(15, 20));
}

TEST_F(SpinTest, AccessibleAsASpinBoxWithAValue) {
  Limits(5, 0, 10);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spin);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::SpinBox);
  EXPECT_EQ(a->text(QAccessible::Value), "5");
  QAccessibleValueInterface* v = a->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 5);
  EXPECT_EQ(v->minimumValue().toInt(), 0);
  EXPECT_EQ(v->maximumValue().toInt(), 10);

  // Unlike the text and number setters, a value set through accessibility emits Change and is
  // clamped: 7.5 rounds to 8, and 99 becomes the maximum 10. The decrease action then steps 10
  // down to 9.
  v->setCurrentValue(7.5);
  EXPECT_EQ(spin->value(), 8);
  EXPECT_EQ(changes, 1);
  v->setCurrentValue(99);
  EXPECT_EQ(spin->value(), 10);
  EXPECT_EQ(changes, 2);

  QAccessibleActionInterface* actions = a->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(spin->value(), 9);
  EXPECT_EQ(changes, 3);

  spin->setAccessibleName("Outdoor temperature");
  EXPECT_EQ(a->text(QAccessible::Name), "Outdoor temperature");
}

}  // namespace
}  // namespace vs
