// Services that do nothing, for headless runs (benchmarks, developer tools):
// every file dialog is cancelled and no document is opened.
#pragma once

#include <optional>
#include <string>

#include "app/document_opener.h"
#include "app/file_dialogs.h"

namespace vs {

class NoFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> Show(FileDialogKind, const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

class NoDocumentOpener : public DocumentOpener {
 public:
  void Open(const std::string&) override {}
};

}  // namespace vs
