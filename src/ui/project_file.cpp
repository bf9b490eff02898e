// Save and Save as of a project file (see project_file.h).
#include "ui/project_file.h"

#include <filesystem>
#include <optional>

#include "core/numbers.h"
#include "core/prompt.h"

namespace vs {
namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  // A link to nothing counts: the write would go through it.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::string ChooseProjectPath(FileDialogs& dialogs, FileDialogKind kind, const ProjectFileKind& file,
                              const std::string& folder) {
  const std::optional<std::string> path = dialogs.Show(kind, std::string(file.filter), folder);
  return path ? std::string(Trim(*path)) : std::string();
}

ProjectSave SaveProject(std::string& current, const ProjectFileKind& file,
                        const std::function<bool(const std::string&)>& write) {
  if (current.empty()) return ProjectSave::Cancelled;
  const std::string target = BaseForExtension(current) + std::string(file.extension);
  if (!write(target)) return ProjectSave::Failed;
  current = target;
  return ProjectSave::Yes;
}

ProjectSave SaveProjectAs(std::string& current, const ProjectFileKind& file, FileDialogs& dialogs, Prompt& prompt,
                          const std::string& folder, const std::function<bool(const std::string&)>& write) {
  const std::string path = ChooseProjectPath(dialogs, FileDialogKind::Save, file, folder);
  if (path.empty()) return ProjectSave::Cancelled;
  const std::string target = BaseForExtension(path) + std::string(file.extension);
  if (Exists(target) && prompt.Ask("Confirm File Overwite", "Confirm", PromptButtons::OkCancel, PromptIcon::None,
                                   PromptAnswer::Ok) != PromptAnswer::Ok)
    return ProjectSave::Cancelled;
  if (!write(target)) return ProjectSave::Failed;
  current = target;
  return ProjectSave::Yes;
}

}  // namespace vs
