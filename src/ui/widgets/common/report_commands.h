// The report commands of both main screens: "Print" (the report in the
// spreadsheet program) and File > "Save report as PDF…", under the busy
// pointer, with every failure told.
#pragma once

#include <functional>
#include <string>

#include "reports/content/report_content.h"
#include "reports/content/report_sources.h"

namespace vs {

struct WindowServices;

// Builds the report when the command runs, so it shows the screen as it is.
using ReportBuilder = std::function<ReportContent()>;

// Nothing happens without a report printer in the services.
void PrintReport(WindowServices& services, const ReportBuilder& build, const ReportSources& sources);

// Asks for the PDF's path (".pdf" added when missing; an existing file is
// replaced only after the user agrees) and writes it. `project` is the
// screen's current file, for the footer.
void SaveReportPdf(WindowServices& services, const ReportBuilder& build, const ReportSources& sources,
                   const std::string& project, const std::string& startFolder);

}  // namespace vs
