// Scaling a window from its recorded layout: nested children and lines
// follow the window's size, fonts the smaller factor, and a minimised window
// is left alone.
#include "ui/widgets/price/screen_scaling.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QCoreApplication>
#include <QTest>

#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

class ScreenScalingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 200);
    QFont f = window.font();
    f.setPointSizeF(10);
    window.setFont(f);
    frame = new QFrame(&window);
    frame->setGeometry(40, 20, 200, 100);
    label = new QLabel("Price", frame);  // nested: relative to the frame
    label->setGeometry(10, 10, 80, 20);
    QFont big = label->font();
    big.setPointSizeF(12);
    label->setFont(big);
    line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, 150, 400, 4);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    scaling = new ScreenScaling(&window);
  }
  // The resize reaches the window through the event loop.
  void Resize(int w, int h) {
    window.resize(w, h);
    QCoreApplication::processEvents();
  }
  QApplication& app = test::QtApp();  // before any widget exists
  QWidget window;
  QFrame* frame = nullptr;
  QLabel* label = nullptr;
  QFrame* line = nullptr;
  ScreenScaling* scaling = nullptr;
};

TEST_F(ScreenScalingTest, DoublingTheWidthDoublesLeftsAndWidthsOnly) {
  Resize(800, 200);
  EXPECT_EQ(frame->geometry(), QRect(80, 20, 400, 100));
  EXPECT_EQ(label->geometry(), QRect(20, 10, 160, 20));
  EXPECT_EQ(line->geometry(), QRect(0, 150, 800, 4));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
}

TEST_F(ScreenScalingTest, HalvingBothHalvesPositionsSizesAndFonts) {
  Resize(200, 100);
  EXPECT_EQ(frame->geometry(), QRect(20, 10, 100, 50));
  EXPECT_EQ(label->geometry(), QRect(5, 5, 40, 10));
  EXPECT_EQ(line->geometry(), QRect(0, 75, 200, 2));
  EXPECT_NEAR(label->font().pointSizeF(), 6, 0.5);
  EXPECT_NEAR(frame->font().pointSizeF(), 5, 0.5);

  // Back to the design size: the record, not the last scaled state, counts.
  Resize(400, 200);
  EXPECT_EQ(label->geometry(), QRect(10, 10, 80, 20));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
}

TEST_F(ScreenScalingTest, ATinyWindowNeverAsksForAFontOfZero) {
  Resize(4, 2);
  EXPECT_GT(label->font().pointSizeF(), 0);
  EXPECT_GT(window.font().pointSizeF(), 0);
}

TEST_F(ScreenScalingTest, AMinimisedWindowIsLeftAlone) {
  window.setWindowState(Qt::WindowMinimized);
  Resize(800, 400);
  EXPECT_EQ(frame->geometry(), QRect(40, 20, 200, 100));
}

}  // namespace
}  // namespace vs
