// A read-only drop-down list with a picture button. The control is as high as
// its text field; the open list floats in the top-level window under the
// text field, above every sibling control, and closes when it loses the
// focus. F4 or Alt+Down in the text field opens it, Enter chooses, Escape
// closes. Each item carries a 32-bit number.
#pragma once

#include <QPixmap>
#include <QPointer>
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
  ~ctlGraphicCombo() override;

  // Adds an item at the end, or before `position` when it is 0 or more.
  void pAddItem(const QString& text, int position = -1);
  // Removes every item; the text field keeps its text.
  void pClear();
  void mCloseList();

  // A choice in the open list hands the focus back to the text field; a
  // choice made by a write below leaves the focus where it is.
  QString pText() const;
  // Shows `text`; every item with that text becomes the chosen one in turn,
  // each as a choice by the user would (raising Click), so the last one wins.
  // A text no item has changes neither the chosen item nor raises Click.
  void setPText(const QString& text);
  int pListIndex() const;
  // −1 (or an index beyond the list) clears the text silently; an item's
  // index shows it and raises Click twice: once as the list's choice, once
  // for the write itself. Click handlers must bear being called twice.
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

  // Font of the text field and the list; a new control has its window's font.
  QString FontName() const;
  void setFontName(const QString& name);
  int FontSize() const;  // whole points
  void setFontSize(int points);
  bool FontBold() const;
  void setFontBold(bool bold);

  bool isOpen() const { return open_; }
  // Opens the list as a click on the drop-down button does.
  void OpenList();
  // The list's height when open: 1410 twips at this screen's resolution.
  int ListHeight() const;
  // The parts, for the window's accessible names and for tests.
  QLineEdit* TextField() const { return text_; }
  QListWidget* ListView() const;
  // Where the drop-down button is drawn.
  QRect ButtonRect() const;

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
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The text field and the list stand for the control in the focus chain;
  // a screen reader meeting them hears the control's name.
  void NameParts();
  void ItemChosen(int row);
  void Layout();
  int TextHeight() const;

  QLineEdit* text_ = nullptr;
  // Lives in the top-level window while open, so no parent clips it; the
  // combo deletes it, unless the window went first.
  QPointer<QListWidget> list_;
  // The list as a plain object, for the event filter: a list being destroyed
  // is no longer a QListWidget, so it must not be reached through list_.
  const QObject* listObject_ = nullptr;
  QPixmap normal_, pressed_;
  bool ownPictures_ = false;  // false: drawn ones, redrawn to the text field's height
  bool open_ = false;
};

}  // namespace vs
