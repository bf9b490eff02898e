// One QApplication for the converter's window tests (offscreen).
#pragma once

#include <QApplication>

namespace vs::test {

QApplication& ConvertQtApp();

}  // namespace vs::test
