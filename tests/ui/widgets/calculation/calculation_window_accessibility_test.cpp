// The calculation window, its pay-back window and the price dialog through
// a screen reader's eyes: every result reads as its value with its unit, the
// two seasons' results have names of their own, no name breaks over lines
// or stands for two different things, and the bar charts are described.
#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "controls/graphic_button.h"
#include "ui/calculation/calculation_results.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/widgets/calculation/calculation_window_fixture.h"
#include "ui/widgets/common/accessibility_sweep.h"

namespace vs::test {
namespace {

TEST_F(CalculationWindowTest, AScreenReaderReadsEveryResultWithItsUnit) {
  for (const char* settings : {"", "[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=2\r\nEnthalpy=2\r\n"}) {
    SCOPED_TRACE(settings);
    Open(settings);
    const CalculationScreen& screen = window->Screen();
    int read = 0;
    EXPECT_EQ(ResultValueFaults(
                  window, CalculationResultRows(),
                  [&](const ResultRow& row) { return CalculationResultText(screen, row.name); },
                  [&](const ResultRow& row) { return UnitLabelText(row.unit, state.Units); }, &read),
              "");
    EXPECT_GE(read, 20);  // the opening calculation fills both seasons
    EXPECT_EQ(SpinValueFaults(window), "");
    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
  }
}

TEST_F(CalculationWindowTest, NamesSayTheSeasonAndTheChartsAreDescribed) {
  Open();
  EXPECT_EQ(SharedNames(window), "");
  EXPECT_EQ(BrokenOrMissingNames(window), "");
  for (const char* picture : {"Picture1(0)", "Picture1(1)"})
    EXPECT_EQ(PictureFaults(window->findChild<QWidget*>(picture)), "");
}

TEST_F(CalculationWindowTest, ThePayBackWindowReadsEveryResultWithItsUnit) {
  Open();
  QTest::mouseClick(window->Controls().buttons[3], Qt::LeftButton);
  QWidget* payBack = ShownWindow("Form9");
  ASSERT_NE(payBack, nullptr);
  const CalculationScreen& screen = window->Screen();
  const std::string symbol = screen.PayBack().CurrencySymbol();
  int read = 0;
  EXPECT_EQ(ResultValueFaults(
                payBack, PayBackResultRows(),
                [&](const ResultRow& row) { return CalculationResultText(screen, row.name); },
                [&](const ResultRow& row) { return UnitLabelText(row.unit, state.Units, symbol); }, &read),
            "");
  EXPECT_GE(read, 10);
  EXPECT_EQ(SharedNames(payBack), "");
  EXPECT_EQ(BrokenOrMissingNames(payBack), "");
}

TEST_F(CalculationWindowTest, ThePriceDialogNamesEveryControlOnceOnOneLine) {
  Open();
  std::string shared = "not shown", broken = "not shown";
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shared = SharedNames(dialog);
    broken = BrokenOrMissingNames(dialog);
    if (auto* cancel = dialog->findChild<QPushButton*>("Command1(1)")) cancel->click();
  });
  window->findChild<QAction*>("mnuPrice")->trigger();
  EXPECT_EQ(shared, "");
  EXPECT_EQ(broken, "");
}

}  // namespace
}  // namespace vs::test
