// The units dialog over real main windows: its controls by name, an option
// click switching the selection screen and the chart's read-out units, OK
// closing only a chart that was closed when the dialog was shown, the Units
// menus of the four windows, the writes of "Form4" and the reload after a
// language change.
#include "ui/widgets/units/units_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "controls/graphic_button.h"
#include "ui/widgets/calculation/calculation_window_fixture.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/common/unnamed_controls.h"
#include "ui/widgets/units/units_dialog_host.h"

namespace vs::test {
namespace {

class UnitsWindowTest : public SelectionWindowTest {
 protected:
  ~UnitsWindowTest() override {
    // The windows unregister from the host as they go: they go first.
    if (window) {
      window->hide();
      delete window;
      window = nullptr;
    }
  }

  // Start-up with the units dialog loaded hidden; no main window.
  void StartWithHost(const std::string& settings = {}) {
    if (!settings.empty()) dir.Write("Def.ini", settings);
    ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
    host = std::make_unique<UnitsDialogHost>(state, prompt);
    host->Load();
  }
  // The selection window opened as the launcher opens it, with the host.
  SelectionWindow& OpenWithHost(const std::string& settings = {}) {
    StartWithHost(settings);
    window = new SelectionWindow(state, {prompt, dialogs, opener, host.get()});
    window->Screen().SetEventsEnabled(false);
    window->Load();
    window->show();
    window->Screen().SetEventsEnabled(true);
    window->FocusInitialField();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
  }
  UnitsWindow& ShowDialog(QWidget* over) {
    host->Show(over);
    UnitsWindow* dialog = host->Window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return *dialog;
  }
  template <class T>
  T* DialogChild(const char* name) const {
    T* child = host->Window()->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void ClickOption(const char* name) { QTest::mouseClick(DialogChild<QRadioButton>(name), Qt::LeftButton); }
  void PressOk() { QTest::mouseClick(DialogChild<QPushButton>("Command1"), Qt::LeftButton); }
  static QAction* UnitsEntry(QWidget* w) { return w->findChild<QAction*>("mnuUnits"); }

  std::unique_ptr<UnitsDialogHost> host;
};

TEST_F(UnitsWindowTest, EveryControlUnderItsNameWithItsCaption) {
  OpenWithHost("[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=1\r\nEnthalpy=2\r\n");
  UnitsWindow& dialog = *host->Window();
  EXPECT_FALSE(dialog.isVisible());  // loaded hidden
  EXPECT_EQ(dialog.objectName(), "Form4");
  EXPECT_EQ(dialog.windowTitle(), "Units in effect");
  EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(DialogChild<QGroupBox>("Frame3")->title(), "Airflow");
  EXPECT_EQ(DialogChild<QRadioButton>("Option1(1)")->text(), QString::fromUtf8("\xC2\xB0" "F"));
  EXPECT_EQ(DialogChild<QRadioButton>("Option2(1)")->accessibleName(), "Pressure: mmH2O");
  EXPECT_EQ(DialogChild<QPushButton>("Command1")->text(), "OK");
  // The options of the units read from "Def.ini".
  for (const char* name : {"Option1(1)", "Option2(2)", "Option3(1)", "Option4(2)"})
    EXPECT_TRUE(DialogChild<QRadioButton>(name)->isChecked()) << name;
  EXPECT_FALSE(DialogChild<QRadioButton>("Option1(0)")->isChecked());
  EXPECT_EQ(UnnamedControls(&dialog), "");
}

// °F reaches the screen's fields and captions and the open chart's read-out
// units; an open chart stays open after OK.
TEST_F(UnitsWindowTest, AnOptionClickSwitchesTheScreenAndTheChartReadout) {
  OpenWithHost();
  Enter(SelField::RoomTemp, "21.6");
  ChartWindow& chart = window->OpenChart();
  ASSERT_EQ(chart.ReadoutUnitTexts()[0], QString::fromUtf8("\xC2\xB0" "C"));
  ShowDialog(window);

  ClickOption("Option1(1)");
  EXPECT_EQ(state.Units.Temperature, 1);
  EXPECT_EQ(Text(SelField::RoomTemp), "70.8");
  EXPECT_EQ(Child<QLabel>("Label10(0)")->text(), QString::fromUtf8("(\xC2\xB0" "F)"));
  for (int i : {0, 1, 2}) EXPECT_EQ(chart.ReadoutUnitTexts()[i], QString::fromUtf8("\xC2\xB0" "F")) << i;

  ClickOption("Option4(2)");
  EXPECT_EQ(chart.ReadoutUnitTexts()[5], "Btu/lb");
  EXPECT_EQ(chart.ReadoutUnitTexts()[4], "lb/lb");

  PressOk();
  EXPECT_FALSE(host->Window()->isVisible());
  EXPECT_EQ(window->Chart(), &chart);
  EXPECT_TRUE(state.ChartOpen);
}

// A project file in other units switches the screen without the dialog:
// the chart's read-out units and the dialog's options follow all the same.
TEST_F(UnitsWindowTest, AProjectFileInOtherUnitsReachesTheChartAndTheDialog) {
  OpenWithHost();
  ChartWindow& chart = window->OpenChart();
  ShowDialog(window);
  ClickOption("Option1(1)");
  ClickOption("Option4(1)");  // the enthalpy unit goes into the file
  PressOk();
  dialogs.answers = {dir.File("fahrenheit")};
  window->findChild<QAction*>("mnuSaveAs")->trigger();
  ShowDialog(window);
  ClickOption("Option1(0)");
  ClickOption("Option4(0)");
  PressOk();
  ASSERT_EQ(chart.ReadoutUnitTexts()[0], QString::fromUtf8("\xC2\xB0" "C"));
  ASSERT_EQ(chart.ReadoutUnitTexts()[5], "kJ/kg");  // the switch's spelling

  dialogs.answers = {dir.File("fahrenheit.aer")};
  window->findChild<QAction*>("mnuOpen")->trigger();
  EXPECT_EQ(state.Units.Temperature, 1);
  EXPECT_EQ(chart.ReadoutUnitTexts()[2], QString::fromUtf8("\xC2\xB0" "F"));
  EXPECT_EQ(chart.ReadoutUnitTexts()[5], "kcal/kg");
  ShowDialog(window);
  EXPECT_TRUE(DialogChild<QRadioButton>("Option1(1)")->isChecked());
  EXPECT_TRUE(DialogChild<QRadioButton>("Option4(1)")->isChecked());
  EXPECT_TRUE(prompt.shown.empty());
}

// A chart that was closed when the dialog was shown is closed by OK, even
// when it was opened meanwhile.
TEST_F(UnitsWindowTest, OkLeavesAClosedChartClosed) {
  OpenWithHost();
  ShowDialog(window);
  ClickOption("Option2(1)");
  EXPECT_EQ(state.Units.Pressure, 1);
  window->OpenChart();  // as a switch may have loaded it
  ASSERT_TRUE(state.ChartOpen);
  PressOk();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(state.ChartOpen);
  EXPECT_EQ(window->Chart(), nullptr);
}

// Option > "Units" on the selection, chart, calculation and pay-back windows:
// enabled with a host, where it shows the dialog, disabled without one.
TEST_F(UnitsWindowTest, UnitsMenusOfTheFourWindows) {
  StartWithHost();
  for (UnitsDialogHost* given : {host.get(), static_cast<UnitsDialogHost*>(nullptr)}) {
    SCOPED_TRACE(given ? "with host" : "without host");
    const WindowServices services{prompt, dialogs, opener, given};
    auto* selection = new SelectionWindow(state, services);
    selection->Load();
    selection->show();
    ChartWindow& chart = selection->OpenChart();
    auto* calculation = OpenCalculationWindow(state, services);
    ASSERT_TRUE(QTest::qWaitForWindowActive(calculation));
    QTest::mouseClick(calculation->Controls().buttons[3], Qt::LeftButton);
    QWidget* payBack = ShownWindow("Form9");
    ASSERT_NE(payBack, nullptr);

    for (QWidget* w : std::initializer_list<QWidget*>{selection, &chart, calculation, payBack}) {
      SCOPED_TRACE(w->objectName().toStdString());
      QAction* entry = UnitsEntry(w);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->isEnabled(), given != nullptr);
      if (!given) continue;
      entry->trigger();
      EXPECT_TRUE(host->Window()->isVisible());
      host->Window()->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{calculation, selection}) {
      w->hide();
      delete w;
    }
  }
}

// With the calculation screen open, the dialog's clicks convert its fields.
TEST_F(UnitsWindowTest, TheCalculationScreenIsSwitchedWhileItIsOpen) {
  StartWithHost();
  auto* calculation = OpenCalculationWindow(state, {prompt, dialogs, opener, host.get()});
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculation));
  ShowDialog(calculation);
  ClickOption("Option2(2)");
  EXPECT_EQ(calculation->findChild<QLabel*>("Label2(1)")->text(), "(InH2O)");
  EXPECT_EQ(calculation->Screen().SpinLimits(1).high, 1600);
  PressOk();
  calculation->hide();
  delete calculation;
  // Gone: the host no longer switches it.
  ShowDialog(nullptr);
  ClickOption("Option2(0)");
  EXPECT_EQ(state.Units.Pressure, 0);
}

TEST_F(UnitsWindowTest, TheCloseBoxWritesTheUnits) {
  StartWithHost();
  UnitsWindow& dialog = ShowDialog(nullptr);
  ClickOption("Option3(2)");
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Setting("Form4", "Airflow"), "2");
  EXPECT_EQ(Setting("Form4", "Temperature"), "0");
}

// The selection screen's close sequence unloads the dialog, which writes
// the units; the next showing loads it again.
TEST_F(UnitsWindowTest, ClosingTheSelectionScreenUnloadsTheDialog) {
  OpenWithHost();
  ShowDialog(window);
  ClickOption("Option3(1)");
  PressOk();
  EXPECT_EQ(Setting("Form4", "Airflow"), "");  // OK only hides
  prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host->Window(), nullptr);
  EXPECT_EQ(Setting("Form4", "Airflow"), "1");
  ShowDialog(nullptr);
  EXPECT_TRUE(DialogChild<QRadioButton>("Option3(1)")->isChecked());
}

// After a language change the dialog is loaded again: its captions and font
// face come from the language now in force; the size stays the design's.
TEST_F(UnitsWindowTest, ReloadReadsTheCaptionsAgain) {
  StartWithHost();
  const QFont before = DialogChild<QRadioButton>("Option1(0)")->font();
  state.Phrases.insert(state.Phrases.begin(), Phrase{"Temperature", "Temperatur"});
  state.Phrases.insert(state.Phrases.begin(), Phrase{"Airflow", "Luftmenge"});
  state.LanguageFontName = "Liberation Serif";
  host->Reload();
  EXPECT_EQ(Setting("Form4", "Temperature"), "0");  // the unload wrote the units
  EXPECT_EQ(DialogChild<QGroupBox>("Frame1")->title(), "Temperatur");
  EXPECT_EQ(DialogChild<QRadioButton>("Option3(0)")->accessibleName(), "Luftmenge: m3/h");
  EXPECT_EQ(host->Window()->windowTitle(), "Units in effect");
  const QFont after = DialogChild<QRadioButton>("Option1(0)")->font();
  EXPECT_EQ(after.family(), "Liberation Serif");
  EXPECT_EQ(after.pointSizeF(), before.pointSizeF());
  EXPECT_EQ(after.weight(), before.weight());
  EXPECT_EQ(DialogChild<QPushButton>("Command1")->font().family(), "Liberation Serif");
}

}  // namespace
}  // namespace vs::test
