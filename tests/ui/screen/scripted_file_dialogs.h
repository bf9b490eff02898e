// File dialogs for tests: each call is recorded and answered in turn with a
// chosen path, or nothing for a cancelled dialog.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/file_dialogs.h"

namespace vs::test {

class ScriptedFileDialogs : public FileDialogs {
 public:
  struct Call {
    FileDialogKind kind;
    std::string filter;
    std::string initialFolder;
  };
  // Answers given in turn; when they run out, the dialog is cancelled.
  std::deque<std::optional<std::string>> answers;
  std::vector<Call> calls;

  std::optional<std::string> Show(FileDialogKind kind, const std::string& filter,
                                  const std::string& initialFolder) override {
    calls.push_back({kind, filter, initialFolder});
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace vs::test
