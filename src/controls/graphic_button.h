// A picture button with a caption drawn over its picture. It raises Click
// once per activation: a press and release of the mouse on it, or Space or
// Enter released after being pressed on it. While pressed the caption sinks
// by two pixels.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vs {

class ctlGraphicButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString pCaption READ pCaption WRITE setPCaption)
 public:
  explicit ctlGraphicButton(QWidget* parent = nullptr);

  // The picture at rest, with the focus, and while pressed. The button takes
  // the size of the picture it shows.
  QPixmap pNormalPic() const { return normal_; }
  QPixmap pFocusedPic() const { return focused_; }
  QPixmap pPressedPic() const { return pressed_; }
  void setPNormalPic(const QPixmap& picture);
  void setPFocusedPic(const QPixmap& picture);
  void setPPressedPic(const QPixmap& picture);

  // Empty: only the picture is shown.
  QString pCaption() const { return caption_; }
  void setPCaption(const QString& caption);
  QFont pFont() const { return captionFont_; }
  void setPFont(const QFont& font);

  bool isPressed() const { return pressedState_; }
  bool isFocused() const { return focusedState_; }
  // The picture the button shows now.
  const QPixmap& ShownPic() const;
  // Where the caption is drawn now (its top-left corner), for tests.
  QPoint CaptionOrigin() const;
  // The font the caption is drawn with: pFont's name and weight at a pixel
  // height of its point size at this screen's resolution.
  QFont CaptionDrawFont() const;
  // Raises Click as an activation does (the accessible press action).
  void DoClick();

  QSize sizeHint() const override;

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap normal_, focused_, pressed_;
  QString caption_;
  QFont captionFont_;
  void ApplySize();
  void SetPressed(bool pressed);

  bool pressedState_ = false;
  bool focusedState_ = false;
  int pressedKey_ = 0;  // the key that pressed the button, 0 for the mouse
};

}  // namespace vs
