// The application is deleted by a test environment when the tests end, before
// the program's static objects go (Qt's input-device registry is one of them).
#include "convert/qt/convert_qt_app.h"

#include <gtest/gtest.h>

namespace vs::test {
namespace {

QApplication* app = nullptr;

class ConvertQtAppEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete app;
    app = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ConvertQtAppEnvironment);

}  // namespace

QApplication& ConvertQtApp() {
  static int argc = 1;
  static char name[] = "convert_widget_tests";
  static char* argv[] = {name, nullptr};
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

}  // namespace vs::test
