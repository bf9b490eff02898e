// The calculation window over the shipped catalogue in a temporary program
// folder, with a scripted prompt, scripted file dialogs and a recording
// document opener; opened as the launcher opens it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "controls/graphic_spin.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs::test {

class CalculationWindowTest : public ::testing::Test {
 protected:
  CalculationWindowTest() {
    QtApp();
    for (const char* name : {"Model.pra", "Convert.pra"})
      std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
  }
  ~CalculationWindowTest() override {
    // Whatever main window a test left goes without its close sequence.
    // Deleting one deletes its pop-ups too, so the list is taken guarded.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form8" || w->objectName() == "Form2") windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
      if (w) {
        w->hide();
        delete w.data();
      }
  }

  // `settings` is written to Def.ini first ("[Form4]\r\nTemperature=1\r\n").
  CalculationWindow& Open(const std::string& settings = {}) {
    if (!settings.empty()) dir.Write("Def.ini", settings);
    EXPECT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
    window = OpenCalculationWindow(state, {prompt, dialogs, opener, nullptr, reports});
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
  }

  NumericField* Field(int i) const { return window->Controls().texts[static_cast<std::size_t>(i)]; }
  ctlGraphicSpin* Spin(int i) const { return window->Controls().spins[static_cast<std::size_t>(i)]; }
  std::string Text(int i) const { return Field(i)->text().toStdString(); }

  // Clicks into the field, selects its text and types `keys`; the focus
  // stays in the field.
  void TypeInto(int i, const char* keys) {
    QTest::mouseClick(Field(i), Qt::LeftButton);
    Field(i)->selectAll();
    QTest::keyClicks(Field(i), keys);
  }

  TempDir dir;
  ScriptedPrompt prompt;
  ScriptedDialogs dialogs;
  RecordingOpener opener;
  AppState state;
  ReportPrinter* reports = nullptr;  // Print stays disabled without one
  CalculationWindow* window = nullptr;
};

// The visible top-level window named `name`; null when none is.
inline QWidget* ShownWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

}  // namespace vs::test
