// The price dialog's window: its controls by name, Enter moving the focus
// without ever pressing OK, typed keys, a derived column following a typed
// Aerivo price, and OK writing the price file.
#include "ui/widgets/price/price_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "app/app_state.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

// Each test gets its own temporary folder, a scripted prompt and a fresh state. The window is
// built by Open().
class PriceWindowTest : public ::testing::Test {
 protected:
  // Prices gets models + 1 entries. Entry 0 holds the shared settings that the tests read
  // (percentages, currency symbol), and entries 1..models are "AV-k" priced 100*k, so Open(3)
  // gives AV-1..AV-3 at 100, 200 and 300.
  void Open(int models) {
    test::QtApp();
    // The trailing slash matters because file names are appended straight to AppFolder, and
    // Price.pra has to land in the temporary folder.
    state.AppFolder = dir.path().string() + "/";
    state.Product.Prices.assign(static_cast<std::size_t>(models) + 1, PriceEntry{});
    for (int k = 1; k <= models; ++k) {
      PriceEntry& e = state.Product.Prices[static_cast<std::size_t>(k)];
      e.ModelName = "AV-" + std::to_string(k);
      e.AerivoPrice = 100.0 * k;
    }
    window = std::make_unique<PriceWindow>(state, prompt);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The window is activated so that focus changes and key clicks reach it.
    window->activateWindow();
  }
  template <class T>
  T* Child(const QString& name) {
    // A missing name is reported by its name; nullptr is still returned to the caller.
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  // Builds control names such as "Text1(0)" or "Text4(1)".
  QLineEdit* Field(const char* kind, int i) { return Child<QLineEdit>(QString("%1(%2)").arg(kind).arg(i)); }
  void PressEnter(QWidget* w) {
    // Focus is set first so that Return goes to the field under test.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
  }

  test::TempDir dir;
  test::ScriptedPrompt prompt;
  AppState state;
  std::unique_ptr<PriceWindow> window;
};

TEST_F(PriceWindowTest, EveryControlIsThereUnderItsName) {
  Open(3);
  EXPECT_EQ(window->objectName(), "Form7");
  EXPECT_EQ(window->windowTitle(), "Aerivo Economical Caluculation");
  EXPECT_TRUE(window->isModal());
  for (int i = 0; i < PriceScreen::kRows; ++i) {
    // With three models only rows 0 to 2 show price fields. Row i shows model i + 1, so row 1 is
    // labelled "AV-2".
    for (const char* kind : {"Text1", "Text2", "Text3"}) EXPECT_EQ(Field(kind, i)->isVisible(), i < 3) << kind << i;
    EXPECT_NE(Child<QLabel>(QString("Label4(%1)").arg(i)), nullptr);
  }
  for (int j = 0; j < 2; ++j) {
    EXPECT_NE(Field("Text4", j), nullptr);
    EXPECT_NE(Child<QScrollBar>(QString("VScroll5(%1)").arg(j)), nullptr);
    EXPECT_EQ(Child<QCheckBox>(QString("Check2(%1)").arg(j))->text(), "Default Price(%)");
  }
  // Too wide for its column, the caption takes two lines.
  EXPECT_EQ(Child<QCheckBox>("Check1")->text().replace('\n', ' '), "Sensible heat exchanger");
  EXPECT_EQ(Child<QPushButton>("Command1(0)")->text(), "OK");
  EXPECT_EQ(Child<QPushButton>("Command1(1)")->text(), "CANCEL");
  EXPECT_NE(Child<QLineEdit>("Text5"), nullptr);
  EXPECT_EQ(Child<QScrollBar>("VScroll4")->maximum(), 2);
  EXPECT_EQ(Child<QLabel>("Label4(1)")->text(), "AV-2");
  EXPECT_EQ(Field("Text1", 1)->accessibleName(), "Aerivo Price AV-2");
}

TEST_F(PriceWindowTest, EnterMovesTheFocusAndNeverPressesOk) {
  Open(20);
  QPushButton* ok = Child<QPushButton>("Command1(0)");
  // Each step names the field Enter is pressed in (kind and row) and the widget that must get the
  // focus.
  struct Step {
    const char* from;
    int row;
    QWidget* to;
  } steps[] = {
      {"Text1", 0, Field("Text1", 1)}, {"Text1", 12, Field("Text2", 0)}, {"Text2", 12, Field("Text3", 0)},
      {"Text3", 12, ok},               {"Text4", 0, Field("Text4", 1)},  {"Text4", 1, ok},
  };
  for (const Step& s : steps) {
    // The steps are chained: row 12 is the last row used, Enter there moves to the top of the next
    // column, and Text3's last row and Text4(1) hand over to OK. With twenty models row 12 holds a
    // model.
    PressEnter(Field(s.from, s.row));
    EXPECT_TRUE(s.to->hasFocus()) << s.from << s.row;
    // The window is still visible after every step, so OK was never pressed.
    EXPECT_TRUE(window->isVisible()) << s.from << s.row;
  }
  // With the sensible column locked, the Aerivo column goes on to the
  // conventional one.
  QTest::mouseClick(Child<QCheckBox>("Check2(0)"), Qt::LeftButton);
  EXPECT_FALSE(Field("Text2", 0)->isEnabled());
  PressEnter(Field("Text1", 12));
  EXPECT_TRUE(Field("Text3", 0)->hasFocus());
  EXPECT_TRUE(window->isVisible());
  // Price.pra is written only by OK, so its absence confirms that OK never ran.
  EXPECT_FALSE(std::filesystem::exists(dir.File("Price.pra")));
}

TEST_F(PriceWindowTest, EnterOnTheFocusedOkPressesIt) {
  Open(2);
  PressEnter(Field("Text4", 1));
  QPushButton* ok = Child<QPushButton>("Command1(0)");
  ASSERT_TRUE(ok->hasFocus());
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::exists(dir.File("Price.pra")));
}

TEST_F(PriceWindowTest, TheClickIntoAPriceSelectsItSoTypingReplacesIt) {
  Open(2);
  QLineEdit* price = Field("Text1", 1);
  ASSERT_FALSE(price->hasFocus());
  // The click lands near the right end of the text. Typing "7" still gives "7" rather than
  // appending to the old price, because the click selects the whole price.
  QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(price->width() - 4, price->height() / 2));
  QTest::keyClicks(price, "7");
  EXPECT_EQ(price->text(), "7");
}

TEST_F(PriceWindowTest, ATypedAerivoPriceRederivesTheLockedColumnOnLeaving) {
  Open(2);
  QLineEdit* percent = Field("Text4", 0);
  percent->setFocus();
  QTest::keyClicks(percent, "50");
  QTest::mouseClick(Child<QCheckBox>("Check2(0)"), Qt::LeftButton);
  // Clicking the check box commits the typed 50 into entry 0.
  EXPECT_EQ(state.Product.Prices[0].PercentSensible, 50);
  EXPECT_EQ(Child<QScrollBar>("VScroll5(0)")->value(), 50);  // drawn the other way round

  QLineEdit* price = Field("Text1", 0);
  price->setFocus();
  QTest::keyClicks(price, "12x3-45");  // only the digits go in
  EXPECT_EQ(price->text(), "12345");
  // Moving the focus away commits the typed price to Prices[1], the model of row 0. The locked
  // column is then rederived: 50% of 12345 is 6172.5, shown as 6172.
  Field("Text3", 0)->setFocus();
  EXPECT_EQ(state.Product.Prices[1].AerivoPrice, 12345);
  EXPECT_EQ(Field("Text2", 0)->text(), "6172");
}

TEST_F(PriceWindowTest, TheUpperArrowRaisesThePercentage) {
  Open(2);
  QScrollBar* bar = Child<QScrollBar>("VScroll5(1)");
  // The upper arrow lowers the bar's value and raises the percentage. From the default entry this
  // gives 1, both in the field and in entry 0.
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
  EXPECT_EQ(Field("Text4", 1)->text(), "1");
  EXPECT_EQ(state.Product.Prices[0].PercentConventional, 1);
}

TEST_F(PriceWindowTest, OkWritesThePriceFileAndCloses) {
  Open(2);
  QLineEdit* symbol = Child<QLineEdit>("Text5");
  symbol->setFocus();
  QTest::keyClicks(symbol, "EUR");
  QTest::mouseClick(Child<QPushButton>("Command1(0)"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  // A table of 3 matches Open(2), that is, two models plus entry 0. The currency symbol comes back
  // in entry 0.
  PriceTable reread(3);
  ASSERT_TRUE(LoadPriceFile(dir.File("Price.pra"), reread).ok);
  EXPECT_EQ(reread[0].CurrencySymbol, "EUR");
}

}  // namespace
}  // namespace vs
