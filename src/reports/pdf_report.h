// A report as a PDF, without any spreadsheet program: the sheet's cells and
// pictures laid out on A4 or Letter pages as the template places them, the
// pictures as vectors, texts selectable, fonts embedded, and a footer with
// the project, the date and the program's version on every page.
#pragma once

#include <QByteArray>
#include <ctime>
#include <string>

#include "reports/content/report_content.h"
#include "reports/content/report_sources.h"

namespace vs {

struct SheetLayout;

enum class PaperSize { A4, Letter };

struct PdfReportOptions {
  PaperSize paper = PaperSize::A4;
  std::string title;    // the document's title
  std::string project;  // the project's file name, or empty
  std::string date;     // as the footer shows it
  std::string version;  // "Version 0.2.0"
  std::string family;   // the language's face; empty: the template's
};

// Letter where the locale measures in US units, A4 elsewhere.
PaperSize LocalPaperSize();

// A report's PDF options: its title from its template's name, the file name
// of `projectPath` (empty: none), the local date of `when` as "2026-12-14"
// and the program's version.
PdfReportOptions PdfOptionsFor(const ReportContent& content, const std::string& projectPath, std::time_t when,
                               PaperSize paper);

QByteArray PdfReport(const ReportContent& content, const ReportSources& sources, const SheetLayout& layout,
                     const PdfReportOptions& options);

}  // namespace vs
