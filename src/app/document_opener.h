// Opening a document (help, specification sheet, report) in the user's
// viewer, without waiting for it. The desktop form starts xdg-open; tests
// record the paths.
#pragma once

#include <string>

namespace vs {

class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // Starts the viewer with the document at `path`. A missing document or a
  // missing viewer is told to the user by the opener itself.
  virtual void Open(const std::string& path) = 0;
  // The same for a document that is no PDF (a report for the spreadsheet
  // program): `noViewer` is what the user is told when nothing opens it.
  virtual void OpenWith(const std::string& path, const std::string& noViewer) {
    (void)noViewer;
    Open(path);
  }
};

}  // namespace vs
