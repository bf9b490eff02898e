// The calculation window's "Print": the pay-back window need not have been
// opened for its captions and graph to be in the report.
#include <QAction>
#include <quazip/quazip.h>

#include "app/clock.h"
#include "controls/graphic_button.h"
#include "ui/widgets/calculation/calculation_window_fixture.h"

namespace vs::test {
namespace {

class FixedClock : public Clock {
 public:
  std::time_t Now() const override { return 1797206400; }
};

TEST_F(CalculationWindowTest, PrintWithoutThePayBackWindow) {
  FixedClock clock;
  ReportPrinter printer(prompt, opener, clock, VS_DIST_DIR "/Template", dir.File("reports"));
  reports = &printer;
  Open();
  ASSERT_EQ(ShownWindow("Form9"), nullptr);
  ASSERT_TRUE(window->findChild<QAction*>("mnuPrint")->isEnabled());
  emit window->Controls().buttons[0]->Click();
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts()[0];
  ASSERT_EQ(opener.opened.size(), 1u);
  QuaZip zip(QString::fromStdString(opener.opened[0]));
  ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
  const QStringList entries = zip.getFileNameList();
  for (const char* media : {"xl/media/image1.png", "xl/media/image2.png", "xl/media/image3.png"})
    EXPECT_TRUE(entries.contains(media)) << media;
  EXPECT_EQ(ShownWindow("Form9"), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vs::test
