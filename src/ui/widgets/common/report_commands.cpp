#include "ui/widgets/common/report_commands.h"

#include <ctime>
#include <filesystem>

#include "app/clock.h"
#include "app/file_dialogs.h"
#include "app/version.h"
#include "core/prompt.h"
#include "reports/report_printer.h"
#include "ui/widgets/common/busy_pointer.h"
#include "ui/widgets/common/window_services.h"

namespace vs {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPdfFilter = "PDF (*.pdf)|*.pdf";

std::string DateText(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

bool EndsWithPdf(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdf";
}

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
  if (!chosen || chosen->empty()) return;
  std::string path = *chosen;
  if (!EndsWithPdf(path)) path += ".pdf";
  std::error_code error;
  if (fs::exists(path, error) &&
      services.prompt.Ask("The file \"" + path + "\" already exists. Replace it?", "", PromptButtons::YesNo,
                          PromptIcon::Exclamation, PromptAnswer::No) != PromptAnswer::Yes)
    return;
  const BusyPointer busy;
  const ReportContent content = build();
  PdfReportOptions options;
  options.paper = LocalPaperSize();
  options.title = fs::path(content.templateName).stem().string();
  options.project = project.empty() ? std::string() : fs::path(project).filename().string();
  options.date = DateText(services.reports->TheClock().Now());
  options.version = VersionText();
  const WriteResult written = services.reports->SavePdf(content, sources, options, path);
  if (!written) services.prompt.Tell(written.message, PromptIcon::Exclamation);
}

}  // namespace vs
