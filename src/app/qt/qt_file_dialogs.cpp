/*
 * Turns the screens' pipe-joined filter text into Qt's name-filter string and shows a modal
 * QFileDialog with it. QtFilterFromPipes walks the description and pattern pairs, QtPatterns
 * rewrites each pattern list, and WithoutTrailingPattern drops a pattern list already written in
 * the description so Qt's parenthesised list is not doubled. Show returns the first chosen path,
 * or nothing on cancel or an empty choice.
 */
#include "app/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace vs {
namespace {

// The description without a wildcard pattern in parentheses at its end.
QString WithoutTrailingPattern(QString description) {
  description = description.trimmed();
  if (!description.endsWith(u')')) return description;
  const qsizetype open = description.lastIndexOf(u'(');
  if (open < 0) return description;
  // This is the text between the last "(" and the closing ")"; only a wildcard inside marks it as
  // a pattern, so "Report (final)" stays whole.
  const QString inside = description.mid(open + 1, description.size() - open - 2);
  if (!inside.contains(u'*') && !inside.contains(u'?')) return description;
  return description.left(open).trimmed();
}

QString QtPatterns(const QString& patterns) {
  QStringList out;
  for (const QString& item : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString p = item.trimmed();
    if (p.isEmpty()) continue;
    // "*.*" becomes "*" so names without a dot also match; "*.aer;*.txt" becomes "*.aer *.txt".
    out << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
  }
  return out.join(u' ');
}

}  // namespace

QString QtFilterFromPipes(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList pairs;
  // A last part with no partner is dropped, a pair with no patterns is skipped, and a blank
  // description yields just "(patterns)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    const QString description = WithoutTrailingPattern(parts[i]);
    pairs << (description.isEmpty() ? QString() : description + u' ') + u'(' + patterns + u')';
  }
  return pairs.join(QStringLiteral(";;"));
}

std::optional<std::string> QtFileDialogs::Show(FileDialogKind kind, const std::string& filter,
                                               const std::string& initialFolder) {
  const QString nameFilters = QtFilterFromPipes(filter);
  QFileDialog dialog(parent_, QString(), QString::fromStdString(initialFolder), nameFilters);
  if (kind == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // The screens ask their own overwrite question after adding their extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Preselects the first pair, the text before the first ";;".
  if (!nameFilters.isEmpty()) dialog.selectNameFilter(nameFilters.section(QStringLiteral(";;"), 0, 0));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first().toStdString();
}

}  // namespace vs
