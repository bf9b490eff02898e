#include "app/qt/xdg_document_opener.h"

#include <QFileInfo>
#include <QProcess>

#include "app/documents.h"
#include "core/prompt.h"

namespace vs {
namespace {

// xdg-open's exit status when no application is registered for the type.
constexpr int kNoApplication = 3;

void TellInstallViewer(Prompt& prompt) {
  prompt.Ask("Install Acrobat Reader", "Confirm", PromptButtons::Ok, PromptIcon::None, PromptAnswer::Ok);
}

}  // namespace

XdgDocumentOpener::XdgDocumentOpener(Prompt& prompt, QString program)
    : prompt_(prompt), program_(std::move(program)) {}

int XdgDocumentOpener::Running() const { return static_cast<int>(processes_.children().size()); }

void XdgDocumentOpener::Open(const std::string& path) {
  Prompt* prompt = &prompt_;
  Start(path, [prompt] { TellInstallViewer(*prompt); });
}

void XdgDocumentOpener::OpenWith(const std::string& path, const std::string& noViewer) {
  Prompt* prompt = &prompt_;
  Start(path, [prompt, noViewer] { prompt->Tell(noViewer, PromptIcon::Critical); });
}

void XdgDocumentOpener::Start(const std::string& path, std::function<void()> noViewer) {
  const QFileInfo document(QString::fromStdString(path));
  if (!document.isFile()) {
    TellMissingDocument(prompt_, path);
    return;
  }
  auto* process = new QProcess(&processes_);
  // The viewer may inherit these channels and outlive the opener: nothing
  // here reads them, so they must not be pipes that can fill up.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, noViewer](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status == QProcess::NormalExit && exitCode == kNoApplication) noViewer();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, noViewer](QProcess::ProcessError error) {
    // Only a failed start ends without `finished`; other errors are followed by it.
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    noViewer();
  });
  // An absolute path, so a document name starting with "-" is never an option.
  process->start(program_, {document.absoluteFilePath()});
}

}  // namespace vs
