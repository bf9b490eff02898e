// report_files <program folder> <output folder> [--letter]
// Opens the selection and the calculation window over the data and "Def.ini"
// of the program folder (its language and units), as the launcher opens
// them, and writes the reports their "Print" and "Save report as PDF…" make:
// Selection.xltx, Selection.pdf, Calculation.xltx and Calculation.pdf. Runs
// offscreen unless a platform is named.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "reports/content/calculation_report.h"
#include "reports/content/selection_report.h"
#include "reports/report_printer.h"
#include "shot_program.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/selection/selection_window.h"

namespace {

bool WriteBoth(const vs::ReportContent& content, const vs::ReportSources& sources, const std::string& templates,
               const std::string& out, const std::string& stem, bool letter) {
  const vs::FilledReport filled = vs::FillReport(content, sources, templates);
  if (!filled.ok) {
    std::fprintf(stderr, "%s\n", filled.message.c_str());
    return false;
  }
  const vs::WriteResult xltx = vs::WriteFileAtomically(out + "/" + stem + ".xltx", filled.bytes);
  // A fixed date (2026-12-14 noon), so the pages look the same from run to run.
  const vs::PdfReportOptions options = vs::PdfOptionsFor(content, stem + ".aer", 1797249600,
                                                         letter ? vs::PaperSize::Letter : vs::PaperSize::A4);
  const vs::WriteResult pdf = vs::WritePdfReport(content, sources, templates, options, out + "/" + stem + ".pdf");
  for (const vs::WriteResult* r : {&xltx, &pdf})
    if (!*r) std::fprintf(stderr, "%s\n", r->message.c_str());
  return xltx && pdf;
}

}  // namespace

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "report_files <program folder> <output folder> [--letter]")) return 2;
  const bool letter = argc > 3 && std::strcmp(argv[3], "--letter") == 0;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;
  const std::string templates = program.state.AppFolder + "Template";
  const std::string out = argv[2];

  vs::SelectionWindow* selection = vs::OpenSelectionWindow(program.state, program.Services());
  QApplication::processEvents();
  bool ok = WriteBoth(vs::BuildSelectionReport(selection->Screen()), vs::ReportSources{&selection->Screen(), nullptr},
                      templates, out, "Selection", letter);
  selection->Screen().SetEventsEnabled(false);
  delete selection;

  vs::CalculationWindow* calculation = vs::OpenCalculationWindow(program.state, program.Services());
  QApplication::processEvents();
  ok = WriteBoth(vs::BuildCalculationReport(calculation->Screen()), vs::ReportSources{nullptr, &calculation->Screen()},
                 templates, out, "Calculation", letter) && ok;
  calculation->Screen().SetEventsEnabled(false);
  delete calculation;
  return ok ? 0 : 1;
}
