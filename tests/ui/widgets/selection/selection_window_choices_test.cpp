// The selection window's choices: option circles, the power-supply combo,
// the model list and the fan-speed classes, the diagram, and the names
// assistive tools read.
#include <QAccessible>
#include <QCheckBox>
#include <QListWidget>

#include <algorithm>

#include "controls/graphic_combo.h"
#include "lang/phrase_list.h"
#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_screen.h"
#include "ui/widgets/common/option_label.h"
#include "ui/widgets/selection/unit_diagram.h"
#include "ui/widgets/selection/selection_window_fixture.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/preferences/preference_window.h"
#include "ui/widgets/common/unnamed_controls.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

TEST_F(SelectionWindowTest, InletHeaterCirclesSwitchTheDiagramAndTheHeaterFields) {
  Open();
  // The window opens with the inlet heater set to unnecessary.
  ASSERT_FALSE(window->Screen().HeatersNecessary());
  auto visible = [&](const char* name) { return Child<QWidget>(name)->isVisible(); };
  EXPECT_TRUE(visible("AerivoImage(1)"));
  EXPECT_FALSE(visible("AerivoImage(0)"));
  EXPECT_FALSE(visible("lbloptPreHeater(0)"));
  EXPECT_FALSE(Field(SelField::PreHeaterPower)->isEnabled());

  QTest::mouseClick(Child<OptionLabel>("lbloptInletHeater(0)"), Qt::LeftButton);
  EXPECT_TRUE(window->Screen().HeatersNecessary());
  EXPECT_TRUE(visible("AerivoImage(0)"));
  EXPECT_FALSE(visible("AerivoImage(1)"));
  EXPECT_TRUE(visible("shpoptInletHeater2(0)"));
  EXPECT_FALSE(visible("shpoptInletHeater2(1)"));
  // With heaters necessary, NoImage(0) to NoImage(4) are shown and NoImage(5) and NoImage(6) stay
  // hidden.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(visible(qPrintable(QString("NoImage(%1)").arg(i))), i <= 4) << i;
  EXPECT_TRUE(visible("lbloptPreHeater(0)"));
  EXPECT_TRUE(Field(SelField::PreHeaterPower)->isEnabled());
  // The temperature field stays disabled while circle 0, power, is chosen.
  EXPECT_FALSE(Field(SelField::PreHeaterTemp)->isEnabled());

  // The keyboard chooses as the mouse does.
  OptionLabel* outlet = Child<OptionLabel>("lbloptPreHeater(1)");
  outlet->setFocus();
  // Space chooses the focused circle, as a click does, and enables the temperature field.
  QTest::keyClick(outlet, Qt::Key_Space);
  EXPECT_EQ(window->Screen().PreHeaterMode(), HeaterMode::Temperature);
  EXPECT_TRUE(Field(SelField::PreHeaterTemp)->isEnabled());
  EXPECT_TRUE(outlet->Checked());
  // Up moves to the previous circle of the group, which chooses power and takes the focus with it.
  QTest::keyClick(outlet, Qt::Key_Up);
  EXPECT_EQ(window->Screen().PreHeaterMode(), HeaterMode::Power);
  EXPECT_TRUE(Child<OptionLabel>("lbloptPreHeater(0)")->hasFocus());
}

TEST_F(SelectionWindowTest, EveryControlAPersonCanReachHasAnAccessibleName) {
  Open();
  // All three windows a person reaches are checked: the selection window, the chart and the models
  // window.
  EXPECT_EQ(test::UnnamedControls(window), "");
  EXPECT_EQ(test::UnnamedControls(&window->OpenChart()), "");
  window->OpenPreferences();
  EXPECT_EQ(test::UnnamedControls(&window->Preferences()), "");
}

TEST_F(SelectionWindowTest, OptionLabelsAreRadioButtonsToAssistiveTools) {
  Open();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Child<OptionLabel>("lbloptInletHeater(1)"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::RadioButton);
  // The accessible name joins the group caption and the choice.
  EXPECT_EQ(a->text(QAccessible::Name), "Inlet Heater: Unnecessary");
  EXPECT_TRUE(a->state().checked);
  QAccessibleInterface* necessary =
      QAccessible::queryAccessibleInterface(Child<OptionLabel>("lbloptInletHeater(0)"));
  ASSERT_NE(necessary->actionInterface(), nullptr);
  // The press action works like a click and checks the circle.
  necessary->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(window->Screen().HeatersNecessary());
  EXPECT_TRUE(necessary->state().checked);
}

TEST_F(SelectionWindowTest, TheComboChoosesThePowerSupply) {
  Open();
  auto* combo = Child<ctlGraphicCombo>("ctlFrequencyCbo");
  const auto labels = window->Screen().PowerSupplyLabels();
  ASSERT_GE(labels.size(), 2u);
  ASSERT_EQ(combo->pListCount(), static_cast<int>(labels.size()));
  EXPECT_EQ(combo->pText().toStdString(), labels[0]);

  // Opens the drop-down list and clicks the centre of its second item.
  combo->OpenList();
  QListWidget* list = combo->ListView();
  ASSERT_NE(list, nullptr);
  const QRect item = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(window->Screen().PowerSupplyPosition(), 1);
  EXPECT_EQ(combo->pText().toStdString(), labels[1]);
  // The chosen frequency is taken from the supply at the same position.
  EXPECT_EQ(state.Selection.ChosenFrequency, state.Product.Supplies[1].Frequency);
  // The list was rebuilt for the new power supply and shows the model's.
  auto* models = Child<QListWidget>("List1");
  ASSERT_EQ(models->count(), static_cast<int>(window->Screen().Entries().size()));
  for (int i = 0; i < models->count(); ++i)
    EXPECT_EQ(models->item(i)->text().toStdString(), window->Screen().Entries()[static_cast<std::size_t>(i)].text);
}

TEST_F(SelectionWindowTest, ListAndFanSpeedClassesReachTheModel) {
  Open();
  auto* models = Child<QListWidget>("List1");
  ASSERT_GE(models->count(), 2);
  EXPECT_EQ(models->currentRow(), 0);
  // Clicking the second item chooses entry 1 and sets the selected model to that entry's model.
  QTest::mouseClick(models->viewport(), Qt::LeftButton, {}, models->visualItemRect(models->item(1)).center());
  EXPECT_EQ(window->Screen().ChosenEntry(), 1);
  EXPECT_EQ(state.Selection.SelectedModel, window->Screen().Entries()[1].choice.model);

  // Clearing three classes leaves the last one checked and disabled.
  for (int i = 0; i < 3; ++i) {
    auto* box = Child<QCheckBox>(qPrintable(QString("Check1(%1)").arg(i)));
    // The click goes to the box's centre so that it lands on the box itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_FALSE(window->Screen().FanSpeedChecked(i));
  }
  auto* last = Child<QCheckBox>("Check1(3)");
  EXPECT_TRUE(last->isChecked());
  EXPECT_FALSE(last->isEnabled());
  // After each class change the list still holds exactly the screen's entries.
  EXPECT_EQ(models->count(), static_cast<int>(window->Screen().Entries().size()));
}

TEST_F(SelectionWindowTest, ResultsAndCaptionsShowTheModel) {
  Open();
  for (const ResultLabel& r : window->Controls().results)
    EXPECT_EQ(r.label->text().toStdString(), window->Screen().TextOf(r.row->name)) << r.row->name;
  EXPECT_FALSE(Child<QLabel>("Label14(0)")->text().isEmpty());
  EXPECT_FALSE(Child<QLabel>("Label14(4)")->isVisible());  // the exhaust air stays hidden
  EXPECT_EQ(Child<QLabel>("lblModelList")->text(), "Selected Aerivo model & Fan Speed");
  EXPECT_EQ(window->windowTitle(), "ORVANTIS  Aerivo Selection");
}

TEST_F(SelectionWindowTest, AccessibleNamesCarryTheUnitsInForce) {
  const struct {
    const char* settings;
    const char* field;
    const char* result;
    const char* unitCaption;
  } cases[] = {
      {"", "Outdoor dry bulb temperature (°C)", "Aerivo supply air enthalpy (kJ/kg)", "(°C)"},
      {"[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=2\r\nEnthalpy=2\r\n", "Outdoor dry bulb temperature (°F)",
       "Aerivo supply air enthalpy (Btu/lb)", "(°F)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Open(c.settings);
    // The field and its spin control carry the same name, unit included.
    EXPECT_EQ(Field(SelField::OutdoorTemp)->accessibleName(), QString::fromUtf8(c.field));
    EXPECT_EQ(Spin(SelField::OutdoorTemp)->accessibleName(), QString::fromUtf8(c.field));
    EXPECT_EQ(Child<QLabel>("Label17(0)")->accessibleName(), QString::fromUtf8(c.result));
    EXPECT_EQ(Child<QLabel>("Label13(0)")->text(), QString::fromUtf8(c.unitCaption));
    // The window is deleted and the state reset by hand so that the next case's Open() starts
    // fresh.
    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
  }
}

// Every caption the window shows is a record of the shipped phrase list, so
// a language file can translate it.
TEST_F(SelectionWindowTest, ShippedPhraseListHoldsEveryCaption) {
  Open();
  const PhraseList phrases = ReadPhraseList(std::string(VS_DIST_DIR) + "/Convert.pra");
  // A caption counts as listed only if a phrase key equals it exactly.
  auto listed = [&](std::string_view key) {
    return std::any_of(phrases.begin(), phrases.end(), [&](const Phrase& p) { return p.Key == key; });
  };
  for (const Caption& c : SelectionCaptions()) EXPECT_TRUE(listed(c.text)) << c.text;
  // The message titles and texts used by prompts must be listed too.
  for (const char* message : {"Stop Aerivo Selection", "Save the settings", "Confirm", "Confirm File Overwite",
                              "Cannot Open The File"})
    EXPECT_TRUE(listed(message)) << message;
  // And each label of the window shows a caption of the table, a unit
  // caption or a result.
  for (const CaptionLabel& c : window->Controls().captions)
    EXPECT_EQ(c.label->text(), ShownCaption(window->Screen().Caption(c.objectName))) << c.objectName;
}

}  // namespace
}  // namespace vs
