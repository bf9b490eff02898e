// The File menus' shared parts (see project_file.h).
#include "ui/screen/project_file.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "core/numbers.h"
#include "core/prompt.h"

namespace vs {
namespace {

// The error-code overload never throws: when the status cannot be read, exists() is false and Save
// as asks no overwrite question.
bool Exists(const std::string& path) {
  std::error_code ec;
  // A link to nothing counts: the write would go through it.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

ProjectFile::ProjectFile(ProjectFileKind kind, FileDialogs& dialogs, Prompt& prompt, std::string folder,
                         Writer write, std::function<void()> savedAs)
    : kind_(kind),
      dialogs_(dialogs),
      prompt_(prompt),
      folder_(std::move(folder)),
      write_(std::move(write)),
      savedAs_(std::move(savedAs)) {}

// The dialog opens in folder_ with the kind's filter; a cancelled dialog gives nullopt, returned
// as an empty string.
std::string ProjectFile::Choose(FileDialogKind kind) const {
  const std::optional<std::string> path = dialogs_.Show(kind, std::string(kind_.filter), folder_);
  return path ? std::string(Trim(*path)) : std::string();
}

std::string ProjectFile::ChooseToOpen() const { return Choose(FileDialogKind::Open); }

void ProjectFile::TellCannotOpen(const std::string& reason) const {
  prompt_.TellWithDetail("Cannot Open The File", reason, PromptIcon::Exclamation);
}

// The kind's extension goes after whatever BaseForExtension keeps of the path, so Save and Save as
// always write under the screen's extension.
std::string ProjectFile::Target(const std::string& path) const {
  return BaseForExtension(path) + std::string(kind_.extension);
}

// current_ changes only after a successful write, so a failed Save keeps the previous current
// file.
ProjectSave ProjectFile::Write(const std::string& target) {
  if (!write_(target)) return ProjectSave::Failed;
  current_ = target;
  return ProjectSave::Yes;
}

// With a current file Save asks nothing: no dialog and no overwrite question.
ProjectSave ProjectFile::Save() {
  if (current_.empty()) return SaveAs();
  return Write(Target(current_));
}

ProjectSave ProjectFile::SaveAs() {
  const std::string path = Choose(FileDialogKind::Save);
  if (path.empty()) return ProjectSave::Cancelled;
  const std::string target = Target(path);
  // Any answer other than Ok, including closing the box, cancels without writing.
  if (Exists(target) && prompt_.Ask("Confirm File Overwite", "Confirm", PromptButtons::OkCancel, PromptIcon::None,
                                    PromptAnswer::Ok) != PromptAnswer::Ok)
    return ProjectSave::Cancelled;
  const ProjectSave saved = Write(target);
  if (saved == ProjectSave::Yes && savedAs_) savedAs_();
  return saved;
}

// Worked case: a user close (switching false), Ok to stop, settings modified, Yes to save, save
// returns Cancelled: closes stays true, since only Failed keeps the screen open.
bool AskToClose(Prompt& prompt, std::string_view stopQuestion, bool switching, bool modified,
                const std::function<ProjectSave()>& save) {
  constexpr const char* kConfirm = "Confirm";
  bool closes = true;
  if (!switching)
    closes = prompt.Ask(std::string(stopQuestion), kConfirm, PromptButtons::OkCancel, PromptIcon::Question,
                        PromptAnswer::Ok) == PromptAnswer::Ok;
  if (closes && modified &&
      prompt.Ask("Save the settings", kConfirm, PromptButtons::YesNo, PromptIcon::Question, PromptAnswer::Yes) ==
          PromptAnswer::Yes) {
    // On a switch even a failed save lets the screen close.
    if (save() == ProjectSave::Failed && !switching) closes = false;
  }
  return closes;
}

// Stops at the first failure, so later failures are not told; an empty list gives true.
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
