// ventsizer-cli: selection, economical calculation and room schedules on the
// shipped catalogue, from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

#ifdef VENTSIZER_CLI_REPORTS
#include <QGuiApplication>
#include <memory>

#include "cli/report_pdf.h"
#include "reports/report_printer.h"

namespace {

// The reports draw with Qt's painting, which needs an application object;
// it is made only when a report is asked for, and never needs a display.
// `app` holds it until main returns: left to the exit handlers, it would go
// after Qt's own static objects.
void LetCommandsWritePdfReports(std::unique_ptr<QGuiApplication>& app) {
  vs::cli::SetReportPdfWriter([&app](const vs::ReportContent& content, const vs::ReportSources& sources,
                                     const vs::cli::ReportPdfRequest& request) {
    if (!QGuiApplication::instance()) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      static int argc = 1;
      static char name[] = "ventsizer-cli";
      static char* argv[] = {name, nullptr};
      app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // A batch report names no project and no date: the same run gives the same text.
    vs::PdfReportOptions options = vs::PdfOptionsFor(content, {}, 0, request.letter ? vs::PaperSize::Letter
                                                                                     : vs::PaperSize::A4);
    options.date.clear();
    return vs::WritePdfReport(content, sources, request.templateFolder, options, request.path);
  });
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef VENTSIZER_CLI_REPORTS
  std::unique_ptr<QGuiApplication> app;
  LetCommandsWritePdfReports(app);
#endif
  std::vector<std::string> args(argv, argv + argc);
  int status = vs::cli::RunCli(args, std::cout, std::cerr);
  std::cout.flush();
  return status;
}
