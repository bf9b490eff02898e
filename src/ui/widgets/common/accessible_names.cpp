// Result labels as assistive tools see them (see accessible_names.h).
#include "ui/widgets/common/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace vs {
namespace {

constexpr const char* kResultProperty = "accessibleResult";

// A label that shows a computed value: static text whose value is the text
// shown with its unit, which the binder keeps in the description (setting
// the description announces the change to assistive tools).
class ResultLabelAccessible : public QAccessibleWidget {
 public:
  explicit ResultLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
      }
      case QAccessible::Value:
      case QAccessible::Description:
        return widget()->accessibleDescription();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

}  // namespace

void ShowResultAccessibly(QLabel* label, const QString& name, const QString& value) {
  if (!label->property(kResultProperty).toBool()) {
    // Qt's own label interface has no value, and an interface factory
    // would come after Qt's for a plain QLabel: the label's interface is
    // replaced in Qt's cache, where every later query finds it.
    label->setProperty(kResultProperty, true);
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(label))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    QAccessible::registerAccessibleInterface(new ResultLabelAccessible(label));
  }
  if (label->accessibleName() != name) label->setAccessibleName(name);
  if (label->accessibleDescription() != value) label->setAccessibleDescription(value);
}

}  // namespace vs
