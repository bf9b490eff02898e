// The selection window through a screen reader's eyes: every result reads
// as its value with its unit, in either unit system; no two controls share
// a name; the unit diagram is named and described.
#include "ui/selection/selection_result_rows.h"
#include "ui/widgets/common/accessibility_sweep.h"
#include "ui/widgets/selection/selection_window_fixture.h"
#include "ui/widgets/selection/unit_diagram.h"

namespace vs::test {
namespace {

TEST_F(SelectionWindowTest, AScreenReaderReadsEveryResultWithItsUnit) {
  for (const char* settings : {"", "[Form4]\r\nTemperature=1\r\nPressure=2\r\nAirflow=2\r\nEnthalpy=2\r\n"}) {
    SCOPED_TRACE(settings);
    Open(settings);
    const SelectionScreen& screen = window->Screen();
    int read = 0;
    EXPECT_EQ(ResultValueFaults(
                  window, SelectionResultRows(), [&](const ResultRow& row) { return screen.TextOf(row.name); },
                  [&](const ResultRow& row) { return UnitLabelText(row.unit, screen.Session().units); }, &read),
              "");
    EXPECT_GT(read, 30);  // the opening selection fills the tables
    EXPECT_EQ(SpinValueFaults(window), "");
    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
  }
}

TEST_F(SelectionWindowTest, NamesAreDistinctOnOneLineAndTheDiagramIsDescribed) {
  Open();
  EXPECT_EQ(SharedNames(window), "");
  EXPECT_EQ(BrokenOrMissingNames(window), "");
  for (UnitDiagram* diagram : window->findChildren<UnitDiagram*>()) EXPECT_EQ(PictureFaults(diagram), "");
  EXPECT_EQ(window->findChildren<UnitDiagram*>().size(), 2);
}

}  // namespace
}  // namespace vs::test
