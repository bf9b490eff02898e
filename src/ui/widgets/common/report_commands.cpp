/*
 * Runs the report commands through the report printer in the window services; with no printer,
 * neither command does anything. Print builds the report and hands it over under the busy pointer.
 * The PDF command first asks for a path and confirms any overwrite. It then builds the report and
 * derives PDF options from the content, the project, the clock's current time and the local paper
 * size. Finally it writes the file and tells the user about a failed write.
 */
#include "ui/widgets/common/report_commands.h"

#include <filesystem>

#include "app/clock.h"
#include "app/file_dialogs.h"
#include "core/prompt.h"
#include "reports/report_printer.h"
#include "ui/widgets/common/busy_pointer.h"
#include "ui/widgets/common/window_services.h"

namespace vs {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPdfFilter = "PDF (*.pdf)|*.pdf";

}  // namespace

void PrintReport(WindowServices& services, const ReportBuilder& build, const ReportSources& sources) {
  if (!services.reports) return;
  const BusyPointer busy;
  services.reports->Print(build(), sources);
}

void SaveReportPdf(WindowServices& services, const ReportBuilder& build, const ReportSources& sources,
                   const std::string& project, const std::string& startFolder) {
  if (!services.reports) return;
  std::optional<std::string> chosen = services.dialogs.Show(FileDialogKind::Save, kPdfFilter, startFolder);
  // A cancelled dialog or an empty path ends the command without a message.
  if (!chosen || chosen->empty()) return;
  const std::string path = WithPdfExtension(*chosen);
  std::error_code error;
  // The error_code overload cannot throw; a check that fails counts as "no such file". In the
  // prompt the default answer is No.
  if (fs::exists(path, error) &&
      services.prompt.Ask("The file \"" + path + "\" already exists. Replace it?", "", PromptButtons::YesNo,
                          PromptIcon::Exclamation, PromptAnswer::No) != PromptAnswer::Yes)
    return;
  const BusyPointer busy;
  const ReportContent content = build();
  const PdfReportOptions options =
      PdfOptionsFor(content, project, services.reports->TheClock().Now(), LocalPaperSize());
  const WriteResult written = services.reports->SavePdf(content, sources, options, path);
  if (!written) services.prompt.Tell(written.message, PromptIcon::Exclamation);
}

}  // namespace vs
