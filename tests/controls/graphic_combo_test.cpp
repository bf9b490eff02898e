/*
 * Checks ctlGraphicCombo. It covers how written text and indexes choose items and emit Click, how
 * items are inserted, read and given data, and how the drop-down list opens, closes, takes the
 * focus and lies over its neighbours. It also covers how keys and font settings are passed on and
 * what the combo shows to accessibility tools. ComboTest nests the combo in a frame exactly as
 * tall as the combo, with a line edit made afterwards just below it. A list drawn inside the frame
 * would therefore be cut off, and one drawn in creation order would be covered. The items A, B, A
 * include a duplicate to show which equal item wins. Click and ListDown are counted through signal
 * connections.
 */
#include "controls/graphic_combo.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "controls/control_fixtures.h"


namespace vs {
namespace {

class ComboTest : public test::WidgetTest {
 protected:
  void SetUp() override {
    window.resize(300, 300);
    // A holder just as high as the combo: a list inside it would be cut off.
    holder = new QFrame(&window);
    combo = new ctlGraphicCombo(holder);
    // The frame's height is read from the combo's own height, so the combo must exist first.
    holder->setGeometry(10, 10, 170, combo->height());
    combo->setGeometry(0, 0, 150, combo->height());
    // Made later, so it lies over the place where the list drops down.
    below = new QLineEdit(&window);
    below->setGeometry(10, 10 + combo->height() + 4, 150, 60);
    // The second A has index 2, which lets tests tell the last equal item from the first.
    for (const char* item : {"A", "B", "A"}) combo->pAddItem(item);
    QObject::connect(combo, &ctlGraphicCombo::Click, [this] { ++clicks; });
    QObject::connect(combo, &ctlGraphicCombo::ListDown, [this] { ++listDowns; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QListWidget* List() const { return combo->ListView(); }

  QWidget window;
  QFrame* holder = nullptr;
  ctlGraphicCombo* combo = nullptr;
  QLineEdit* below = nullptr;
  int clicks = 0;
  int listDowns = 0;
};

// Writing text chooses each equal item in turn, emitting Click for each and ending on index 2.
// Text that matches no item is still shown, while the index stays and no Click is emitted.
TEST_F(ComboTest, WrittenTextChoosesTheLastEqualItem) {
  combo->setPText("A");
  EXPECT_EQ(combo->pText(), "A");
  EXPECT_EQ(combo->pListIndex(), 2);
  EXPECT_EQ(clicks, 2);  // each equal item is chosen in turn

  clicks = 0;
  combo->setPText("Z");
  EXPECT_EQ(combo->pText(), "Z");
  EXPECT_EQ(combo->pListIndex(), 2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ComboTest, WrittenIndexShowsItsItemOrClearsSilently) {
  const struct {
    int index;
    const char* text;
    int listIndex;
    int clicks;
  } cases[] = {{1, "B", 1, 2}, {0, "A", 0, 2}, {-1, "", -1, 0}, {3, "", -1, 0}, {-7, "", -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    combo->setPText("B");
    clicks = 0;
    combo->setPListIndex(c.index);
    EXPECT_EQ(combo->pText(), c.text);
    EXPECT_EQ(combo->pListIndex(), c.listIndex);
    EXPECT_EQ(clicks, c.clicks);
  }
}

// Clearing empties the items and the index but leaves the shown text alone.
TEST_F(ComboTest, ClearKeepsTheText) {
  combo->setPListIndex(1);
  combo->pClear();
  EXPECT_EQ(combo->pText(), "B");
  EXPECT_EQ(combo->pListCount(), 0);
  EXPECT_EQ(combo->pListIndex(), -1);
}

// Position 0 puts "first" at the front, 2 puts "third" between "second" and "fourth", and 99 past
// the end appends. Data set afterwards follows its item; unset data and out-of-range reads give 0,
// and an out-of-range text read gives an empty string.
TEST_F(ComboTest, ItemsKeepTheirNumbersWhereverTheyAreAdded) {
  combo->pClear();
  combo->pAddItem("second");
  combo->pAddItem("fourth");
  combo->pAddItem("first", 0);
  combo->pAddItem("third", 2);
  combo->pAddItem("fifth", 99);
  combo->setPItemData(1, 2);
  combo->setPItemData(3, -40000);
  const QStringList expected{"first", "second", "third", "fourth", "fifth"};
  ASSERT_EQ(combo->pListCount(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(combo->pList(i), expected[i]);
  EXPECT_EQ(combo->pItemData(1), 2);
  EXPECT_EQ(combo->pItemData(3), -40000);
  EXPECT_EQ(combo->pItemData(0), 0);
  EXPECT_EQ(combo->pItemData(9), 0);
  EXPECT_EQ(combo->pList(9), "");
}

// Only rewriting the chosen item (index 1) changes the shown text; rewriting item 0 leaves "B".
TEST_F(ComboTest, RewrittenItemUpdatesTheTextOnlyWhenChosen) {
  combo->setPListIndex(1);
  combo->setPList(0, "Other");
  EXPECT_EQ(combo->pText(), "B");
  combo->setPList(1, "Bee");
  EXPECT_EQ(combo->pText(), "Bee");
  EXPECT_EQ(combo->pList(1), "Bee");
}

// Opened by its drop-down button, the list must sit just below the text field, as wide as it and
// with a height that scales with the vertical dpi. It must also lie above the line edit made later
// and not be cut off by the frame.
TEST_F(ComboTest, ListDropsDownOverItsNeighboursUncut) {
  QTest::mouseClick(combo, Qt::LeftButton, {}, combo->ButtonRect().center());
  ASSERT_TRUE(combo->isOpen());
  EXPECT_EQ(listDowns, 1);
  QListWidget* list = List();
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(list->hasFocus());
  const QRect field = combo->TextField()->geometry();
  // Both points are compared in window coordinates because the list and the combo need not share a
  // parent.
  EXPECT_EQ(list->mapTo(&window, QPoint(0, 0)), combo->mapTo(&window, field.bottomLeft() + QPoint(0, 1)));
  EXPECT_EQ(list->width(), field.width());
  EXPECT_EQ(list->height(), 1410 * combo->logicalDpiY() / 1440);
  // Nothing lies over it and no parent cuts it.
  const QPoint inside = below->geometry().center();
  // The line edit's centre must lie inside the list, or the checks of the top widget below would
  // prove nothing.
  ASSERT_TRUE(list->geometry().contains(list->parentWidget()->mapFrom(&window, inside)));
  QWidget* top = window.childAt(inside);
  // childAt returns the topmost widget at that point, so the list or one of its own children must
  // be found there, not the line edit.
  EXPECT_TRUE(top == list || list->isAncestorOf(top));
  // A viewport with nothing over it and no clipping parent has a visible region equal to its whole
  // rectangle.
  EXPECT_EQ(list->viewport()->visibleRegion(), QRegion(list->viewport()->rect()));
  EXPECT_EQ(combo->height(), field.height());

  // Opened again after a neighbour came to the front, it is on top again.
  below->setFocus();
  ASSERT_FALSE(combo->isOpen());
  below->raise();
  combo->OpenList();
  top = window.childAt(inside);
  EXPECT_TRUE(top == list || list->isAncestorOf(top));
}

TEST_F(ComboTest, ListClosesWhenItLosesTheFocus) {
  combo->OpenList();
  ASSERT_TRUE(combo->isOpen());
  below->setFocus();
  EXPECT_FALSE(combo->isOpen());
  EXPECT_FALSE(List()->isVisible());
  EXPECT_TRUE(below->hasFocus());
}

// A second click on the button closes the list and returns the focus to the field, without a
// second ListDown.
TEST_F(ComboTest, DropDownButtonClosesAnOpenList) {
  combo->OpenList();
  QTest::mouseClick(combo, Qt::LeftButton, {}, combo->ButtonRect().center());
  EXPECT_FALSE(combo->isOpen());
  EXPECT_TRUE(combo->TextField()->hasFocus());
  EXPECT_EQ(listDowns, 1);
}

// A click on an item both chooses it, with one Click, and closes the list.
TEST_F(ComboTest, ClickOnAnItemChoosesItAndReturnsToTheTextField) {
  combo->OpenList();
  QListWidget* list = List();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(combo->pText(), "B");
  EXPECT_EQ(combo->pListIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_TRUE(combo->TextField()->hasFocus());
}

// F4 and Alt+Down each open the list. Escape closes it without choosing, while Return chooses the
// current row, emits one Click and closes it.
TEST_F(ComboTest, KeyboardOpensChoosesAndCloses) {
  combo->TextField()->setFocus();
  QTest::keyClick(combo->TextField(), Qt::Key_F4);
  ASSERT_TRUE(combo->isOpen());
  QTest::keyClick(List(), Qt::Key_Escape);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_TRUE(combo->TextField()->hasFocus());
  EXPECT_EQ(clicks, 0);

  QTest::keyClick(combo->TextField(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(combo->isOpen());
  List()->setCurrentRow(2);
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(combo->pListIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(combo->isOpen());
}

TEST_F(ComboTest, KeysOfTheTextFieldArePassedOn) {
  QList<std::pair<int, Qt::KeyboardModifiers>> keys;
  // KeyDown reports each key press in the text field together with the modifiers held at that
  // moment; Delete comes with none.
  QObject::connect(combo, &ctlGraphicCombo::KeyDown,
                   [&](int key, Qt::KeyboardModifiers shift) { keys.append({key, shift}); });
  combo->TextField()->setFocus();
  QTest::keyClick(combo->TextField(), Qt::Key_Delete);
  QTest::keyClick(combo->TextField(), Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier);
  // The modifier keys go down first and are passed on as keys of their own.
  const QList<std::pair<int, Qt::KeyboardModifiers>> expected{
      {Qt::Key_Delete, Qt::NoModifier},
      {Qt::Key_Shift, Qt::ShiftModifier},
      {Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier},
      {Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier}};
  EXPECT_EQ(keys, expected);
}

// A disabled combo also refuses OpenList, and hiding an ancestor closes the list just as disabling
// does.
TEST_F(ComboTest, DisablingOrHidingClosesTheList) {
  combo->OpenList();
  combo->setEnabled(false);
  EXPECT_FALSE(combo->isOpen());
  EXPECT_FALSE(List()->isVisible());
  combo->OpenList();
  EXPECT_FALSE(combo->isOpen());

  combo->setEnabled(true);
  combo->OpenList();
  holder->hide();
  EXPECT_FALSE(combo->isOpen());
  EXPECT_FALSE(List()->isVisible());
}

TEST_F(ComboTest, ListGoesWithTheControl) {
  combo->OpenList();
  // A QPointer becomes null when its object is destroyed, so this shows that deleting the combo
  // deletes the open list too.
  QPointer<QListWidget> list = List();
  delete combo;
  EXPECT_TRUE(list.isNull());
}

// The list is opened first so that its font is checked as shown. The combo's height must follow
// the text field's height after the font change.
TEST_F(ComboTest, FontReachesTextFieldAndList) {
  combo->setFontName("Arial");
  combo->setFontSize(14);
  combo->setFontBold(true);
  EXPECT_EQ(combo->FontName(), "Arial");
  EXPECT_EQ(combo->FontSize(), 14);
  EXPECT_TRUE(combo->FontBold());
  combo->OpenList();
  EXPECT_EQ(combo->TextField()->font().pointSize(), 14);
  EXPECT_EQ(List()->font().pointSize(), 14);
  EXPECT_TRUE(List()->font().bold());
  EXPECT_EQ(combo->height(), combo->TextField()->height());
}

TEST_F(ComboTest, AccessibleAsAComboBoxWithItsItems) {
  combo->setPListIndex(1);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::ComboBox);
  EXPECT_EQ(a->text(QAccessible::Value), "B");
  EXPECT_TRUE(a->state().collapsed);
  // Child 1 is the item list, holding all 3 items; the state reads collapsed before showMenuAction
  // and expanded after it.
  ASSERT_EQ(a->childCount(), 2);
  QAccessibleInterface* items = a->child(1);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->role(), QAccessible::List);
  EXPECT_EQ(items->childCount(), 3);
  EXPECT_EQ(a->indexOfChild(items), 1);

  a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(combo->isOpen());
  EXPECT_TRUE(a->state().expanded);
  // The list, now in the window, is still the combo's child.
  EXPECT_EQ(a->child(1)->object(), List());
}

}  // namespace
}  // namespace vs
