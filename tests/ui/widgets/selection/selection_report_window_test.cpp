// The selection window's "Print" and "Save report as PDF…": what the user
// typed is in the report, the pointer comes back, failures are told.
#include <QAction>
#include <QCursor>
#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "app/clock.h"
#include "controls/graphic_button.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs::test {
namespace {

// A fixed Now() keeps the report's time the same on every run.
class FixedClock : public Clock {
 public:
  std::time_t Now() const override { return 1797206400; }
};

// The first sheet's XML of a filled report.
std::string SheetXml(const std::string& path) {
  QuaZip zip(QString::fromStdString(path));
  // Any failure to open the workbook archive or to find the first sheet gives an empty string, so
  // the assertion on C19 fails rather than crashing.
  if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile("xl/worksheets/sheet1.xml")) return {};
  QuaZipFile file(&zip);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class SelectionReportWindowTest : public SelectionWindowTest {
 protected:
  void UsePrinter(const std::string& templates) {
    // The printer reads templates from the given folder and writes into "reports" under the
    // temporary folder. The fixture's reports points at it without owning it. Every test that uses
    // it calls this before Open().
    printer = std::make_unique<ReportPrinter>(prompt, opener, clock, templates, dir.File("reports"));
    reports = printer.get();
  }
  QAction* Menu(const char* name) const { return window->findChild<QAction*>(name); }

  FixedClock clock;
  std::unique_ptr<ReportPrinter> printer;
};

TEST_F(SelectionReportWindowTest, WithoutReportsPrintIsDisabled) {
  Open();
  // This test sets up no printer, so the report button and both menu entries start disabled.
  EXPECT_FALSE(window->Controls().buttons[0]->isEnabled());
  EXPECT_FALSE(Menu("mnuPrint")->isEnabled());
  EXPECT_FALSE(Menu("mnuReportPdf")->isEnabled());
}

TEST_F(SelectionReportWindowTest, PrintTakesTheTypedValue) {
  UsePrinter(VS_DIST_DIR "/Template");
  Open();
  ASSERT_TRUE(window->Controls().buttons[0]->isEnabled());
  ASSERT_TRUE(Menu("mnuPrint")->isEnabled());
  TypeInto(SelField::OutdoorTemp, "-7.5");  // still being typed
  // The click prints at once. The unconfirmed "-7.5" has to be confirmed first, because the state
  // and the report must hold it.
  emit window->Controls().buttons[0]->Click();
  // No override cursor is left after printing, so any busy pointer was removed.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts()[0];
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(window->Screen().Session().state.OutdoorTempDisplay, -7.5);
  const std::string sheet = SheetXml(opener.opened[0]);
  // The search is limited to cell C19, up to its closing tag, so that a -7.5 elsewhere in the
  // sheet cannot pass.
  const std::size_t c19 = sheet.find("r=\"C19\"");
  ASSERT_NE(c19, std::string::npos);
  EXPECT_EQ(sheet.substr(c19, sheet.find("</c>", c19) - c19).find("<v>-7.5</v>") != std::string::npos, true)
      << sheet.substr(c19, 80);

  // The menu entry runs the same print and opens a second report.
  Menu("mnuPrint")->trigger();
  EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(SelectionReportWindowTest, AMissingTemplateIsToldAndNothingOpens) {
  UsePrinter(dir.File("no templates"));
  Open();
  emit window->Controls().buttons[0]->Click();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(opener.opened.empty());
  ASSERT_EQ(prompt.shown.size(), 1u);
  // The prompt names the template that could not be found.
  EXPECT_NE(prompt.shown[0].text.find("Selection.xltx"), std::string::npos) << prompt.shown[0].text;
}

TEST_F(SelectionReportWindowTest, SaveReportAsPdf) {
  UsePrinter(VS_DIST_DIR "/Template");
  Open();
  // ".pdf" is added to a name without it.
  dialogs.answers = {dir.File("plant")};
  Menu("mnuReportPdf")->trigger();
  // Exactly one save dialog was asked.
  EXPECT_EQ(dialogs.asked, std::vector<FileDialogKind>{FileDialogKind::Save});
  EXPECT_EQ(dir.Read("plant.pdf").rfind("%PDF", 0), 0u);
  EXPECT_TRUE(prompt.shown.empty());

  // An existing file stays unless the user agrees.
  dir.Write("kept.pdf", "old");
  dialogs.answers = {dir.File("kept.pdf")};
  // No to the overwrite question keeps the old file untouched; the Yes that follows replaces it
  // with a PDF.
  prompt.answers = {PromptAnswer::No};
  Menu("mnuReportPdf")->trigger();
  EXPECT_EQ(dir.Read("kept.pdf"), "old");
  dialogs.answers = {dir.File("kept.pdf")};
  prompt.answers = {PromptAnswer::Yes};
  Menu("mnuReportPdf")->trigger();
  EXPECT_EQ(dir.Read("kept.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vs::test
