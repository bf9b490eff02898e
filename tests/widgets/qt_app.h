// One QApplication for the widget tests, made on first use (offscreen).
#pragma once

#include <QApplication>

namespace vs::test {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "widget_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace vs::test
