// A read-only drop-down list with a picture button. The list opens above its
// sibling controls and closes when it loses the focus. Each item carries a
// 32-bit number.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace vs {

class ctlGraphicCombo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString pText READ pText WRITE setPText)
  Q_PROPERTY(int pListIndex READ pListIndex WRITE setPListIndex)
 public:
  explicit ctlGraphicCombo(QWidget* parent = nullptr);

  // Adds an item at the end, or before `position` when it is 0 or more.
  void pAddItem(const QString& text, int position = -1);
  // Removes every item; the text field keeps its text.
  void pClear();
  void mCloseList();

  QString pText() const;
  // Shows `text`; the last item with that text becomes the chosen one (as a
  // choice by the user would).
  void setPText(const QString& text);
  int pListIndex() const;
  // −1 (or an index beyond the list) clears the text silently; an item's
  // index shows it and raises Click.
  void setPListIndex(int index);
  int pListCount() const;
  QString pList(int position) const;
  void setPList(int position, const QString& text);
  qint32 pItemData(int position) const;
  void setPItemData(int position, qint32 data);

  QPixmap pNormalPic() const { return normal_; }
  QPixmap pPressedPic() const { return pressed_; }
  void setPNormalPic(const QPixmap& picture);
  void setPPressedPic(const QPixmap& picture);

  bool isOpen() const { return open_; }
  // Opens the list as a click on the drop-down button does.
  void OpenList();

  QSize sizeHint() const override;

 signals:
  void ListDown();
  void Click();
  void KeyDown(int key, Qt::KeyboardModifiers shift);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ItemChosen(int row);
  void Layout();

  QLineEdit* text_ = nullptr;
  QListWidget* list_ = nullptr;
  QPixmap normal_, pressed_;
  bool open_ = false;
};

}  // namespace vs
