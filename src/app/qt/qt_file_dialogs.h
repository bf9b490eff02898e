// The desktop form of the open and save dialogs: QFileDialog, starting in the
// caller's folder with the first filter chosen.
#pragma once

#include <QString>
#include <QWidget>

#include "app/file_dialogs.h"

namespace vs {

// A filter of "description|pattern|description|pattern..." in Qt's form:
// "description (patterns);;...". A pattern written at the end of the
// description, "Aerivoﾌｧｲﾙ (*.aer)", is replaced by the pair's own pattern;
// several patterns separated by ";" become blank-separated; "*.*" becomes "*"
// (every file: in Qt "*.*" would ask for a dot in the name). A description
// without a pattern is dropped.
QString QtFilterFromPipes(const std::string& filter);

class QtFileDialogs : public FileDialogs {
 public:
  // `parent` may be null: the dialog then has no owner window.
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::string> Show(FileDialogKind kind, const std::string& filter,
                                  const std::string& initialFolder) override;

 private:
  QWidget* parent_;
};

}  // namespace vs
