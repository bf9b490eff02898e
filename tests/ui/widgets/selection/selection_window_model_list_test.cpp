// The model list shows whole rows: its visible height is a whole number of
// rows of its font, so the last row shown is never cut through.
#include <QListWidget>

#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

TEST_F(SelectionWindowTest, ModelListShowsWholeRows) {
  Open();
  auto* models = Child<QListWidget>("List1");
  ASSERT_GE(models->count(), 1);
  const int row = models->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  const int shown = models->viewport()->height();
  EXPECT_GE(shown, row);
  EXPECT_EQ(shown % row, 0) << shown << " pixels for rows of " << row;
  // Every row that starts inside the list ends inside it.
  for (int i = 0; i < models->count(); ++i) {
    const QRect r = models->visualItemRect(models->item(i));
    if (r.top() < shown) EXPECT_LE(r.bottom(), shown - 1) << i;
  }
}

}  // namespace
}  // namespace vs
