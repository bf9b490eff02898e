// The path handling both File menus share: the path chosen in a dialog, and
// Save and Save as of a project file with the screen's own extension and the
// overwrite question. What is written is the caller's `write`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/file_dialogs.h"

namespace vs {

class Prompt;

enum class ProjectSave { Yes, Cancelled, Failed };

struct ProjectFileKind {
  std::string_view filter;     // the dialogs' "description|pattern|…"
  std::string_view extension;  // without the dot: "aer", "cal"
};

// The path the user chose, blanks removed; empty when the dialog was cancelled.
std::string ChooseProjectPath(FileDialogs& dialogs, FileDialogKind kind, const ProjectFileKind& file,
                              const std::string& folder);

// Writes `current` under the kind's extension; `current` becomes the path
// written. Without a current file, nothing is written and Cancelled is given
// (the caller runs Save as).
ProjectSave SaveProject(std::string& current, const ProjectFileKind& file,
                        const std::function<bool(const std::string&)>& write);

// Save as: the save dialog, the kind's extension, "Confirm File Overwite" when
// that file exists, the write. `current` changes only when the write succeeds.
ProjectSave SaveProjectAs(std::string& current, const ProjectFileKind& file, FileDialogs& dialogs, Prompt& prompt,
                          const std::string& folder, const std::function<bool(const std::string&)>& write);

}  // namespace vs
