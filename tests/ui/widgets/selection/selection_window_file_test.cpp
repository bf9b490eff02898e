// The selection window's menus and buttons: what is not built yet stays
// disabled, the File menu and the close sequence go through the selection
// document after the focused field is confirmed, and the documents open.
#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "controls/graphic_button.h"
#include "ui/selection/selection_screen.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

void Trigger(QWidget* window, const char* action) {
  QAction* a = window->findChild<QAction*>(action);
  // A gtest ASSERT in a void helper returns only from the helper. The test goes on, but the
  // failure is recorded.
  ASSERT_NE(a, nullptr) << action;
  ASSERT_TRUE(a->isEnabled()) << action;
  a->trigger();
}

TEST_F(SelectionWindowTest, WhatIsNotBuiltYetIsDisabled) {
  Open();
  for (const char* name : {"mnuPrint", "mnuUnits"}) {
    QAction* action = Child<QAction>(name);
    EXPECT_TRUE(action->isVisible()) << name;
    EXPECT_FALSE(action->isEnabled()) << name;
  }
  auto* report = Child<ctlGraphicButton>("ctlGraphicButton1(0)");
  EXPECT_TRUE(report->isVisible());
  EXPECT_FALSE(report->isEnabled());
  // Buttons 1 to 3 work without a report printer; only button 0 stays disabled.
  for (int i : {1, 2, 3}) EXPECT_TRUE(Child<ctlGraphicButton>(qPrintable(QString("ctlGraphicButton1(%1)").arg(i)))->isEnabled());
  // Save waits for a file opened or saved.
  EXPECT_FALSE(Child<QAction>("mnuSave")->isEnabled());
  for (const char* name : {"mnuNew", "mnuOpen", "mnuSaveAs", "mnuExit", "mnuPrice", "mnuModels",
                           "mnuHelpContents", "mnuVersion"})
    EXPECT_TRUE(Child<QAction>(name)->isEnabled()) << name;
}

TEST_F(SelectionWindowTest, OptionPriceOpensThePriceDialogModally) {
  Open();
  QString shown;
  bool modal = false;
  // The dialog runs its own event loop, so trigger() does not return while it is open. This
  // zero-delay timer fires inside that loop, records the dialog and cancels it.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shown = dialog->objectName();
    modal = dialog->isModal();
    if (auto* cancel = dialog->findChild<QPushButton*>("Command1(1)")) cancel->click();
  });
  Trigger(window, "mnuPrice");
  EXPECT_EQ(shown, "Form7");
  EXPECT_TRUE(modal);
  // After the cancel no modal widget is left open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SelectionWindowTest, ButtonsRunAlongTheBottomInTheirOrder) {
  Open();
  int lastX = -1;
  // From left to right the order is 3, 2, 0, 1. Each button must end within two button heights of
  // the central widget's bottom.
  for (int i : {3, 2, 0, 1}) {
    auto* button = Child<ctlGraphicButton>(qPrintable(QString("ctlGraphicButton1(%1)").arg(i)));
    EXPECT_GT(button->x(), lastX) << i;
    EXPECT_GT(button->geometry().bottom(), window->centralWidget()->height() - button->height() * 2) << i;
    lastX = button->x();
  }
}

TEST_F(SelectionWindowTest, CloseSequence) {
  const struct {
    const char* name;
    std::deque<PromptAnswer> answers;
    std::vector<std::string> asked;
    bool closes;
    bool saveDialog;
  } cases[] = {
      {"cancelled", {PromptAnswer::Cancel}, {"Stop Aerivo Selection"}, false, false},
      {"not saved", {PromptAnswer::Ok, PromptAnswer::No}, {"Stop Aerivo Selection", "Save the settings"}, true,
       false},
      {"saved", {PromptAnswer::Ok, PromptAnswer::Yes}, {"Stop Aerivo Selection", "Save the settings"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // A typed text that was never confirmed is confirmed before the
    // questions, so the defaults and the file hold it.
    TypeInto(SelField::OutdoorTemp, "33");
    // The answers are used in order, one per question. The first Cancel stops the sequence before
    // the save question.
    prompt.answers = c.answers;
    prompt.shown.clear();
    // The save dialog is given a name without an extension; "closing.aer" is expected on disk.
    if (c.saveDialog) dialogs.answers = {dir.File("closing")};
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(prompt.Texts(), c.asked);
    EXPECT_EQ(window->isVisible(), !c.closes);
    // The defaults are written in every case.
    EXPECT_EQ(Setting("Form2", "Outdoor_Temperature"), "33");
    EXPECT_EQ(std::filesystem::exists(dir.File("closing.aer")), c.saveDialog);
    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
    // Def.ini is removed so that the next case starts from the same files.
    std::filesystem::remove(dir.File("Def.ini"));
  }
}

TEST_F(SelectionWindowTest, ExitRunsTheCloseSequence) {
  Open();
  prompt.answers = {PromptAnswer::Cancel};
  // Exit asks the same first question, and Cancel keeps the window open.
  Trigger(window, "mnuExit");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Stop Aerivo Selection"});
  EXPECT_TRUE(window->isVisible());
}

TEST_F(SelectionWindowTest, SaveAsThenOpenGivesTheSameScreen) {
  Open();
  Enter(SelField::RoomHumidity, "42.5");
  QTest::mouseClick(Child<QWidget>("lbloptRoomConditions(1)"), Qt::LeftButton);
  Enter(SelField::TotalAir, "650");
  TypeInto(SelField::OutdoorTemp, "12.5");  // still being typed when saved
  // A name without an extension is saved as "plant.aer".
  dialogs.answers = {dir.File("plant")};
  Trigger(window, "mnuSaveAs");
  ASSERT_TRUE(std::filesystem::exists(dir.File("plant.aer")));
  // After a save the file name is known, so Save becomes usable.
  EXPECT_TRUE(Child<QAction>("mnuSave")->isEnabled());
  EXPECT_EQ(Text(SelField::OutdoorTemp), "12.5");

  Trigger(window, "mnuNew");
  // New brings back the defaults: 30 for outdoor temperature, room conditions 0 and Save disabled.
  EXPECT_EQ(Text(SelField::OutdoorTemp), "30");
  EXPECT_EQ(window->Screen().RoomConditions(), 0);
  EXPECT_FALSE(Child<QAction>("mnuSave")->isEnabled());

  dialogs.answers = {dir.File("plant.aer")};
  Trigger(window, "mnuOpen");
  EXPECT_EQ(Text(SelField::OutdoorTemp), "12.5");
  EXPECT_EQ(Text(SelField::RoomHumidity), "42.5");
  EXPECT_EQ(Text(SelField::TotalAir), "650");
  EXPECT_EQ(window->Screen().RoomConditions(), 1);
  // Room conditions 1 enables total air and disables persons. Opening the file restores that state
  // as well.
  EXPECT_TRUE(Field(SelField::TotalAir)->isEnabled());
  EXPECT_FALSE(Field(SelField::Persons)->isEnabled());
  EXPECT_TRUE(Child<QAction>("mnuSave")->isEnabled());
  // No question was asked during the whole round trip.
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(SelectionWindowTest, HelpSpecificationAndVersion) {
  Open();
  Trigger(window, "mnuHelpContents");
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], state.AppFolder + "AerivoSelection.PDF");

  ASSERT_FALSE(state.Selection.SelectedModel.empty());
  // Button 1 opens the selected model's specification, a path that starts with AppFolder plus the
  // model name and ends in ".PDF".
  QTest::mouseClick(Child<ctlGraphicButton>("ctlGraphicButton1(1)"), Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 2u);
  const std::string& sheet = opener.opened[1];
  EXPECT_EQ(sheet.rfind(state.AppFolder + state.Selection.SelectedModel, 0), 0u) << sheet;
  EXPECT_TRUE(sheet.ends_with(".PDF")) << sheet;

  // The version prompt starts with "Version " and is titled "Confirm".
  Trigger(window, "mnuVersion");
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text.rfind("Version ", 0), 0u);
  EXPECT_EQ(prompt.shown[0].title, "Confirm");
}

}  // namespace
}  // namespace vs
