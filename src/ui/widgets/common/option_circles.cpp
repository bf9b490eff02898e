// A hand-drawn option group (see option_circles.h).
#include "ui/widgets/common/option_circles.h"

#include <algorithm>

#include "ui/widgets/common/circle_shape.h"
#include "ui/widgets/common/option_label.h"

namespace vs {

// For each of the two options this creates a circle, a dot and a label as children of the form,
// and the form also owns the group itself.
OptionCircles::OptionCircles(const QString& part, QWidget* form) : QObject(form) {
  for (int i = 0; i < 2; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    circles_[at] = new CircleShape(CircleShape::Kind::Circle, form);
    // With part "PreHeater" and i = 1, this gives circle "shpoptPreHeater(1)", dot
    // "shpoptPreHeater2(1)" and label "lbloptPreHeater(1)".
    circles_[at]->setObjectName(QString("shpopt%1(%2)").arg(part).arg(i));
    dots_[at] = new CircleShape(CircleShape::Kind::Dot, form);
    dots_[at]->setObjectName(QString("shpopt%1").arg(part) + QString("2(%1)").arg(i));
    labels_[at] = new OptionLabel(form);
    labels_[at]->setObjectName(QString("lblopt%1(%2)").arg(part).arg(i));
    // i is captured by value, so each label reports its own index.
    connect(labels_[at], &OptionLabel::Clicked, this, [this, i] { emit Chosen(i); });
    // Either arrow key moves to the other option and chooses it, as in a
    // group of radio buttons.
    connect(labels_[at], &OptionLabel::Step, this, [this, i](int) {
      // The step direction is ignored: with two options, 1 - i always gives the other one (0 to 1,
      // 1 to 0).
      const int other = 1 - i;
      labels_[static_cast<std::size_t>(other)]->setFocus(Qt::OtherFocusReason);
      emit Chosen(other);
    });
  }
}

void OptionCircles::Place(int index, QPoint centre, int diameter, int labelWidth) {
  const std::size_t at = static_cast<std::size_t>(index);
  const int r = diameter / 2;
  circles_[at]->setGeometry(centre.x() - r, centre.y() - r, diameter, diameter);
  // A diameter of 13 gives r = 6 and a dot of max(4, 5) = 5 pixels; the floor of 4 keeps the dot
  // visible on small circles.
  const int d = std::max(4, diameter / 2 - 1);
  dots_[at]->setGeometry(centre.x() - d / 2, centre.y() - d / 2, d, d);
  const int pad = 3;
  // The label reaches 3 pixels past the circle on every side and then labelWidth further right, so
  // a click on the caption also lands on it.
  labels_[at]->setGeometry(centre.x() - r - pad, centre.y() - r - pad, diameter + 2 * pad + labelWidth,
                           diameter + 2 * pad);
  // Stacking order: the dot sits above its circle, and the label sits topmost so it receives the
  // clicks.
  dots_[at]->raise();
  labels_[at]->raise();
}

void OptionCircles::ShowChosen(int index) {
  for (std::size_t i = 0; i < 2; ++i) {
    // An index other than 0 or 1 hides both dots and unchecks both labels.
    dots_[i]->setVisible(static_cast<int>(i) == index);
    labels_[i]->SetChecked(static_cast<int>(i) == index);
  }
}

void OptionCircles::ShowLabels(bool visible) {
  for (std::size_t i = 0; i < 2; ++i) {
    labels_[i]->setVisible(visible);
    circles_[i]->setEnabled(visible);
    dots_[i]->setEnabled(visible);
  }
}

void OptionCircles::SetAccessibleNames(const QString& option0, const QString& option1) {
  labels_[0]->setAccessibleName(option0);
  labels_[1]->setAccessibleName(option1);
}

}  // namespace vs
