// The selection window over the shipped catalogue in a temporary program
// folder, with a scripted prompt, scripted file dialogs and a document
// opener that records what it was asked to open; opened as the launcher
// opens it (events off while it loads, on once it is shown).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/document_opener.h"
#include "app/file_dialogs.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "controls/graphic_spin.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/selection/selection_window.h"
#include "reports/report_printer.h"
#include "ui/widgets/common/qt_app.h"

namespace vs::test {

// Answers the open and save dialogs from a script; nothing (a cancelled
// dialog) when the script has run out.
class ScriptedDialogs : public FileDialogs {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<FileDialogKind> asked;

  std::optional<std::string> Show(FileDialogKind kind, const std::string&, const std::string&) override {
    asked.push_back(kind);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class RecordingOpener : public DocumentOpener {
 public:
  std::vector<std::string> opened;
  void Open(const std::string& path) override { opened.push_back(path); }
};

class SelectionWindowTest : public ::testing::Test {
 protected:
  SelectionWindowTest() {
    QtApp();
    for (const char* name : {"Model.pra", "Convert.pra"})
      std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
  }
  ~SelectionWindowTest() override {
    if (window) {
      // Closing would run the close sequence; the tests that want it run it.
      window->hide();
      delete window;
    }
  }

  // `settings` is written to Def.ini first ("[Form4]\r\nTemperature=1\r\n").
  SelectionWindow& Open(const std::string& settings = {}) {
    if (!settings.empty()) dir.Write("Def.ini", settings);
    EXPECT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
    window = new SelectionWindow(state, {prompt, dialogs, opener, nullptr, reports});
    window->Screen().SetEventsEnabled(false);
    window->Load();
    window->show();
    window->Screen().SetEventsEnabled(true);
    window->FocusInitialField();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
  }

  NumericField* Field(SelField f) const { return window->Controls().Find(f)->text; }
  ctlGraphicSpin* Spin(SelField f) const { return window->Controls().Find(f)->spin; }
  std::string Text(SelField f) const { return Field(f)->text().toStdString(); }
  template <typename T>
  T* Child(const char* name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Clicks into the field, selects its text and types `keys`; the focus
  // stays in the field.
  void TypeInto(SelField f, const char* keys) {
    NumericField* box = Field(f);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, keys);
  }
  // Empties the field with Backspace, then types `keys`.
  void Retype(SelField f, const char* keys) {
    TypeInto(f, "");
    QTest::keyClick(Field(f), Qt::Key_Backspace);
    QTest::keyClicks(Field(f), keys);
  }
  // Types into the field and leaves it with Tab.
  void Enter(SelField f, const char* keys) {
    TypeInto(f, keys);
    QTest::keyClick(Field(f), Qt::Key_Tab);
  }

  std::string Setting(const std::string& section, const std::string& key) const {
    KeyList keys{{key, ""}};
    ReadKeys(state.SettingsPath(), section, keys);
    return keys[0].Value;
  }

  TempDir dir;
  ScriptedPrompt prompt;
  ScriptedDialogs dialogs;
  RecordingOpener opener;
  AppState state;
  ReportPrinter* reports = nullptr;  // Print stays disabled without one
  SelectionWindow* window = nullptr;
};

}  // namespace vs::test
