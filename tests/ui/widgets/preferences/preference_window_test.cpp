// The preference models window over the selection window: rows over the
// model list when scrolled, the "ALL" rule, a short list, its modal and
// modeless showing as one window, and the marks it writes.
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "ui/selection/selection_screen.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/preferences/preference_window.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

// Adds to the selection-window fixture two helpers for the models window, plus M() for reading the
// model list that the window edits.
class PreferenceWindowTest : public SelectionWindowTest {
 protected:
  // Opens through the window's OpenPreferences(), then takes the same object back from
  // Preferences() and waits until it is exposed. EXPECT is used rather than ASSERT because a gtest
  // ASSERT cannot appear in a function that returns a reference.
  PreferenceWindow& OpenModels() {
    window->OpenPreferences();
    PreferenceWindow& prefs = window->Preferences();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&prefs));
    return prefs;
  }
  // The window writes its marks into this list, so the tests can read the effect of a click
  // straight from the state.
  const ModelList& Models() const { return state.Product.Models; }
  // Index of the last model. Entry 0 is the "ALL" row, so a list resized to 4 gives M() == 3,
  // which is the scroll bar maximum checked in the short-list test.
  int M() const { return static_cast<int>(Models().size()) - 1; }
};

TEST_F(PreferenceWindowTest, RowsFollowTheScrollBarAndAClickMarksTheEntryShown) {
  Open();
  // Later in this test the bar is set to 5, and the loop below reads entries up to 12, so the
  // catalogue needs more models than the rows show at once.
  ASSERT_GE(M(), 9) << "the shipped catalogue has enough models to scroll";
  PreferenceWindow& prefs = OpenModels();
  EXPECT_EQ(prefs.windowTitle(), "ORVANTIS  Aerivo Selection ");
  // The bar runs from 1 to M(). Its value is the entry shown in row 1; row 0 stays "ALL".
  EXPECT_EQ(prefs.ScrollBar()->minimum(), 1);
  EXPECT_EQ(prefs.ScrollBar()->maximum(), M());
  EXPECT_EQ(prefs.Name(0)->text(), "ALL");

  // "ALL" holds the bar; cleared, the user drags it to 5: rows show
  // entries 5 to 12 (or fewer).
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);
  // With the value 5, row r shows entry 5 + r - 1, so row 1 is entry 5 and row 8 is entry 12. Rows
  // past M() are hidden and their names are empty.
  prefs.ScrollBar()->setValue(5);
  for (int r = 1; r <= 8; ++r) {
    const int entry = 5 + r - 1;
    const bool shown = entry <= M();
    EXPECT_EQ(prefs.Box(r)->isVisible(), shown) << r;
    EXPECT_EQ(prefs.Name(r)->text().toStdString(),
              shown ? Models()[static_cast<std::size_t>(entry)].Name : std::string()) << r;
    if (shown) {
      EXPECT_EQ(prefs.Box(r)->accessibleName(), prefs.Name(r)->text()) << r;
    }
  }
  // Box(1) now stands for entry 5, not entry 1. The click clears Models()[5].Mark and leaves
  // Models()[1].Mark at 1, which shows that the mark goes to the entry on display.
  ASSERT_TRUE(prefs.Box(1)->isChecked());
  QTest::mouseClick(prefs.Box(1), Qt::LeftButton);
  EXPECT_EQ(Models()[5].Mark, 0);
  EXPECT_EQ(Models()[1].Mark, 1);
}

TEST_F(PreferenceWindowTest, ScrollingKeepsTheChosenEntryAndAClickRebuildsTheList) {
  Open();
  SelectionScreen& screen = window->Screen();
  PreferenceWindow& prefs = OpenModels();
  ASSERT_GE(screen.Entries().size(), 2u);
  // The choice is made through the binder's Run, as the program would make it, so it is not a user
  // click.
  window->Binder().Run([&] { screen.ChooseEntry(1); });

  // Clearing "ALL" rebuilds the list and chooses its first entry.
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);
  // Clearing "ALL" writes 0 into entry 0's mark and rebuilds the screen's list, which moves the
  // chosen entry back to 0.
  EXPECT_EQ(Models()[0].Mark, 0);
  EXPECT_EQ(screen.ChosenEntry(), 0);

  ASSERT_GE(screen.Entries().size(), 2u);
  window->Binder().Run([&] { screen.ChooseEntry(1); });
  // Moving the bar away and back makes the program set every box again. Those settings must not
  // count as clicks, so the chosen entry set just before stays at 1.
  prefs.ScrollBar()->setValue(3);
  prefs.ScrollBar()->setValue(1);
  EXPECT_EQ(prefs.Name(1)->text().toStdString(), Models()[1].Name);
  EXPECT_EQ(screen.ChosenEntry(), 1) << "the program's settings of the boxes rebuild nothing";
}

TEST_F(PreferenceWindowTest, AllDisablesTheRowsButKeepsTheirMarks) {
  Open();
  PreferenceWindow& prefs = OpenModels();
  ASSERT_TRUE(prefs.Box(0)->isChecked());
  // With "ALL" marked the rows and the bar are out of reach.
  EXPECT_FALSE(prefs.Box(1)->isEnabled());
  EXPECT_FALSE(prefs.ScrollBar()->isEnabled());

  // With "ALL" cleared, the rows and the bar become usable again.
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);
  EXPECT_TRUE(prefs.Box(1)->isEnabled());
  EXPECT_TRUE(prefs.ScrollBar()->isEnabled());
  // Clicking row 2 at scroll value 1 clears entry 2's mark.
  QTest::mouseClick(prefs.Box(2), Qt::LeftButton);
  ASSERT_EQ(Models()[2].Mark, 0);

  // Checking "ALL" again disables the rows and shows them as unchecked. The per-model mark written
  // earlier is not touched.
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);
  EXPECT_FALSE(prefs.Box(2)->isEnabled());
  EXPECT_FALSE(prefs.Box(2)->isChecked());
  EXPECT_EQ(Models()[2].Mark, 0) << "the mark is kept under ALL";
}

TEST_F(PreferenceWindowTest, AShortListHidesTheEmptyRows) {
  Open();
  // A catalogue of three models.
  state.Product.Models.resize(4);
  // The window is opened after the resize, so it builds its range from three models.
  PreferenceWindow& prefs = OpenModels();
  // 3 is M() for a list of size 4.
  EXPECT_EQ(prefs.ScrollBar()->maximum(), 3);
  for (int r = 4; r <= 8; ++r) {
    EXPECT_FALSE(prefs.Box(r)->isVisible()) << r;
    EXPECT_TRUE(prefs.Name(r)->text().isEmpty()) << r;
  }
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);  // frees the bar
  prefs.ScrollBar()->setValue(3);
  // At value 3, row 1 shows entry 3. Row 2 would be entry 4, which is past M(), so it is hidden.
  EXPECT_EQ(prefs.Name(1)->text().toStdString(), Models()[3].Name);
  EXPECT_FALSE(prefs.Box(2)->isVisible());
}

TEST_F(PreferenceWindowTest, ModalFromTheScreenModelessFromTheChartOneWindow) {
  Open();
  PreferenceWindow& modal = OpenModels();
  EXPECT_EQ(modal.windowModality(), Qt::ApplicationModal);
  // Command1 hides the window; the same object is kept and used below.
  QTest::mouseClick(modal.findChild<QWidget*>("Command1"), Qt::LeftButton);
  EXPECT_FALSE(modal.isVisible());

  ChartWindow& chart = window->OpenChart();
  // The chart's menu shows the very same window again, this time non-modal.
  chart.findChild<QAction*>("mnuModels")->trigger();
  EXPECT_TRUE(modal.isVisible());
  EXPECT_EQ(modal.windowModality(), Qt::NonModal);
  // The screen's menu now only brings the same window forward.
  window->OpenPreferences();
  // Opening from the screen afterwards makes no second window and leaves the modality as the chart
  // set it.
  EXPECT_EQ(window->findChildren<PreferenceWindow*>().size(), 1);
  EXPECT_EQ(modal.windowModality(), Qt::NonModal);

  // A mark changed from the chart's window rebuilds the screen's list too.
  QTest::mouseClick(modal.Box(0), Qt::LeftButton);
  ASSERT_EQ(Models()[0].Mark, 0);
  // With "ALL" cleared, clearing row 1 removes model 1 from the screen's list. No entry text may
  // hold its name followed by a space.
  QTest::mouseClick(modal.Box(1), Qt::LeftButton);
  for (const ModelListItem& item : window->Screen().Entries())
    EXPECT_EQ(item.text.find(Models()[1].Name + " "), std::string::npos) << item.text;
}

TEST_F(PreferenceWindowTest, ShownAgainItShowsMarksChangedMeanwhile) {
  Open();
  PreferenceWindow& prefs = OpenModels();
  // The window is hidden first, and the marks are then changed in the state behind its back.
  QTest::mouseClick(prefs.findChild<QWidget*>("Command1"), Qt::LeftButton);
  state.Product.Models[0].Mark = 0;
  state.Product.Models[1].Mark = 0;
  window->OpenPreferences();
  EXPECT_FALSE(prefs.Box(0)->isChecked());
  EXPECT_FALSE(prefs.Box(1)->isChecked());
  // Row 1 is enabled because "ALL" is now cleared, which shows the boxes were reread from the
  // state when the window was shown.
  EXPECT_TRUE(prefs.Box(1)->isEnabled());
}

TEST_F(PreferenceWindowTest, TheScreensCloseWritesTheMarks) {
  Open();
  PreferenceWindow& prefs = OpenModels();
  QTest::mouseClick(prefs.Box(0), Qt::LeftButton);
  QTest::mouseClick(prefs.Box(1), Qt::LeftButton);
  // Ok answers "Stop Aerivo Selection" and No answers "Save the settings". The marks are still
  // written to the "Form1" section on close.
  prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
  ASSERT_TRUE(window->close());
  EXPECT_EQ(Setting("Form1", "ALL"), "0");
  EXPECT_EQ(Setting("Form1", Models()[1].Name), "0");
  EXPECT_EQ(Setting("Form1", Models()[2].Name), "1");
  EXPECT_EQ(Setting("Form1", "Ex. Low(4)(5)"), "1");
}

}  // namespace
}  // namespace vs
