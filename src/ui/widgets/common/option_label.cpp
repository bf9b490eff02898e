// The option label (see option_label.h) and how assistive tools see it.
#include "ui/widgets/common/option_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vs {
namespace {

// Presents an OptionLabel to assistive tools as a checkable radio button, with Clicked() as its
// controlling signal.
class OptionLabelAccessible : public QAccessibleWidget {
 public:
  explicit OptionLabelAccessible(OptionLabel* label) : QAccessibleWidget(label, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("Clicked()"));
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    // The checked state is read from the label on every query, so it is never stale.
    s.checked = static_cast<OptionLabel*>(widget())->Checked();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  // A press action follows the same path as a mouse click, and it does nothing while the label is
  // disabled.
  void doAction(const QString& name) override {
    if (name == pressAction() && widget()->isEnabled()) emit static_cast<OptionLabel*>(widget())->Clicked();
  }
};

// Answers only for this class's meta-object name, which includes the namespace; for anything else
// it returns nullptr, so Qt falls back to its other factories.
QAccessibleInterface* OptionLabelFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("vs::OptionLabel") && object && object->isWidgetType())
    return new OptionLabelAccessible(static_cast<OptionLabel*>(object));
  return nullptr;
}

}  // namespace

OptionLabel::OptionLabel(QWidget* parent) : QWidget(parent) {
  // The function-local static installs the factory once per process, on the first label that is
  // built.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(OptionLabelFactory);
    return true;
  }();
  (void)factoryInstalled;
  // Strong focus lets both Tab and a click give the label the focus, so the keyboard can reach the
  // options.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void OptionLabel::SetChecked(bool checked) {
  // An unchanged state returns early, so no needless accessibility event is sent.
  if (checked_ == checked) return;
  checked_ = checked;
  QAccessible::State changed;
  // The flag marks which state changed, not its new value; tools read the value through state().
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void OptionLabel::paintEvent(QPaintEvent*) {
  // Transparent: only the focus shows, as a thin dotted frame.
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(QColor(40, 90, 170), 1, Qt::DotLine));
  // The rectangle is shrunk by one pixel so that its right and bottom edges are drawn inside the
  // widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label and released outside it does not choose.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void OptionLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit Clicked();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      emit Step(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      emit Step(1);
      return;
    default:
      // Keys the label does not use go to QWidget's handler, which leaves them for the parent.
      QWidget::keyPressEvent(event);
  }
}

void OptionLabel::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Repaints to draw or erase the focus frame.
  update();
}

void OptionLabel::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace vs
