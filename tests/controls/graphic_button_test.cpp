/*
 * Checks ctlGraphicButton inside a real, shown window. It covers which mouse and key sequences
 * emit Click and how often, which of its three pictures is painted at rest, with focus and when
 * pressed, how its size follows the shown picture, where its caption sits and with which font, and
 * what it offers to accessibility tools. Every test starts from ButtonTest::SetUp, which leaves
 * the button unfocused and unpressed beside a line edit. The colour read back from a grabbed image
 * tells which picture is on screen.
 */
#include "controls/graphic_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

#include "controls/control_fixtures.h"

namespace vs {
namespace {

class ButtonTest : public test::WidgetTest {
 protected:
  // The wait for an active window must come before any setFocus call, or the focus requests would
  // have no effect. Focusing the line edit last leaves the button showing its normal, red picture.
  void SetUp() override {
    window.resize(300, 100);
    other = new QLineEdit(&window);
    other->setGeometry(150, 10, 80, 22);
    button = new ctlGraphicButton(&window);
    button->move(10, 10);
    button->setPNormalPic(test::Solid({80, 24}, Qt::red));
    button->setPFocusedPic(test::Solid({80, 24}, Qt::green));
    button->setPPressedPic(test::Solid({80, 24}, Qt::blue));
    // The lambda only counts; tests reset clicks themselves before each activation they check.
    QObject::connect(button, &ctlGraphicButton::Click, [this] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
  }

  // Pixel (1,1) lies inside each 80x24 picture, so its colour names the picture painted: red for
  // normal, green for focused, blue for pressed.
  QColor Shown() const { return button->grab().toImage().pixelColor(1, 1); }

  QWidget window;
  QLineEdit* other = nullptr;
  ctlGraphicButton* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOncePerActivationAndNeverOnARejectedOne) {
  // Each case drives the button one way and gives the Click count it must produce; 0 marks an
  // activation the button must reject.
  const struct {
    const char* name;
    void (*act)(ctlGraphicButton*);
    int clicks;
  } cases[] = {
      {"mouse click", [](ctlGraphicButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); }, 1},
      {"mouse released outside",
       [](ctlGraphicButton* b) {
         // The release at x 200 lies outside the 80-pixel-wide button, so the press must end
         // without a click.
         QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
         QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 5));
       },
       0},
      {"right button", [](ctlGraphicButton* b) { QTest::mouseClick(b, Qt::RightButton, {}, QPoint(5, 5)); }, 0},
      {"space", [](ctlGraphicButton* b) { QTest::keyClick(b, Qt::Key_Space); }, 1},
      {"return", [](ctlGraphicButton* b) { QTest::keyClick(b, Qt::Key_Return); }, 1},
      {"keypad enter", [](ctlGraphicButton* b) { QTest::keyClick(b, Qt::Key_Enter); }, 1},
      {"space held with key repeat",
       [](ctlGraphicButton* b) {
         // The two sends are auto-repeat presses (last argument true); they must neither click nor
         // restart the press, leaving one click at the real release.
         QTest::keyPress(b, Qt::Key_Space);
         QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
         QApplication::sendEvent(b, &repeat);
         QApplication::sendEvent(b, &repeat);
         QTest::keyRelease(b, Qt::Key_Space);
       },
       1},
      {"space pressed, another key released",
       [](ctlGraphicButton* b) {
         // Releasing a different key must not complete the press; the press stays until the loop
         // moves the focus away.
         QTest::keyPress(b, Qt::Key_Space);
         QTest::keyRelease(b, Qt::Key_Return);
       },
       0},
      {"other key", [](ctlGraphicButton* b) { QTest::keyClick(b, Qt::Key_A); }, 0},
      {"disabled while held",
       [](ctlGraphicButton* b) {
         QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
         // Disabling must drop the press at once, so the later release finds nothing to complete.
         b->setEnabled(false);
         EXPECT_FALSE(b->isPressed());
         QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
       },
       0},
      {"hidden while held",
       [](ctlGraphicButton* b) {
         QTest::keyPress(b, Qt::Key_Space);
         // Hiding must likewise drop a key press, so the release after it gives no click.
         b->hide();
         EXPECT_FALSE(b->isPressed());
         QTest::keyRelease(b, Qt::Key_Space);
       },
       0},
  };
  // Cases disable, hide or leave a press behind, so each one first restores an enabled, shown,
  // focused button and a zero count.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button->setEnabled(true);
    button->show();
    button->setFocus();
    clicks = 0;
    c.act(button);
    EXPECT_EQ(clicks, c.clicks);
    other->setFocus();  // ends a press left hanging by a key
    EXPECT_FALSE(button->isPressed());
  }
}

// With the keyboard, the press only shows the pressed state; Click comes with the release.
TEST_F(ButtonTest, KeyboardClickComesOnTheRelease) {
  button->setFocus();
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(clicks, 0);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EachClickOfADoubleClickClicks) {
  // Sent through the window handle at the button's mapped point, so the events take the window's
  // normal path; the second press of the double-click must count as a click of its own, giving 2.
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, QPoint(5, 5)));
  EXPECT_EQ(clicks, 2);
}

// Focus alone switches red to green, a press shows blue, and the release returns to the focused
// picture rather than the normal one.
TEST_F(ButtonTest, ShowsThePictureOfItsState) {
  EXPECT_EQ(Shown(), QColor(Qt::red));
  button->setFocus();
  EXPECT_EQ(Shown(), QColor(Qt::green));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Shown(), QColor(Qt::blue));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Shown(), QColor(Qt::green));
  other->setFocus();
  EXPECT_EQ(Shown(), QColor(Qt::red));
}

// Resizing is ignored because the size always follows the picture in use, so a 90x30 pressed
// picture enlarges the button only while it is held.
TEST_F(ButtonTest, TakesTheSizeOfThePictureItShows) {
  EXPECT_EQ(button->size(), QSize(80, 24));
  button->resize(200, 100);
  EXPECT_EQ(button->size(), QSize(80, 24));
  button->setPPressedPic(test::Solid({90, 30}, Qt::blue));
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->size(), QSize(90, 30));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->size(), QSize(80, 24));
  // A picture for a dense screen keeps its size in the widget's own pixels.
  other->setFocus();
  // At pixel ratio 2, the 70x20 picture holds 140x40 device pixels, yet the widget measures 70x20.
  button->setPNormalPic(test::Solid({70, 20}, Qt::red, 2));
  ASSERT_EQ(button->pNormalPic().size(), QSize(140, 40));
  EXPECT_EQ(button->size(), QSize(70, 20));
}

// Centring is checked by symmetry: twice the origin plus the text extent equals the button size,
// within 2 pixels for rounding. A press moves the caption exactly 2 pixels down.
TEST_F(ButtonTest, CaptionIsCentredAndSinksWhilePressed) {
  button->setPCaption("Print");
  const QPoint rest = button->CaptionOrigin();
  const QFontMetricsF metrics(button->CaptionDrawFont(), button);
  EXPECT_NEAR(2 * rest.x() + metrics.horizontalAdvance("Print"), 80, 2);
  EXPECT_NEAR(2 * rest.y() + metrics.height(), 24, 2);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->CaptionOrigin(), rest + QPoint(0, 2));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->CaptionOrigin(), rest);
}

TEST_F(ButtonTest, CaptionFontTakesNameWeightAndPointSizeAtTheScreenResolution) {
  QFont font("Arial", 12);
  font.setBold(true);
  button->setPFont(font);
  const QFont drawn = button->CaptionDrawFont();
  EXPECT_EQ(drawn.family(), "Arial");
  EXPECT_TRUE(drawn.bold());
  // 12 points x 20 twips per point / 15 twips per pixel at 96 dpi.
  EXPECT_EQ(drawn.pixelSize(), 12 * button->logicalDpiX() / 72);
}

// Both images are converted to RGB32, so the comparison does not depend on the formats of a
// grabbed and a filled image.
TEST_F(ButtonTest, EmptyCaptionShowsOnlyThePicture) {
  const QImage picture = test::Solid({80, 24}, Qt::red).toImage().convertToFormat(QImage::Format_RGB32);
  auto drawn = [&] { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  button->setPCaption("OK");
  EXPECT_NE(drawn(), picture);
  button->setPCaption("");
  EXPECT_EQ(drawn(), picture);
}

// The name follows the caption until an accessible name is set. The press action clicks like the
// mouse, but not on a disabled button.
TEST_F(ButtonTest, AccessibleAsAPushButtonNamedByItsCaption) {
  button->setPCaption("Specification");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_EQ(a->text(QAccessible::Name), "Specification");
  button->setAccessibleName("Open the specification sheet");
  EXPECT_EQ(a->text(QAccessible::Name), "Open the specification sheet");

  QAccessibleActionInterface* actions = a->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  button->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vs
