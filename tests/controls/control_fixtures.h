// Helpers of the picture-control tests: a repeat clock fired by hand and
// plain one-colour pictures whose pixels tell which one is shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPixmap>
#include <QSize>

#include "controls/repeat_timer.h"

namespace vs::test {

// One application for every test, made on first use and never destroyed:
// Qt's own statics made later (the input devices simulated events create)
// would otherwise be gone before the application's destructor reaches them.
inline QApplication& ControlsApp() {
  static int argc = 1;
  static char name[] = "controls_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Makes the application before the fixture's own widgets.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { ControlsApp(); }
};

class FakeRepeatTimer : public RepeatTimer {
 public:
  void Start(int intervalMs) override {
    active_ = true;
    interval_ = intervalMs;
  }
  void SetInterval(int intervalMs) override { interval_ = intervalMs; }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }
  int Interval() const override { return interval_; }
  // One tick, as the clock would give it; a stopped clock gives none.
  void Tick() {
    if (active_) Fire();
  }

 private:
  bool active_ = false;
  int interval_ = 0;
};

inline QPixmap Solid(QSize size, QColor colour, qreal dpr = 1) {
  QPixmap picture(size * dpr);
  picture.setDevicePixelRatio(dpr);
  picture.fill(colour);
  return picture;
}

}  // namespace vs::test
