// The widget tests' QApplication. It is deleted by a test environment when
// the tests end, before the program's static objects go: Qt's input-device
// registry is one of them, and an application left to the exit handlers
// would delete its input devices after the registry and crash.
#include "ui/widgets/common/qt_app.h"

#include <gtest/gtest.h>

namespace vs::test {
namespace {

QApplication* app = nullptr;

class QtAppEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete app;
    app = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace

QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "widget_tests";
  static char* argv[] = {name, nullptr};
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

}  // namespace vs::test
