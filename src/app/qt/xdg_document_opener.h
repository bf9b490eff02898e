// The desktop form of the document opener: the document goes, as one
// argument, to the desktop's opener program (xdg-open), which hands it to the
// application registered for its type. The program does not wait for it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/document_opener.h"

namespace vs {

class Prompt;

class XdgDocumentOpener : public DocumentOpener {
 public:
  // `program` is found on the PATH unless it is a path itself.
  explicit XdgDocumentOpener(Prompt& prompt, QString program = QStringLiteral("xdg-open"));

  // A missing document is told here, naming it, since xdg-open says nothing
  // about one. Otherwise the opener starts and Open returns without waiting;
  // when the opener cannot start, or ends reporting that no application opens
  // the type (exit status 3), "Install Acrobat Reader" is shown then.
  void Open(const std::string& path) override;
  // As Open, telling `noViewer` with the critical icon instead.
  void OpenWith(const std::string& path, const std::string& noViewer) override;

  // Opener processes started and not yet ended and cleaned up.
  int Running() const;

 private:
  void Start(const std::string& path, std::function<void()> noViewer);

  Prompt& prompt_;
  QString program_;
  // Parent of the running opener processes: each deletes itself when it
  // ends, and those still running when the program ends go with this object.
  QObject processes_;
};

}  // namespace vs
