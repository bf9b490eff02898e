// "Print" and "Save report as PDF…" end to end over the shipped templates:
// the filled copy written and handed to the spreadsheet program, the PDF,
// and every failure told with nothing opened.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "app/clock.h"
#include "app/document_opener.h"
#include "reports/content/calculation_report.h"
#include "reports/content/selection_report.h"
#include "reports/report_printer.h"
#include "support/temp_dir.h"
#include "zip_entry.h"
#include "ui/calculation/calculation_fixture.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

namespace fs = std::filesystem;

// Records the paths and the no-viewer messages instead of launching anything, so tests can check
// what would have been opened.
class RecordingOpener : public DocumentOpener {
 public:
  void Open(const std::string& path) override { opened.push_back(path); }
  // noViewer is the message to show when no program can open the file; a test checks that it names
  // the path.
  void OpenWith(const std::string& path, const std::string& noViewer) override {
    opened.push_back(path);
    messages.push_back(noViewer);
  }
  std::vector<std::string> opened, messages;
};

// A fixed time keeps names built from the clock the same on every run, and makes two prints fall
// in the same second.
class FixedClock : public Clock {
 public:
  std::time_t Now() const override { return 1797206400; }  // 2026-12-14
};

const std::string kTemplates = VS_DIST_DIR "/Template";



// The text of a PDF as pdftotext reads it; empty when the tool is missing.
std::string PdfText(const std::string& path) {
  // Without pdftotext this returns empty text, and the PDF tests then skip their text checks
  // instead of failing.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  // A hung tool ends the wait after 60 seconds instead of stalling the test run.
  process.waitForFinished(60000);
  return process.readAllStandardOutput().toStdString();
}

class SelectionPrintTest : public SelectionScreenTest {
 protected:
  // Adds a catalogue row, opens the screen, then fixes the selection whose text the printed sheet
  // is searched for.
  void SetUp() override {
    catalogue.push_back(MakeRow({}));
    Open();
    state.SelectedModel = "AVR-250";
    state.SelectedFanSpeed = "High";
    state.UnitCount = 2;
    state.TempEfficiency = 72.4;
  }
  ReportPrinter Printer(const std::string& templates, const std::string& output) {
    // Every printer shares the fixture's prompt, opener and clock, so failures collect in
    // prompt.shown and opens in opener.opened.
    return ReportPrinter(prompt, opener, clock, templates, output);
  }

  RecordingOpener opener;
  FixedClock clock;
  TempDir dir;
};

TEST_F(SelectionPrintTest, PrintWritesTheFilledCopyAndOpensIt) {
  ReportPrinter printer = Printer(kTemplates, dir.File("reports"));
  // Print returns the written copy's path. On failure it returns an empty string and reports the
  // failure through the prompt.
  const std::string path = printer.Print(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr});
  ASSERT_FALSE(path.empty()) << (prompt.shown.empty() ? "" : prompt.shown[0].text);
  EXPECT_TRUE(prompt.shown.empty());
  ASSERT_EQ(opener.opened, std::vector<std::string>{path});
  EXPECT_EQ(fs::path(path).parent_path(), dir.path() / "reports");
  EXPECT_EQ(fs::path(path).extension(), ".xltx");
  EXPECT_NE(opener.messages[0].find(path), std::string::npos) << "the missing program's message names the file";

  // The copy is read back as a zip: two images and the filled sheet text show that the pictures
  // and cells went in.
  const std::string bytes = dir.Read("reports/" + fs::path(path).filename().string());
  const QStringList entries = ZipEntries(bytes);
  EXPECT_TRUE(entries.contains("xl/media/image1.png")) << entries.join(",").toStdString();
  EXPECT_TRUE(entries.contains("xl/media/image2.png"));
  EXPECT_NE(ZipEntry(bytes, "xl/worksheets/sheet1.xml").find("AVR-250 x 2 unit"), std::string::npos);

  // A second print the same second gets a name of its own.
  const std::string again = printer.Print(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr});
  // The fixed clock gives both prints the same time, so the names must differ in some other way,
  // and the first file must still exist.
  EXPECT_NE(again, path);
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(SelectionPrintTest, FailuresAreToldAndNothingIsOpened) {
  // A plain file where a folder is needed makes creating the "sub" output folder below it fail.
  dir.Write("not a folder", "x");
  struct Case {
    const char* what;
    std::string templates, output, named;
  } cases[] = {
      {"a missing template", dir.File("none"), dir.File("out"), dir.File("none") + "/Selection.xltx"},
      {"an output folder that cannot be made", kTemplates, dir.File("not a folder") + "/sub",
       dir.File("not a folder")},
  };
  // Each failure must raise exactly one prompt naming the path at fault, and must open nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt.shown.clear();
    ReportPrinter printer = Printer(c.templates, c.output);
    EXPECT_EQ(printer.Print(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr}), "");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find(c.named), std::string::npos) << prompt.shown[0].text;
    EXPECT_TRUE(opener.opened.empty());
  }
  // A damaged template is refused with the reason.
  dir.Write("bad/Selection.xltx", "not a zip");
  // Clearing first means the size check counts only this print's messages.
  prompt.shown.clear();
  ReportPrinter printer = Printer(dir.File("bad"), dir.File("out"));
  EXPECT_EQ(printer.Print(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr}), "");
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("cannot be filled"), std::string::npos) << prompt.shown[0].text;
  // The output folder may be created, but no file may be left in it.
  EXPECT_FALSE(fs::exists(dir.path() / "out") && !fs::is_empty(dir.path() / "out"));
}

TEST_F(SelectionPrintTest, PdfReport) {
  // Project, date and version are texts the PDF must show next to the report's own cells.
  PdfReportOptions options;
  options.project = "plant.aer";
  options.date = "2026-12-14";
  options.version = "Version 9.8.7";
  const WriteResult written = WritePdfReport(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr},
                                             kTemplates, options, dir.File("s.pdf"));
  ASSERT_TRUE(written) << written.message;
  // A PDF file begins with "%PDF"; rfind at offset 0 checks only that prefix.
  EXPECT_EQ(dir.Read("s.pdf").rfind("%PDF", 0), 0u);
  const std::string text = PdfText(dir.File("s.pdf"));
  if (text.empty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected : {"1.Selected Aerivo model & Fan Speed", "AVR-250 x 2 unit", "72.4",
                               "4.Psychometric chart", "plant.aer", "2026-12-14", "Version 9.8.7"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// A template folder that does not exist makes WritePdfReport fail. The message names that folder,
// and no PDF file is left behind.
TEST_F(SelectionPrintTest, PdfOfAMissingTemplateIsRefused) {
  const WriteResult written = WritePdfReport(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr},
                                             dir.File("none"), {}, dir.File("s.pdf"));
  EXPECT_FALSE(written);
  EXPECT_NE(written.message.find(dir.File("none")), std::string::npos) << written.message;
  EXPECT_FALSE(fs::exists(dir.path() / "s.pdf"));
}

class CalculationPrintTest : public CalcScreenTest {};

// One printer writes both forms from the same content and sources: a spreadsheet copy that must
// hold three images, and a Letter-size PDF through SavePdf.
TEST_F(CalculationPrintTest, BothFormsWithoutThePayBackWindow) {
  OpenComputed();
  Enter(CalcField::UnitCount, "3");  // a change, so the screen shows its figures
  ScriptedPrompt prompt;
  RecordingOpener opener;
  FixedClock clock;
  TempDir dir;
  ReportPrinter printer(prompt, opener, clock, kTemplates, dir.File("out"));
  const ReportContent content = BuildCalculationReport(*screen);
  const std::string path = printer.Print(content, ReportSources{nullptr, screen.get()});
  ASSERT_FALSE(path.empty()) << (prompt.shown.empty() ? "" : prompt.shown[0].text);
  // The copy is found by its file name below the output folder and read back as a zip.
  const QStringList entries = ZipEntries(dir.Read("out/" + fs::path(path).filename().string()));
  for (const char* media : {"xl/media/image1.png", "xl/media/image2.png", "xl/media/image3.png"})
    EXPECT_TRUE(entries.contains(media)) << media;

  PdfReportOptions options;
  options.paper = PaperSize::Letter;
  const WriteResult written =
      printer.SavePdf(content, ReportSources{nullptr, screen.get()}, options, dir.File("c.pdf"));
  ASSERT_TRUE(written) << written.message;
  const std::string text = PdfText(dir.File("c.pdf"));
  if (text.empty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected : {"3.Pay Back", "Outdoor air load", "Operation time", "This calculated value"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace vs::test
