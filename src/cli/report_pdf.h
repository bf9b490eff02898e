// "--report-pdf FILE" of "select" and "calc": the screen's report written as
// a PDF. Drawing it needs the program's painting library, which the
// ventsizer-cli program hands in; a build without it refuses the option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_data.h"
#include "cli/command_line.h"
#include "core/atomic_file.h"
#include "reports/content/report_content.h"
#include "reports/content/report_sources.h"

namespace vs::cli {

struct ReportPdfRequest {
  std::string path;
  std::string templateFolder;  // the data folder's "Template"
  bool letter = false;         // --paper letter; A4 otherwise
};

using ReportPdfWriter =
    std::function<WriteResult(const ReportContent&, const ReportSources&, const ReportPdfRequest&)>;

void SetReportPdfWriter(ReportPdfWriter writer);

// The options the two commands add: "report-pdf" and "paper".
void AddReportPdfOptions(std::vector<OptionDef>& defs);

// The request of the options, or nothing without --report-pdf; a bad
// --paper is a usage error.
std::optional<ReportPdfRequest> ReportPdfOption(const ParsedArgs& args, const CliData& data);

// Writes the report; a failed write throws with exit status 4.
void WriteReportPdf(const ReportPdfRequest& request, const ReportContent& content, const ReportSources& sources);

}  // namespace vs::cli
