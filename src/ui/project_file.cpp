// Save and Save as of a project file (see project_file.h).
#include "ui/project_file.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "core/numbers.h"
#include "core/prompt.h"

namespace vs {
namespace {

// A failure to read the path, other than the path being absent, gives a status that exists()
// treats as missing, so the overwrite question is not asked.
bool Exists(const std::string& path) {
  std::error_code ec;
  // A link to nothing counts: the write would go through it.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::string ChooseProjectPath(FileDialogs& dialogs, FileDialogKind kind, const ProjectFileKind& file,
                              const std::string& folder) {
  // A cancelled dialog gives no path, and a path of blanks only also trims to empty, so both count
  // as cancelled.
  const std::optional<std::string> path = dialogs.Show(kind, std::string(file.filter), folder);
  return path ? std::string(Trim(*path)) : std::string();
}

ProjectSave SaveProject(std::string& current, const ProjectFileKind& file,
                        const std::function<bool(const std::string&)>& write) {
  if (current.empty()) return ProjectSave::Cancelled;
  // The written path always carries the kind's extension, and current takes it only after write
  // reports success.
  const std::string target = BaseForExtension(current) + std::string(file.extension);
  // On a failed write, current keeps its old path.
  if (!write(target)) return ProjectSave::Failed;
  current = target;
  return ProjectSave::Yes;
}

ProjectSave SaveProjectAs(std::string& current, const ProjectFileKind& file, FileDialogs& dialogs, Prompt& prompt,
                          const std::string& folder, const std::function<bool(const std::string&)>& write) {
  const std::string path = ChooseProjectPath(dialogs, FileDialogKind::Save, file, folder);
  if (path.empty()) return ProjectSave::Cancelled;
  const std::string target = BaseForExtension(path) + std::string(file.extension);
  // The question comes only when the target exists, and any answer but OK cancels without writing.
  if (Exists(target) && prompt.Ask("Confirm File Overwite", "Confirm", PromptButtons::OkCancel, PromptIcon::None,
                                   PromptAnswer::Ok) != PromptAnswer::Ok)
    return ProjectSave::Cancelled;
  if (!write(target)) return ProjectSave::Failed;
  current = target;
  return ProjectSave::Yes;
}

ProjectFile::ProjectFile(ProjectFileKind kind, FileDialogs& dialogs, Prompt& prompt, std::string folder,
                         Writer write, std::function<void()> savedAs)
    : kind_(kind),
      dialogs_(dialogs),
      prompt_(prompt),
      folder_(std::move(folder)),
      write_(std::move(write)),
      savedAs_(std::move(savedAs)) {}

std::string ProjectFile::ChooseToOpen() const {
  return ChooseProjectPath(dialogs_, FileDialogKind::Open, kind_, folder_);
}

ProjectSave ProjectFile::Save() {
  // Without a current path, Save runs Save as, so the first save always chooses a file.
  if (current_.empty()) return SaveAs();
  return SaveProject(current_, kind_, write_);
}

ProjectSave ProjectFile::SaveAs() {
  const ProjectSave saved = SaveProjectAs(current_, kind_, dialogs_, prompt_, folder_, write_);
  // savedAs_ runs only after a successful Save as, and only when one was given; a plain Save never
  // calls it.
  if (saved == ProjectSave::Yes && savedAs_) savedAs_();
  return saved;
}

bool AskToClose(Prompt& prompt, std::string_view stopQuestion, bool switching, bool modified,
                const std::function<ProjectSave()>& save) {
  constexpr const char* kConfirm = "Confirm";
  bool closes = true;
  // While switching, the stop question is skipped and closing goes ahead; the save question is
  // asked only for a modified project.
  if (!switching)
    closes = prompt.Ask(std::string(stopQuestion), kConfirm, PromptButtons::OkCancel, PromptIcon::Question,
                        PromptAnswer::Ok) == PromptAnswer::Ok;
  if (closes && modified &&
      prompt.Ask("Save the settings", kConfirm, PromptButtons::YesNo, PromptIcon::Question, PromptAnswer::Yes) ==
          PromptAnswer::Yes) {
    // A failed save keeps the screen open only when not switching; a save the user cancels still
    // lets it close.
    if (save() == ProjectSave::Failed && !switching) closes = false;
  }
  return closes;
}

// Results are checked in the order given, and only the first failure is told. An empty list, or
// one where every result succeeded, gives true.
bool TellFirstFailure(Prompt& prompt, std::initializer_list<SettingsWriteResult> results) {
  for (const SettingsWriteResult& r : results) {
    if (!r) {
      prompt.Tell(r.Error, PromptIcon::Exclamation);
      return false;
    }
  }
  return true;
}

}  // namespace vs
