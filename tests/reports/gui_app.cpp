// The report tests' application object: painting needs one. It goes when the
// tests end, before the program's static objects.
#include <gtest/gtest.h>

#include <QGuiApplication>

namespace vs::test {
namespace {

class GuiAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "report_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QGuiApplication(argc, argv);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment);

}  // namespace
}  // namespace vs::test
