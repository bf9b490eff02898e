/*
 * Keeps the one PDF drawing function the program installs, and turns the --report-pdf and --paper
 * options into a request. SetReportPdfWriter has to run before ReportPdfOption, because an empty
 * writer makes --report-pdf a usage error. WriteReportPdf calls the stored writer and turns a
 * failed write into the output exit status.
 */
#include "cli/report_pdf.h"

#include "cli/cli_error.h"

namespace vs::cli {

namespace {

ReportPdfWriter& Writer() {
  static ReportPdfWriter writer;
  return writer;
}

}  // namespace

void SetReportPdfWriter(ReportPdfWriter writer) { Writer() = std::move(writer); }

void AddReportPdfOptions(std::vector<OptionDef>& defs) {
  defs.push_back({"report-pdf"});
  defs.push_back({"paper"});
}

std::optional<ReportPdfRequest> ReportPdfOption(const ParsedArgs& args, const CliData& data) {
  const std::optional<std::string> path = args.Value("report-pdf");
  const std::optional<std::string> paper = args.Value("paper");
  // --paper is checked before --report-pdf is looked at, so a bad paper name is refused even when
  // --report-pdf is absent. The names are matched exactly, so "A4" is refused.
  if (paper && *paper != "a4" && *paper != "letter")
    throw UsageError("--paper: \"" + *paper + "\" is not a paper size; allowed a4 or letter");
  if (!path) {
    if (paper) throw UsageError("--paper is only taken with --report-pdf");
    return std::nullopt;
  }
  if (path->empty()) throw UsageError("--report-pdf: the file name is empty");
  if (!Writer()) throw UsageError("--report-pdf: this build of ventsizer-cli cannot draw reports");
  return ReportPdfRequest{*path, data.folder + "Template", paper && *paper == "letter"};
}

void WriteReportPdf(const ReportPdfRequest& request, const ReportContent& content, const ReportSources& sources) {
  const WriteResult written = Writer()(content, sources, request);
  if (!written) throw CliError(kExitOutput, written.message);
}

}  // namespace vs::cli
