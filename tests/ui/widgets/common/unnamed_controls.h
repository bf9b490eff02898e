// What a screen reader would call each control a person can reach: the
// visible controls of a window that take the focus and have no name.
#pragma once

#include <QAccessible>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace vs::test {

inline std::string UnnamedControls(QWidget* top) {
  QStringList unnamed;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || w->focusPolicy() == Qt::NoFocus || qobject_cast<QMenu*>(w)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
  }
  return unnamed.join(", ").toStdString();
}

}  // namespace vs::test
