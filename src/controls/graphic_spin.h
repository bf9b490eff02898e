// An up/down spinner over a whole number. A press on the upper half steps up,
// on the lower half (the middle line included) down; held, it steps again
// after 500 ms and then every 20 ms. Change follows every press, also at a
// limit, and every step of the repeat; a repeat at a limit is silent.
// Writing the value neither clamps it nor raises Change. A click takes the
// focus before it steps, so a text field being edited is confirmed first; if
// that field keeps the focus (it refused its text) the press is dropped.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

#include "controls/repeat_timer.h"

namespace vs {

class ctlGraphicSpin : public QWidget {
  Q_OBJECT
 public:
  explicit ctlGraphicSpin(QWidget* parent = nullptr);
  ~ctlGraphicSpin() override;

  // Exchanged as text; a written text (or number) is rounded to a whole
  // number, halves to even ("12.5" -> 12, "13.5" -> 14), and brought into
  // the 32-bit range. The text is read with the user's decimal separator or
  // a point; a text that is no number leaves the value as it was.
  QString pValue() const;
  void setPValue(const QString& value);
  void setPValue(double value);
  QString pMin() const;
  void setPMin(const QString& value);
  QString pMax() const;
  void setPMax(const QString& value);

  qint32 value() const { return value_; }
  qint32 minimum() const { return min_; }
  qint32 maximum() const { return max_; }

  QPixmap pNormalPic() const { return normal_; }
  QPixmap pUpPressedPic() const { return upPressed_; }
  QPixmap pDownPressedPic() const { return downPressed_; }
  void setPNormalPic(const QPixmap& picture);
  void setPUpPressedPic(const QPixmap& picture);
  void setPDownPressedPic(const QPixmap& picture);

  // 0 none, 1 up, 2 down.
  int PressedHalf() const { return half_; }
  // The picture the spinner shows now.
  const QPixmap& ShownPic() const;

  // One step up or down as a click on that half does (the press and its
  // release): the keyboard's Up and Down keys and the accessible actions.
  void StepOnce(bool up);
  // A value given by an assistive tool, as a user's choice: brought within
  // the limits, stored, and announced with Change.
  void SetValueByUser(double value);

  // Tests replace the repeat timer with one they fire by hand.
  void SetRepeatTimer(std::unique_ptr<RepeatTimer> timer);

  QSize sizeHint() const override;

 signals:
  void Change();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Press(int y);
  void PressHalf(int half);
  void Release();
  void Tick();
  // One step in the pressed direction unless at the limit; true if it moved.
  bool Step();
  void Announce();
  void ApplySize();

  QPixmap normal_, upPressed_, downPressed_;
  qint32 value_ = 0, min_ = 0, max_ = 0;
  int half_ = 0;
  std::unique_ptr<RepeatTimer> timer_;
};

}  // namespace vs
