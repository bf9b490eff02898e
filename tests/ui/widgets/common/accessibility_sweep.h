// What a screen reader finds in a window, read through Qt's accessibility
// interface only: the value of every result label, names shared by controls
// that show different things, names broken over lines, controls without a
// name, pictures without a name or a description.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <span>
#include <string>

#include "controls/graphic_spin.h"
#include "core/units.h"
#include "ui/screen/result_row.h"

namespace vs::test {

inline QString Accessible(QWidget* w, QAccessible::Text t) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(t) : QString();
}

inline QString ObjectName(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// Every row with a label in `top`: the value it exposes must be the text
// the model shows followed by the row's unit, and its name must not be the
// value's place alone. Rows whose label is missing are reported too.
// `text` is the model's text of a row, `unit` its unit text.
inline std::string ResultValueFaults(QWidget* top, std::span<const ResultRow> rows,
                                     const std::function<std::string(const ResultRow&)>& text,
                                     const std::function<std::string(const ResultRow&)>& unit,
                                     int* read = nullptr) {
  QStringList faults;
  int count = 0;
  for (const ResultRow& row : rows) {
    if (row.control.empty() || row.caption.empty()) continue;
    auto* label = top->findChild<QLabel*>(QString::fromUtf8(row.control.data(), row.control.size()));
    if (!label) continue;  // a field, not a label
    const std::string shown = text(row);
    const std::string u = unit(row);
    const bool number = shown.find_first_of("0123456789") != std::string::npos;
    const std::string expected = number && !u.empty() ? shown + " " + u : shown;
    const QString value = Accessible(label, QAccessible::Value);
    const QString name = Accessible(label, QAccessible::Name);
    if (label->text().toStdString() != shown)
      faults << QString("%1 shows \"%2\", the model \"%3\"").arg(label->objectName(), label->text(),
                                                                QString::fromStdString(shown));
    if (value.toStdString() != expected)
      faults << QString("%1 reads \"%2\", expected \"%3\"").arg(label->objectName(), value,
                                                                QString::fromStdString(expected));
    if (name.trimmed().isEmpty() || name == value)
      faults << QString("%1 is named \"%2\"").arg(label->objectName(), name);
    if (!shown.empty()) ++count;
  }
  if (read) *read = count;
  return faults.join("; ").toStdString();
}

// The controls a person meets in `top`: shown, and taking the focus,
// operated with the pointer (scroll bars, check boxes) or showing a result.
inline QList<QWidget*> ReachableControls(QWidget* top) {
  QList<QWidget*> controls;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || qobject_cast<QMenu*>(w)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face) continue;
    const QAccessible::Role role = face->role();
    const bool operated = role == QAccessible::ScrollBar || role == QAccessible::Slider ||
                          role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                          role == QAccessible::SpinBox || role == QAccessible::ComboBox;
    // A label named apart from its text shows a result.
    const bool result = qobject_cast<QLabel*>(w) && !w->accessibleName().isEmpty();
    if (w->focusPolicy() != Qt::NoFocus || operated || result) controls << w;
  }
  return controls;
}

// Controls that share a name. A text box may share its name with the
// spinner or scroll bar that steps the same number, and a control's parts
// (a combo's text and list) carry its name; nothing else may.
inline std::string SharedNames(QWidget* top) {
  const QList<QWidget*> controls = ReachableControls(top);
  QMap<QString, QList<QWidget*>> byName;
  for (QWidget* w : controls) {
    bool part = false;
    for (QWidget* up = w->parentWidget(); up && up != top && !part; up = up->parentWidget())
      part = controls.contains(up);
    const QString name = Accessible(w, QAccessible::Name).trimmed();
    if (!name.isEmpty() && !part) byName[name] << w;
  }
  QStringList shared;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
    const QList<QWidget*>& ws = it.value();
    if (ws.size() == 1) continue;
    if (ws.size() == 2) {
      const QAccessible::Role a = QAccessible::queryAccessibleInterface(ws[0])->role();
      const QAccessible::Role b = QAccessible::queryAccessibleInterface(ws[1])->role();
      auto stepper = [](QAccessible::Role r) { return r == QAccessible::SpinBox || r == QAccessible::ScrollBar; };
      if ((a == QAccessible::EditableText && stepper(b)) || (b == QAccessible::EditableText && stepper(a))) continue;
    }
    QStringList names;
    for (QWidget* w : ws) names << ObjectName(w);
    shared << QString("\"%1\": %2").arg(it.key(), names.join(", "));
  }
  return shared.join("; ").toStdString();
}

// Controls whose name or description holds a line break, or that have no name.
inline std::string BrokenOrMissingNames(QWidget* top) {
  QStringList faults;
  for (QWidget* w : ReachableControls(top)) {
    const QString name = Accessible(w, QAccessible::Name);
    if (name.trimmed().isEmpty()) faults << ObjectName(w) + " has no name";
    if (name.contains('\n') || name.contains('\r')) faults << ObjectName(w) + " has a line break in its name";
  }
  return faults.join("; ").toStdString();
}

// Spinners whose value does not read as the text of the field they step
// (a temperature spinner counts tenths: 300 is 30 °C).
inline std::string SpinValueFaults(QWidget* top) {
  QStringList faults;
  const QList<QWidget*> controls = ReachableControls(top);
  for (QWidget* spin : controls) {
    if (!qobject_cast<ctlGraphicSpin*>(spin)) continue;
    const QString name = Accessible(spin, QAccessible::Name);
    for (QWidget* field : controls)
      if (field != spin && Accessible(field, QAccessible::Name) == name &&
          Accessible(spin, QAccessible::Value) != Accessible(field, QAccessible::Value))
        faults << QString("%1 reads \"%2\", its field \"%3\"")
                      .arg(name, Accessible(spin, QAccessible::Value), Accessible(field, QAccessible::Value));
  }
  return faults.join("; ").toStdString();
}

// A picture is told by its name and its description.
inline std::string PictureFaults(QWidget* picture) {
  QStringList faults;
  if (Accessible(picture, QAccessible::Name).trimmed().isEmpty()) faults << ObjectName(picture) + " has no name";
  if (Accessible(picture, QAccessible::Description).trimmed().isEmpty())
    faults << ObjectName(picture) + " has no description";
  return faults.join("; ").toStdString();
}

}  // namespace vs::test
