// What both File menus share: the path chosen in a dialog; Save and Save as
// of a project file with the screen's own extension and the overwrite
// question (what is written is the caller's `write`); the close questions;
// and the report of the defaults' writes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/file_dialogs.h"
#include "app/settings_file.h"

namespace vs {

class Prompt;

enum class ProjectSave { Yes, Cancelled, Failed };

struct ProjectFileKind {
  std::string_view filter;     // the dialogs' "description|pattern|…"
  std::string_view extension;  // without the dot: "aer", "cal"
};

// One screen's project file: the current file (that of the last successful
// Open, Save or Save as), Save and Save as. Both write under the kind's
// extension; Save as asks "Confirm File Overwite" when that file exists and
// changes the current file only when the write succeeds.
class ProjectFile {
 public:
  using Writer = std::function<bool(const std::string&)>;
  // `savedAs` runs after each successful Save as (the screen enables Save).
  ProjectFile(ProjectFileKind kind, FileDialogs& dialogs, Prompt& prompt, std::string folder, Writer write,
              std::function<void()> savedAs);

  // The open dialog's path, blanks removed; empty when cancelled.
  std::string ChooseToOpen() const;
  // "Cannot Open The File": a chosen file that cannot be read or shown;
  // `reason` says why, as the box's detail.
  void TellCannotOpen(const std::string& reason) const;
  // The current file; Save as when there is none.
  ProjectSave Save();
  ProjectSave SaveAs();

  const std::string& Current() const { return current_; }
  void Opened(std::string path) { current_ = std::move(path); }
  void Forget() { current_.clear(); }

 private:
  std::string Choose(FileDialogKind kind) const;
  // `path` under the kind's extension.
  std::string Target(const std::string& path) const;
  // Writes `target`, which becomes the current file when written.
  ProjectSave Write(const std::string& target);

  ProjectFileKind kind_;
  FileDialogs& dialogs_;
  Prompt& prompt_;
  std::string folder_;
  Writer write_;
  std::function<void()> savedAs_;
  std::string current_;
};

// The close questions of a main screen: `stopQuestion` unless the close is a
// switch of screens, then "Save the settings" when the settings are modified,
// Yes running `save`. True when the screen is to close: a failed save keeps
// it open when the user closes it (the message has said why); a switch goes
// on all the same.
bool AskToClose(Prompt& prompt, std::string_view stopQuestion, bool switching, bool modified,
                const std::function<ProjectSave()>& save);

// Tells the first failed write of a screen's defaults (they share one file,
// so one message is enough); true when every write succeeded.
bool TellFirstFailure(Prompt& prompt, std::initializer_list<SettingsWriteResult> results);

}  // namespace vs
