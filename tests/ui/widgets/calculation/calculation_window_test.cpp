// The calculation window: its controls under their names, the field rules
// as the user meets them through the keyboard, the mouse and the focus, and
// the switches between the two main screens.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QApplication>
#include <QAction>

#include "app/settings_file.h"
#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/widgets/calculation/calculation_binder.h"
#include "ui/widgets/calculation/load_bar_chart_picture.h"
#include "ui/widgets/launcher/launcher_window.h"
#include "ui/widgets/selection/selection_window.h"
#include "ui/widgets/calculation/calculation_window_fixture.h"
#include "ui/widgets/common/unnamed_controls.h"

namespace vs::test {
namespace {

// The price option must open Form7 as a modal dialog, and closing it with Cancel must leave no
// modal widget behind.
TEST_F(CalculationWindowTest, OptionPriceOpensThePriceDialogModally) {
  Open();
  QAction* price = window->findChild<QAction*>("mnuPrice");
  ASSERT_NE(price, nullptr);
  ASSERT_TRUE(price->isEnabled());
  QString shown;
  bool modal = false;
  // The zero-delay timer is queued before trigger() and fires from the event loop that runs while
  // the dialog is up. It records the dialog and presses Cancel. If no modal widget is active it
  // does nothing, so `shown` stays empty and the checks below fail.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shown = dialog->objectName();
    modal = dialog->isModal();
    if (auto* cancel = dialog->findChild<QPushButton*>("Command1(1)")) cancel->click();
  });
  price->trigger();
  EXPECT_EQ(shown, "Form7");
  EXPECT_TRUE(modal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // After the dialog closes with Cancel, the units option is expected to be disabled.
  EXPECT_FALSE(window->findChild<QAction*>("mnuUnits")->isEnabled());
}

// Each picture is matched to its season by name: index 0 is heating and index 1 is cooling.
TEST_F(CalculationWindowTest, BarChartsDrawTheSeasonLoads) {
  Open();
  const struct {
    const char* name;
    Season season;
  } charts[] = {{"Picture1(0)", Season::Heating}, {"Picture1(1)", Season::Cooling}};
  for (const auto& c : charts) {
    auto* chart = window->findChild<LoadBarChartPicture*>(c.name);
    ASSERT_NE(chart, nullptr) << c.name;
    EXPECT_EQ(chart->ChartSeason(), c.season) << c.name;
    EXPECT_TRUE(chart->isVisible()) << c.name;
    // The first opening computes, so the bars are there: some pixel is blue.
    const QImage image = chart->grab().toImage();
    bool blue = false;
    // Both loop conditions test `blue`, so the scan stops at the first matching pixel rather than
    // covering the whole image.
    for (int y = 0; y < image.height() && !blue; ++y)
      for (int x = 0; x < image.width() && !blue; ++x) {
        const QColor p = image.pixelColor(x, y);
        // A pixel counts as bar blue only if blue is above 180 while red and green are both below
        // 80. For example, (40, 40, 200) counts, and a grey (128, 128, 128) does not.
        blue = p.blue() > 180 && p.red() < 80 && p.green() < 80;
      }
    EXPECT_TRUE(blue) << c.name;
  }
}

// Button index 3 is Pay Back, the same index the fixture's Controls().buttons list uses elsewhere.
TEST_F(CalculationWindowTest, PayBackButtonShowsThePayBackWindowWithTheScreensFigures) {
  Open();
  auto* button = window->findChild<ctlGraphicButton*>("ctlGraphicButton1(3)");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->DoClick();
  QWidget* payBack = ShownWindow("Form9");
  ASSERT_NE(payBack, nullptr);
  // A second press brings the same window forward instead of another one.
  button->DoClick();
  int shown = 0;
  // Each comparison adds 0 or 1, so this counts the visible Form9 windows. Two separate pay-back
  // windows would give 2.
  for (QWidget* w : QApplication::topLevelWidgets()) shown += w->objectName() == "Form9" && w->isVisible();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ShownWindow("Form9"), payBack);
}

// The window title, every field and spin in the field table, the three combos, the four buttons
// and the named captions are each looked up by object name.
TEST_F(CalculationWindowTest, EveryControlUnderItsName) {
  Open();
  EXPECT_EQ(window->windowTitle(), "ORVANTIS  Aerivo Economicla Calculation");
  // Every field definition has a text box, but only definitions with a non-empty spinName have a
  // spin to look for.
  for (int i = 0; i < CalcField::Count; ++i) {
    const FieldDef& def = CalculationField(i);
    EXPECT_NE(window->findChild<NumericField*>(QString::fromUtf8(def.textName.data(), def.textName.size())),
              nullptr)
        << i;
    if (!def.spinName.empty()) {
      EXPECT_NE(window->findChild<ctlGraphicSpin*>(QString::fromUtf8(def.spinName.data(), def.spinName.size())),
                nullptr)
          << i;
    }
  }
  for (const char* name : {"ctlFrequency", "ctlModel(0)", "ctlModel(1)"})
    EXPECT_NE(window->findChild<ctlGraphicCombo*>(name), nullptr) << name;
  // The captions are in the same index order as ctlGraphicButton1(0) to (3). The other tests rely
  // on this order: 1 is Specification, 2 is the selection switch and 3 is Pay Back.
  const char* buttons[4] = {"Print", "Specification", "Aerivo Selection", "Pay Back"};
  for (int i = 0; i < 4; ++i) {
    auto* button = window->findChild<ctlGraphicButton*>(QString("ctlGraphicButton1(%1)").arg(i));
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->pCaption(), buttons[i]);
  }
  // The captions the unit switch and the report address by name.
  const struct {
    const char* name;
    const char* text;
  } labels[] = {{"Label1(3)", "Aerivo Temp efficiency"}, {"Label13(1)", "Dry bulb temperature"},
                {"Label1(24)", "Aerivo"},                {"Label4(6)", "(kW)"},
                {"Label1(17)", "COP"},                   {"Label2(0)", "(m3/h)"},
                {"Label2(1)", "(Pa)"},                   {"Label2(6)", "(°C)"},
                {"Label13(0)", "(°C)"},                  {"Label13(3)", "(kJ/kg)"}};
  for (const auto& l : labels) {
    auto* label = window->findChild<QLabel*>(l.name);
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), QString::fromUtf8(l.text)) << l.name;
  }
  // Only the start of Label5(3) is compared, so the rest of its text can change without breaking
  // this test.
  EXPECT_TRUE(window->findChild<QLabel*>("Label5(3)")->text().startsWith("This calculated value"));
}

TEST_F(CalculationWindowTest, AccessibleNamesCarryTheUnitsInForce) {
  const struct {
    const char* settings;
    const char* temperature;
    const char* airflow;
  } cases[] = {{"", "°C", "m3/h"}, {"[Form4]\r\nTemperature=1\r\nAirflow=2\r\n", "°F", "CFM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.temperature);
    Open(c.settings);
    EXPECT_TRUE(Field(CalcField::HeatingOutdoorTemp)->accessibleName().contains(QString::fromUtf8(c.temperature)));
    EXPECT_TRUE(Field(CalcField::AirVolume)->accessibleName().contains(c.airflow));
    EXPECT_TRUE(window->findChild<QLabel*>("Label3(14)")->accessibleName().contains(QString::fromUtf8(c.temperature)));
    window->hide();
    // `window` is deleted but not cleared. The next Open() in the loop reassigns it, and the
    // second case deletes its own window the same way.
    delete window;
  }
}

// The minus key flips the sign of the text already in the field instead of inserting a character.
// The digits stay selected after each flip.
TEST_F(CalculationWindowTest, MinusKeyTurnsTheSignAndSelects) {
  Open();
  const int t = CalcField::HeatingIndoorTemp;
  TypeInto(t, "20");
  QTest::keyClick(Field(t), Qt::Key_Minus);
  EXPECT_EQ(Text(t), "-20");
  EXPECT_EQ(Field(t)->selectedText(), "20");
  QTest::keyClick(Field(t), Qt::Key_Minus);
  EXPECT_EQ(Text(t), "20");
  EXPECT_EQ(Field(t)->selectedText(), "20");
  // A field of whole numbers drops the separator.
  TypeInto(CalcField::HeatingHours, "1.2");
  // Typing "1.2" into a whole-number field drops the dot and keeps both digits, which gives "12".
  EXPECT_EQ(Text(CalcField::HeatingHours), "12");
}

TEST_F(CalculationWindowTest, TheClickThatBringsTheFocusSelectsTheWholeText) {
  Open();
  const int hours = CalcField::HeatingHours;
  ASSERT_FALSE(Field(hours)->hasFocus());
  // The click lands 4 pixels from the right edge, mid-height. The whole text gets selected anyway,
  // so the selection comes from the focus arriving and not from where the click falls.
  QTest::mouseClick(Field(hours), Qt::LeftButton, {}, QPoint(Field(hours)->width() - 4, Field(hours)->height() / 2));
  // 10 is the heating hours value after opening. Typing "8" replaces the whole selection.
  EXPECT_EQ(Field(hours)->selectedText(), "10");
  QTest::keyClicks(Field(hours), "8");
  EXPECT_EQ(Text(hours), "8");
  // A later click only places the cursor.
  Field(hours)->selectAll();
  QTest::mouseClick(Field(hours), Qt::LeftButton, {}, QPoint(Field(hours)->width() - 4, Field(hours)->height() / 2));
  EXPECT_EQ(Field(hours)->selectedText(), "");
}

// Each case gives the text typed, the text shown after Tab and the value the spin then holds. For
// example, a COP of 0.5 is raised to 1.5, and the spin holds 15.
TEST_F(CalculationWindowTest, LeavingAFieldBringsItIntoItsRange) {
  Open();
  const struct {
    int field;
    const char* typed;
    const char* shown;
    std::int32_t spin;
  } cases[] = {{CalcField::HeatingCop, "0.5", "1.5", 15},
               {CalcField::CoolingHours, "30", "24", 24},
               {CalcField::HeatingEnergyCost, "0", "0.01", 300},  // the cost spin is left alone
               {CalcField::CoolingOutdoorRh, "", "0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    TypeInto(c.field, c.typed);
    // keyClicks with an empty string types nothing, so the selected text would stay. Backspace
    // deletes it, so the field is really left empty.
    if (!*c.typed) QTest::keyClick(Field(c.field), Qt::Key_Backspace);
    // The field shows as highlighted while the edited text has not been taken, and Tab clears the
    // highlight.
    EXPECT_TRUE(Field(c.field)->Highlighted());
    QTest::keyClick(Field(c.field), Qt::Key_Tab);
    EXPECT_EQ(Text(c.field), c.shown);
    EXPECT_FALSE(Field(c.field)->Highlighted());
    EXPECT_EQ(window->Screen().SpinValue(c.field), c.spin);
  }
}

TEST_F(CalculationWindowTest, FocusTakenByAMenuOrAnotherWindowLeavesTheTextAlone) {
  Open();
  const int cop = CalcField::CoolingCop;
  TypeInto(cop, "0.5");
  // Focus lost to a popup or to another window counts as a pass-through, so the out-of-range 0.5
  // is neither taken nor clamped.
  for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(Field(cop), &out);
    EXPECT_EQ(Text(cop), "0.5") << reason;
  }
  // Confirming before the program acts on the screen takes it all the same.
  window->Binder().ConfirmFocused();
  // ConfirmFocused applies the same rule as leaving the field, so 0.5 becomes the 1.5 minimum from
  // the range test.
  EXPECT_EQ(Text(cop), "1.5");
}

TEST_F(CalculationWindowTest, SpinStepsFromTheTypedValue) {
  Open();
  const int hours = CalcField::HeatingHours;
  TypeInto(hours, "3");
  // Clicking the spin's upper half takes the focus: the typed 3 is left
  // first, and the step goes from there.
  ctlGraphicSpin* spin = Spin(hours);
  // A point 2 pixels from the top is the spin's upper half and steps up. The typed 3 is taken
  // first, so the result is 4 rather than one step above the old 10.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
  EXPECT_EQ(Text(hours), "4");
  EXPECT_EQ(window->Screen().SpinValue(hours), 4);
  // A point 2 pixels above the bottom edge steps down again, from 4 back to 3.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
  EXPECT_EQ(Text(hours), "3");
}

TEST_F(CalculationWindowTest, EnterMovesToTheNextShownField) {
  Open();
  const struct {
    int from;
    int to;
  } cases[] = {{CalcField::HeatingIndoorTemp, CalcField::CoolingIndoorTemp},
               {CalcField::CoolingOutdoorRh, CalcField::UnitCount},
               {CalcField::UnitCount, CalcField::AirVolume}};
  for (const auto& c : cases) {
    Field(c.from)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Field(c.from), Qt::Key_Return);
    EXPECT_TRUE(Field(c.to)->hasFocus()) << c.from;
  }
}

// A model picked by the name AV-FLEX makes the air volume editable, hides the static pressure
// field and its spin, and empties the second model list.
TEST_F(CalculationWindowTest, AModelWithoutCurvesOpensTheAirVolume) {
  Open();
  ASSERT_TRUE(Field(CalcField::AirVolume)->isReadOnly());
  EXPECT_TRUE(Field(CalcField::StaticPressure)->isVisible());
  EXPECT_TRUE(Spin(CalcField::StaticPressure)->isVisible());

  ctlGraphicCombo* models = window->Controls().models[0];
  int flex = -1;
  for (int k = 0; k < models->pListCount(); ++k)
    if (models->pList(k) == "AV-FLEX") flex = k;
  ASSERT_GE(flex, 0);
  models->setPListIndex(flex);
  EXPECT_EQ(window->Screen().State().CalcModel, "AV-FLEX");
  EXPECT_FALSE(Field(CalcField::AirVolume)->isReadOnly());
  EXPECT_FALSE(Field(CalcField::StaticPressure)->isVisible());
  EXPECT_FALSE(Spin(CalcField::StaticPressure)->isVisible());
  EXPECT_EQ(window->Controls().models[1]->pListCount(), 0);
  // Enter from the air volume stays put: the pressure after it is hidden.
  Field(CalcField::AirVolume)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Field(CalcField::AirVolume), Qt::Key_Return);
  EXPECT_TRUE(Field(CalcField::AirVolume)->hasFocus());
}

TEST_F(CalculationWindowTest, SwitchesToTheSelectionAndBack) {
  Open();
  // The modified flag forces a prompt. A single No answer is enough for the switch to go through
  // without saving.
  state.SettingsModified = true;
  prompt.answers = {PromptAnswer::No};
  QTest::mouseClick(window->Controls().buttons[2], Qt::LeftButton);
  auto* selection = static_cast<SelectionWindow*>(ShownWindow("Form2"));
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(ShownWindow("Form8"), nullptr);
  // ActiveSystem 0 stands for the selection screen and 1 for the calculation screen, as the checks
  // after each switch show.
  EXPECT_EQ(state.ActiveSystem, 0);
  EXPECT_TRUE(selection->Screen().EventsEnabled());

  // Back again: a modified selection asks only whether to save.
  state.SettingsModified = true;
  prompt.shown.clear();
  prompt.answers = {PromptAnswer::No};
  QTest::mouseClick(selection->Controls().buttons[2], Qt::LeftButton);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Save the settings"});
  auto* calculation = static_cast<CalculationWindow*>(ShownWindow("Form8"));
  ASSERT_NE(calculation, nullptr);
  EXPECT_EQ(ShownWindow("Form2"), nullptr);
  EXPECT_EQ(state.ActiveSystem, 1);
  EXPECT_TRUE(calculation->Screen().EventsEnabled());
}

TEST_F(CalculationWindowTest, SaveAsThenOpenBringsTheValuesBack) {
  Open();
  // Save stays disabled until a file name is known, either from Save As or from Open.
  EXPECT_FALSE(window->findChild<QAction*>("mnuSave")->isEnabled());
  // The typed COP is taken before the file is written.
  TypeInto(CalcField::HeatingCop, "3.5");
  // The dialog returns a name without an extension, and the file is expected to appear with .cal
  // added.
  dialogs.answers = {dir.File("project")};
  window->findChild<QAction*>("mnuSaveAs")->trigger();
  ASSERT_TRUE(std::filesystem::exists(dir.File("project.cal")));
  EXPECT_TRUE(window->findChild<QAction*>("mnuSave")->isEnabled());

  TypeInto(CalcField::HeatingCop, "2");
  // Tab takes the changed 2 before Open. This shows that Open replaces a value the screen has
  // already accepted, not just pending text.
  QTest::keyClick(Field(CalcField::HeatingCop), Qt::Key_Tab);
  dialogs.answers = {dir.File("project.cal")};
  window->findChild<QAction*>("mnuOpen")->trigger();
  EXPECT_EQ(Text(CalcField::HeatingCop), "3.5");
}

// The stored size is the outer one; the window keeps its design size, so it
// does not grow by its frame from one session to the next.
TEST_F(CalculationWindowTest, OpensAtItsDesignSizeWhateverSizeWasStored) {
  Open("[Form8]\r\nHeight_DEF=12000\r\nWidth_DEF=16000\r\n");
  // Both sides are converted with logicalDpiX, at 1/1440 inch per unit. At 96 DPI this gives 96 ×
  // 15375 / 1440 = 1025 by 96 × 10830 / 1440 = 722, whatever the stored Height_DEF and Width_DEF
  // say.
  EXPECT_EQ(window->size(), QSize(window->logicalDpiX() * 15375 / 1440, window->logicalDpiX() * 10830 / 1440));
}

TEST_F(CalculationWindowTest, CloseSequence) {
  const struct {
    const char* name;
    std::deque<PromptAnswer> answers;
    std::vector<std::string> asked;
    bool closes;
    const char* hours;
  } cases[] = {
      {"cancelled", {PromptAnswer::Cancel}, {"Stop Aerivo Economical Calculation"}, false, "7"},
      // The defaults the first close wrote hold 7 hours: another value is a change.
      {"not saved", {PromptAnswer::Ok, PromptAnswer::No}, {"Stop Aerivo Economical Calculation", "Save the settings"},
       true, "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // A typed text is taken before the questions, so the defaults hold it.
    TypeInto(CalcField::CoolingHours, c.hours);
    prompt.answers = c.answers;
    prompt.shown.clear();
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(prompt.Texts(), c.asked);
    EXPECT_EQ(window->isVisible(), !c.closes);
    KeyList keys{{"Height_DEF", ""}};
    ReadKeys(state.SettingsPath(), "Form8", keys);
    // Height_DEF is written to the Form8 section even when the close is cancelled, so writing the
    // defaults happens before the stop question is decided.
    EXPECT_FALSE(keys[0].Value.empty());
    // The typed hours were taken before the defaults were written.
    KeyList hours{{"Inp_Cooling.Hour_Day", ""}};
    ReadKeys(state.SettingsPath(), "Form8", hours);
    EXPECT_EQ(hours[0].Value, c.hours);
    // A window left open by Cancel is removed here, so the next case's Open() starts from a fresh
    // window.
    if (!c.closes) {
      window->hide();
      delete window;
    }
  }
}

TEST_F(CalculationWindowTest, TheCalculationStartsFromTheSelection) {
  // StartUp is called directly instead of Open() so the selection values can be set after it and
  // before the window is built.
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  state.Selection.SelectedModel = "AV-350";
  state.Selection.UnitCount = 3;
  state.Selection.SupplyPressure = 150;
  // No report printer is passed here. The model, unit count and supply pressure set on the
  // selection are expected to appear in the window's controls.
  window = OpenCalculationWindow(state, {prompt, dialogs, opener});
  EXPECT_EQ(window->Controls().models[0]->pText(), "AV-350");
  EXPECT_EQ(Text(CalcField::UnitCount), "3");
  EXPECT_EQ(Text(CalcField::StaticPressure), "150");
}

TEST_F(CalculationWindowTest, HelpAndSpecificationOpenTheirDocuments) {
  Open();
  // The opener records requests in order. Help comes first and Specification second, and the
  // specification's path must contain the current model name.
  window->findChild<QAction*>("mnuCalculationHelp")->trigger();
  QTest::mouseClick(window->Controls().buttons[1], Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 2u);
  EXPECT_TRUE(opener.opened[0].ends_with("Calculation.PDF"));
  EXPECT_NE(opener.opened[1].find(window->Screen().State().CalcModel), std::string::npos);
}

TEST_F(CalculationWindowTest, LauncherOpensTheCalculation) {
  // Def.ini is written empty, so the launcher starts without stored settings.
  dir.Write("Def.ini", "");
  ASSERT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
  auto* launcher = new LauncherWindow(state, prompt, WindowServices{prompt, dialogs, opener});
  launcher->setAttribute(Qt::WA_DeleteOnClose);
  launcher->show();
  auto* button = launcher->findChild<QPushButton*>("Command1(1)");
  ASSERT_TRUE(button->isEnabled());
  // Command1(1) on the launcher opens Form8 and hides Form11, and the active system becomes the
  // calculation.
  QTest::mouseClick(button, Qt::LeftButton);
  auto* calculation = static_cast<CalculationWindow*>(ShownWindow("Form8"));
  ASSERT_NE(calculation, nullptr);
  EXPECT_EQ(ShownWindow("Form11"), nullptr);
  EXPECT_EQ(state.ActiveSystem, 1);
  EXPECT_TRUE(calculation->Screen().EventsEnabled());
}

// A screen reader hears each bar chart's loads, as they stand after the
// last recalculation.
TEST_F(CalculationWindowTest, TheBarChartsDescribeTheirLoads) {
  Open();
  TypeInto(CalcField::HeatingOutdoorTemp, "-12");
  // Tab takes -12 and triggers a recalculation. The description is then compared with the
  // conventional heating load that the screen holds after that recalculation.
  QTest::keyClick(Field(CalcField::HeatingOutdoorTemp), Qt::Key_Tab);
  const std::string conventional = window->Screen().SeasonTexts(Season::Heating).loadConventional;
  const QString described = window->findChild<QWidget*>("Picture1(0)")->accessibleDescription();
  EXPECT_TRUE(described.contains(QString::fromStdString("conventional ventilator " + conventional + " kW")))
      << described.toStdString();
}

TEST_F(CalculationWindowTest, EveryControlAPersonCanReachHasAnAccessibleName) {
  Open();
  EXPECT_EQ(UnnamedControls(window), "");
  QTest::mouseClick(window->Controls().buttons[3], Qt::LeftButton);
  QWidget* payBack = ShownWindow("Form9");
  ASSERT_NE(payBack, nullptr);
  EXPECT_EQ(UnnamedControls(payBack), "");
  // The "not shown" placeholder stays unless the price dialog actually appears, so a missing
  // dialog fails the check instead of passing as having no unnamed controls.
  std::string priceUnnamed = "not shown";
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    priceUnnamed = UnnamedControls(dialog);
    if (auto* cancel = dialog->findChild<QPushButton*>("Command1(1)")) cancel->click();
  });
  window->findChild<QAction*>("mnuPrice")->trigger();
  EXPECT_EQ(priceUnnamed, "");
}

}  // namespace
}  // namespace vs::test
