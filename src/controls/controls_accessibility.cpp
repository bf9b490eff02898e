/*
 * Gives Qt's accessibility layer an interface for each of the three picture controls. A factory
 * registered once builds the matching wrapper when Qt asks about a button, combo or spinner
 * widget. Each wrapper reads its name, value and state from the control's own getters at every
 * query, so it keeps no state of its own. It maps the standard action names onto the control's
 * calls: press, show menu, and increase or decrease. Any other action or text goes to
 * QAccessibleWidget.
 */
#include "controls/controls_accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"

namespace vs {
namespace {

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(ctlGraphicButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  // The window's accessible name first; the caption when it gave none.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      // An empty accessible name falls back to the caption, so a button with only a caption still
      // gets a name.
      return name.isEmpty() ? Button()->pCaption() : name;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Read from the button on every query, so tools also see a press held by the mouse or a key.
    s.pressed = Button()->isPressed();
    return s;
  }

  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // A disabled button ignores the press action and emits no Click.
    if (Button()->isEnabled()) Button()->DoClick();
  }

 private:
  ctlGraphicButton* Button() const { return static_cast<ctlGraphicButton*>(widget()); }
};

class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(ctlGraphicCombo* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    // The combo's shown text is reported as its value.
    if (t == QAccessible::Value) return Combo()->pText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Expanded and collapsed are both derived from isOpen, so exactly one of them is set at any
    // time.
    s.expanded = Combo()->isOpen();
    s.collapsed = !Combo()->isOpen();
    s.readOnly = true;
    return s;
  }

  // The text field and the item list, wherever the list lives at the moment.
  int childCount() const override { return static_cast<int>(Parts().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> parts = Parts();
    // An out-of-range index gives null rather than reading past the list.
    if (index < 0 || index >= parts.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(parts[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // A null child, or one whose object is not the text field or the current list view, gives -1.
    return static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      // Show menu only opens the list, while press toggles it open or closed.
      Combo()->OpenList();
    } else if (action == pressAction()) {
      if (Combo()->isOpen()) {
        Combo()->mCloseList();
      } else {
        Combo()->OpenList();
      }
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ctlGraphicCombo* Combo() const { return static_cast<ctlGraphicCombo*>(widget()); }
  QList<QWidget*> Parts() const {
    QList<QWidget*> parts{Combo()->TextField()};
    // The list view counts as a child only while it exists, so childCount is 1 or 2.
    if (Combo()->ListView()) parts << Combo()->ListView();
    return parts;
  }
};

class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinAccessible(ctlGraphicSpin* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // This exposes the value interface, so tools can read and set the spinner numerically.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      const QVariant shown = Spin()->property(kSpinValueTextProperty);
      // The window's text is used when the property is set, and the spinner's own pValue
      // otherwise.
      return shown.isValid() ? shown.toString() : Spin()->pValue();
    }
    return QAccessibleWidget::text(t);
  }

  // Reported in the spinner's own step units, unlike the Value text above.
  QVariant currentValue() const override { return Spin()->value(); }
  // As a user's choice: within the limits, and announced with Change.
  void setCurrentValue(const QVariant& value) override {
    if (Spin()->isEnabled()) Spin()->SetValueByUser(value.toDouble());
  }
  QVariant maximumValue() const override { return Spin()->maximum(); }
  QVariant minimumValue() const override { return Spin()->minimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != increaseAction() && action != decreaseAction()) return QAccessibleWidget::doAction(action);
    // Each action moves exactly one step, up for increase and down for decrease, and only while
    // the spinner is enabled.
    if (Spin()->isEnabled()) Spin()->StepOnce(action == increaseAction());
  }

 private:
  ctlGraphicSpin* Spin() const { return static_cast<ctlGraphicSpin*>(widget()); }
};

// For any other object this returns nullptr, which lets Qt fall back to its other factories or its
// defaults.
QAccessibleInterface* ControlsFactory(const QString&, QObject* object) {
  if (auto* button = qobject_cast<ctlGraphicButton*>(object)) return new ButtonAccessible(button);
  if (auto* combo = qobject_cast<ctlGraphicCombo*>(object)) return new ComboAccessible(combo);
  if (auto* spin = qobject_cast<ctlGraphicSpin*>(object)) return new SpinAccessible(spin);
  return nullptr;
}

}  // namespace

void InstallControlsAccessibility() {
  // A function-local static is initialised only once, so the factory is registered a single time
  // however many controls call this.
  static const bool installed = [] {
    QAccessible::installFactory(ControlsFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace vs
