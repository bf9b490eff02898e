// One QApplication for the widget tests (offscreen), made on first use and
// deleted when the tests end (see qt_app.cpp).
#pragma once

#include <QApplication>

namespace vs::test {

QApplication& QtApp();

}  // namespace vs::test
