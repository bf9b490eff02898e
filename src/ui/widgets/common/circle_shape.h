// A shape of a hand-drawn option group: the white circle of an option, or
// the small filled dot that shows the choice on it. A disabled shape is
// drawn grey, as the group is while it cannot be chosen.
#pragma once

#include <QWidget>

namespace vs {

class CircleShape : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Circle, Dot };
  CircleShape(Kind kind, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace vs
