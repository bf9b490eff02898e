/*
 * Tests the launcher window against a scratch folder that the fixture prepares before each window
 * is built. Each test builds a LauncherWindow on it, drives the language list and the three
 * Command1 buttons, and checks captions, which buttons are enabled, the language stored through
 * StoredLanguage, and the selection window the launcher opens. Tests that need another stored
 * language rewrite Def.ini before constructing the window, because the launcher reads the folder
 * when it is built.
 */
#include "ui/widgets/launcher/launcher_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <QTest>
#include <filesystem>

#include "app/startup.h"
#include "lang/phrase_list.h"
#include "support/launcher_folder.h"
#include "ui/selection/selection_screen.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/selection/selection_window.h"
#include "ui/widgets/common/qt_app.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

class LauncherWidget : public test::LauncherFolder {
 protected:
  // Runs before each test body, so the tests' own Def.ini writes replace these defaults.
  void SetUp() override {
    // The application must exist before any widget is constructed.
    test::QtApp();
    // An English language file whose font name is empty, so no language face is applied.
    dir.Write("Conf/English.lng", "[FONT]\r\nName=\r\n");
    // Stores English as the language under the [Form11] section.
    dir.Write("Def.ini", "[Form11]\r\nLanguage=English\r\n");
  }
};

TEST_F(LauncherWidget, ShowsTheControlsUnderTheirNames) {
  LauncherWindow window(state, prompt);
  EXPECT_EQ(window.windowTitle(), "Select System");
  auto* combo = window.findChild<QComboBox*>("cboLanguage");
  ASSERT_NE(combo, nullptr);
  // The folder holds only English.lng, and the list shows exactly that one entry.
  EXPECT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentText(), "English");
  auto* exit = window.findChild<QPushButton*>("Command1(2)");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "Exit");
  // StartUp has not run on this folder, and both start buttons are disabled here.
  EXPECT_FALSE(window.findChild<QPushButton*>("Command1(0)")->isEnabled());
  EXPECT_FALSE(window.findChild<QPushButton*>("Command1(1)")->isEnabled());
}

TEST_F(LauncherWidget, ExitButtonWritesNothing) {
  // With "Old" stored, leaving through Exit must keep it unchanged.
  dir.Write("Def.ini", "[Form11]\r\nLanguage=Old\r\n");
  LauncherWindow window(state, prompt);
  window.show();
  window.findChild<QPushButton*>("Command1(2)")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(StoredLanguage(), "Old");
}

TEST_F(LauncherWidget, CloseBoxStoresTheLanguageShown) {
  // An empty Def.ini, so any stored language can only come from the close.
  dir.Write("Def.ini", "");
  LauncherWindow window(state, prompt);
  window.show();
  auto* combo = window.findChild<QComboBox*>("cboLanguage");
  // Choosing an entry updates state.CurrentLanguage at once, before anything is written.
  combo->setCurrentIndex(0);
  EXPECT_EQ(state.CurrentLanguage, "English");
  window.close();
  EXPECT_EQ(StoredLanguage(), "English");
}

// Every caption the launcher shows has a record in the shipped phrase list, so
// a language file can translate it.
TEST_F(LauncherWidget, ShippedPhraseListHoldsEveryCaption) {
  const PhraseList phrases = ReadPhraseList(std::string(VS_DIST_DIR) + "/Convert.pra");
  auto listed = [&](const QString& caption) {
    const std::string key = caption.toStdString();
    return std::any_of(phrases.begin(), phrases.end(), [&](const Phrase& p) { return p.Key == key; });
  };
  LauncherWindow window(state, prompt);
  QStringList captions;
  for (auto* label : window.findChildren<QLabel*>()) captions << label->text();
  for (auto* button : window.findChildren<QPushButton*>()) captions << button->text();
  // Pinning the count to four makes an added label or button fail here until it is checked.
  EXPECT_EQ(captions.size(), 4);
  for (const QString& caption : captions) EXPECT_TRUE(listed(caption)) << caption.toStdString();
}

// "Aerivo Selection" opens the selection screen, ready for input, and
// closes the launcher without ending the program.
TEST_F(LauncherWidget, SelectionButtonOpensTheSelectionScreen) {
  dir.Write("Def.ini", "");
  // StartUp needs Model.pra in the folder to succeed.
  std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / "Model.pra", dir.path() / "Model.pra");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  test::ScriptedDialogs dialogs;
  test::RecordingOpener opener;
  LauncherWindow launcher(state, prompt, WindowServices{prompt, dialogs, opener});
  launcher.show();
  launcher.findChild<QComboBox*>("cboLanguage")->setCurrentIndex(0);
  auto* button = launcher.findChild<QPushButton*>("Command1(0)");
  ASSERT_TRUE(button->isEnabled());
  EXPECT_TRUE(launcher.findChild<QPushButton*>("Command1(1)")->isEnabled());
  // Set to 1 so the expectation of 0 after the click shows that opening the selection screen reset
  // it.
  state.ActiveSystem = 1;
  QTest::mouseClick(button, Qt::LeftButton);

  EXPECT_FALSE(launcher.isVisible());
  EXPECT_EQ(StoredLanguage(), "English");
  SelectionWindow* window = nullptr;
  // The launcher does not hand out the window it opens, so it is found by object name among the
  // visible top-level widgets.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form2" && w->isVisible()) window = static_cast<SelectionWindow*>(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(state.ActiveSystem, 0);
  EXPECT_TRUE(window->Screen().EventsEnabled());
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  // Focus settles only once the window is active, so the test waits before reading focusWidget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const auto* focus = qobject_cast<NumericField*>(QApplication::focusWidget());
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName().toStdString(), SelectionFieldDef(window->Screen().InitialFocus()).textName);
  EXPECT_TRUE(window->Screen().Highlighted(window->Screen().InitialFocus()));
  // The test deletes the window itself, hiding it first.
  window->hide();
  delete window;
}

TEST_F(LauncherWidget, AChosenLanguageReachesTheLauncherAndEveryWindowOpenedAfterIt) {
  dir.Write("Def.ini", "");
  for (const char* name : {"Model.pra", "Convert.pra", "Conf/Deutsch.lng"})
    std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  test::ScriptedDialogs dialogs;
  test::RecordingOpener opener;
  LauncherWindow launcher(state, prompt, WindowServices{prompt, dialogs, opener});
  launcher.show();
  auto* list = launcher.findChild<QComboBox*>("cboLanguage");
  auto* label = launcher.findChild<QLabel*>("Label1");
  // Def.ini is empty, so this first start shows English.
  EXPECT_EQ(list->currentText(), "English");  // a first start
  EXPECT_EQ(label->text(), "Language");

  // Each change of the list re-captions the launcher at once, and the last choice, Deutsch, is the
  // one the click stores.
  list->setCurrentIndex(list->findText("Deutsch"));
  EXPECT_EQ(label->text(), "Sprache");
  EXPECT_EQ(launcher.findChild<QPushButton*>("Command1(2)")->text(), "Beenden");
  list->setCurrentIndex(list->findText("English"));
  EXPECT_EQ(label->text(), "Language");
  list->setCurrentIndex(list->findText("Deutsch"));

  QTest::mouseClick(launcher.findChild<QPushButton*>("Command1(0)"), Qt::LeftButton);
  SelectionWindow* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form2" && w->isVisible()) window = static_cast<SelectionWindow*>(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->findChild<QLabel*>("lblTitle")->text(), "Auswahl");
  // The window's own caption keeps its design text.
  EXPECT_EQ(window->windowTitle(), "ORVANTIS  Aerivo Selection");
  EXPECT_EQ(StoredLanguage(), "Deutsch");
  window->hide();
  delete window;
}

}  // namespace
}  // namespace vs
