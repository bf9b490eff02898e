// "Print" of both main screens: the report's template filled with its cells
// and pictures, written as a new template file and handed to the user's
// spreadsheet program, which opens it as a new unsaved workbook for the user
// to print or save. The same report can be written as a PDF.
#pragma once

#include <ctime>
#include <string>

#include "core/atomic_file.h"
#include "reports/content/report_content.h"
#include "reports/content/report_sources.h"
#include "reports/pdf_report.h"

namespace vs {

class Clock;
class DocumentOpener;
class Prompt;

// The filled template's bytes, or why there are none (the message names the
// template).
struct FilledReport {
  bool ok = false;
  std::string bytes;
  std::string message;
};

// Reads `templateFolder`/content.templateName and fills it.
FilledReport FillReport(const ReportContent& content, const ReportSources& sources,
                        const std::string& templateFolder);

// The report as a PDF at `path`, through the atomic writer, laid out as the
// template in `templateFolder` places its cells.
WriteResult WritePdfReport(const ReportContent& content, const ReportSources& sources,
                           const std::string& templateFolder, const PdfReportOptions& options,
                           const std::string& path);

class ReportPrinter {
 public:
  // Templates are read from `templateFolder`; filled copies go to
  // `outputFolder` (created when missing), where copies older than a day
  // are removed at the next print.
  ReportPrinter(Prompt& prompt, DocumentOpener& opener, const Clock& clock, std::string templateFolder,
                std::string outputFolder);

  // Fills and opens the report. Any failure is told and nothing is opened;
  // returns the file written, empty after a failure.
  std::string Print(const ReportContent& content, const ReportSources& sources);

  // The report as a PDF at `path`, through the atomic writer.
  WriteResult SavePdf(const ReportContent& content, const ReportSources& sources, const PdfReportOptions& options,
                      const std::string& path);

  const Clock& TheClock() const { return clock_; }
  const std::string& TemplateFolder() const { return templateFolder_; }

 private:
  std::string FreshName(const std::string& templateName) const;
  void RemoveOldCopies() const;

  Prompt& prompt_;
  DocumentOpener& opener_;
  const Clock& clock_;
  std::string templateFolder_;
  std::string outputFolder_;
};

}  // namespace vs
