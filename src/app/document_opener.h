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
};

}  // namespace vs
