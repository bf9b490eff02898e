// The transparent label over an option circle: a click on it, or Space or
// Enter while it has the focus, chooses its option; the arrow keys step to
// the other option of the group. Assistive tools see it as a radio button
// with its accessible name and checked state.
#pragma once

#include <QWidget>

namespace vs {

class OptionLabel : public QWidget {
  Q_OBJECT
 public:
  explicit OptionLabel(QWidget* parent = nullptr);

  // Whether its option is the chosen one (the dot is on its circle).
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 signals:
  void Clicked();
  // An arrow key: −1 towards the previous option, +1 towards the next.
  void Step(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool checked_ = false;
};

}  // namespace vs
