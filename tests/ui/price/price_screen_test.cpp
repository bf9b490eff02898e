// The price dialog's model over a small price list: rows and scrolling,
// derived columns, percentages, the check boxes, Enter, OK and CANCEL.
#include "ui/price/price_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

using Focus = PriceScreen::Focus;

PriceTable Models(int n) {
  PriceTable t(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    t[static_cast<std::size_t>(k)].ModelName = "AV-" + std::to_string(k);
    t[static_cast<std::size_t>(k)].AerivoPrice = 1000.0 * k;
  }
  return t;
}

class PriceScreenTest : public ::testing::Test {
 protected:
  void Open(int n) {
    table = Models(n);
    dialog.emplace(table, dir.File("Price.pra"), prompt);
    dialog->Init();
  }
  test::TempDir dir;
  test::ScriptedPrompt prompt;
  PriceTable table;
  std::optional<PriceScreen> dialog;
};

TEST_F(PriceScreenTest, FiveModelsShowFiveRowsAndScrollToTheLast) {
  // Each Open replaces the table and builds a fresh dialog bound to it, so changes the dialog
  // makes show up in the table, and values the test writes into the table are read back by later
  // dialog calls.
  Open(5);
  // With five models the largest scroll value is 4, one less than the model count, so the last
  // model can be scrolled up to the top row.
  EXPECT_EQ(dialog->ScrollMax(), 4);
  for (int i = 0; i < PriceScreen::kRows; ++i) EXPECT_EQ(dialog->RowAt(i).visible, i < 5) << i;
  EXPECT_EQ(dialog->RowAt(0).name, "AV-1");
  EXPECT_EQ(dialog->RowAt(4).prices[0], "5000");
  // A row past the end of the list is hidden and has an empty name.
  EXPECT_TRUE(dialog->RowAt(7).name.empty());

  dialog->Scroll(4);
  EXPECT_TRUE(dialog->RowAt(0).visible);
  EXPECT_EQ(dialog->RowAt(0).name, "AV-5");
  for (int i = 1; i < PriceScreen::kRows; ++i) EXPECT_FALSE(dialog->RowAt(i).visible) << i;
}

TEST_F(PriceScreenTest, ScrollingMapsRowsToEntriesAfterTheValue) {
  Open(20);
  // After scrolling by 6, row 0 shows entry 7 and row 12 shows entry 19, so row r shows entry r +
  // 7. That puts row 2 on entry 9, which is why the edit below lands in table[9].
  dialog->Scroll(6);
  EXPECT_EQ(dialog->RowAt(0).name, "AV-7");
  EXPECT_EQ(dialog->RowAt(12).name, "AV-19");
  // An edit lands in the entry the row shows now, not in the top entries.
  dialog->EditPrice(PriceScreen::kAerivo, 2, "4321");
  dialog->LeavePrice(PriceScreen::kAerivo, 2);
  EXPECT_EQ(table[9].AerivoPrice, 4321);
  EXPECT_EQ(table[3].AerivoPrice, 3000);
}

TEST_F(PriceScreenTest, DerivedPricesTakeTheWholePartOfTheRoundedTenth) {
  struct Case {
    double aerivo;
    int percent;
    double derived;
  };
  // Worked cases: 12345 at 50 % is 6172.5, shown as 6172; 12345 at 20 % is 2469; 999 at 33 % is
  // 329.67, shown as 329.
  for (const Case c : {Case{12345, 50, 6172}, Case{12345, 20, 2469}, Case{12345, 100, 12345},
                       Case{12345, 0, 0}, Case{999, 33, 329}}) {
    Open(1);
    table[1].AerivoPrice = c.aerivo;
    // Box 0 belongs to the sensible column, and its percentage is stored in table[0].
    dialog->SetUseDefault(0, true);
    dialog->EditPercent(0, std::to_string(c.percent));
    dialog->LeavePercent(0);
    EXPECT_EQ(table[1].SensiblePrice, c.derived) << c.aerivo << " at " << c.percent;
    EXPECT_EQ(dialog->RowAt(0).prices[1], std::to_string(static_cast<long>(c.derived)));
    // Only box 0 is checked, so the conventional column keeps its default of 0.
    EXPECT_EQ(table[1].ConventionalPrice, 0) << "the other column is not derived";
  }
}

TEST_F(PriceScreenTest, PercentagesAreBoundedAndMoveTheirScrollBar) {
  Open(2);
  dialog->SetUseDefault(1, true);
  // 150 is cut to 100. With box 1, the conventional column, at 100 %, entry 2 derives 2000.
  dialog->EditPercent(1, "150");
  dialog->LeavePercent(1);
  EXPECT_EQ(dialog->PercentText(1), "100");
  EXPECT_EQ(dialog->PercentScroll(1), 100);
  EXPECT_EQ(table[0].PercentConventional, 100);
  EXPECT_EQ(table[2].ConventionalPrice, 2000);

  // The small bar runs the same leave step.
  dialog->ScrollPercent(1, 40);
  EXPECT_EQ(dialog->PercentText(1), "40");
  EXPECT_EQ(table[0].PercentConventional, 40);
  EXPECT_EQ(table[2].ConventionalPrice, 800);
}

TEST_F(PriceScreenTest, ACheckedBoxLocksItsColumnAndDerivesIt) {
  Open(3);
  // The percentage is written straight into the table before the box is checked, and checking the
  // box reads it: entry 3 becomes 3000 × 50 % = 1500.
  table[0].PercentSensible = 50;
  EXPECT_TRUE(dialog->ColumnEnabled(PriceScreen::kSensible));
  dialog->SetUseDefault(0, true);
  EXPECT_FALSE(dialog->ColumnEnabled(PriceScreen::kSensible));
  EXPECT_TRUE(dialog->ColumnEnabled(PriceScreen::kConventional));
  EXPECT_EQ(table[0].UseDefaultSensible, 1);
  EXPECT_EQ(table[3].SensiblePrice, 1500);

  // Unchecked, the column comes back with its prices as they are.
  dialog->SetUseDefault(0, false);
  EXPECT_TRUE(dialog->ColumnEnabled(PriceScreen::kSensible));
  EXPECT_EQ(table[3].SensiblePrice, 1500);
  EXPECT_EQ(table[0].UseDefaultSensible, 0);
}

TEST_F(PriceScreenTest, OpeningWithACheckedBoxDerivesAfresh) {
  table = Models(2);
  table[0].UseDefaultConventional = 1;
  table[0].PercentConventional = 25;
  // This value is overwritten during Init, because the box is already checked: 2000 × 25 % = 500.
  table[2].ConventionalPrice = 7;  // stale
  PriceScreen d(table, dir.File("Price.pra"), prompt);
  d.Init();
  EXPECT_EQ(table[2].ConventionalPrice, 500);
  EXPECT_FALSE(d.ColumnEnabled(PriceScreen::kConventional));
  EXPECT_EQ(d.PercentText(1), "25");
}

TEST_F(PriceScreenTest, AnAerivoPriceIsTakenOnlyWhenTypedAndRederivesBothColumns) {
  Open(1);
  table[0].PercentSensible = 50;
  table[0].PercentConventional = 20;
  dialog->SetUseDefault(0, true);
  dialog->SetUseDefault(1, true);

  // Left without a typed change: the table keeps its value.
  table[1].AerivoPrice = 111;
  dialog->LeavePrice(PriceScreen::kAerivo, 0);
  EXPECT_EQ(table[1].AerivoPrice, 111);

  dialog->EditPrice(PriceScreen::kAerivo, 0, "12345");
  EXPECT_TRUE(dialog->Modified());
  dialog->LeavePrice(PriceScreen::kAerivo, 0);
  // Leaving commits the typed text and clears the modified mark. Both derived columns then follow,
  // giving the same 6172 and 2469 as the table test above.
  EXPECT_FALSE(dialog->Modified());
  EXPECT_EQ(table[1].AerivoPrice, 12345);
  EXPECT_EQ(table[1].SensiblePrice, 6172);
  EXPECT_EQ(table[1].ConventionalPrice, 2469);

  // An emptied Aerivo price reads back as "0", while an emptied comparison price stays empty, as
  // the next test shows.
  dialog->EditPrice(PriceScreen::kAerivo, 0, "");
  dialog->LeavePrice(PriceScreen::kAerivo, 0);
  EXPECT_EQ(dialog->RowAt(0).prices[0], "0");
  EXPECT_EQ(table[1].AerivoPrice, 0);
}

TEST_F(PriceScreenTest, AnEmptiedComparisonPriceCountsAsZeroAndStaysEmpty) {
  Open(1);
  table[1].ConventionalPrice = 900;
  dialog->EditPrice(PriceScreen::kConventional, 0, "");
  dialog->LeavePrice(PriceScreen::kConventional, 0);
  EXPECT_EQ(table[1].ConventionalPrice, 0);
  EXPECT_EQ(dialog->RowAt(0).prices[2], "");
}

TEST_F(PriceScreenTest, OnlyDigitsAndBackspaceAreKeys) {
  for (char32_t k : {U'0', U'7', U'9', U'\b'}) EXPECT_TRUE(PriceScreen::AcceptsKey(k));
  // A carriage return, a sign, either separator and a non-ASCII digit are all refused as keys.
  for (char32_t k : {U'-', U'.', U',', U'a', U'\r', U' ', U'\u0661'}) EXPECT_FALSE(PriceScreen::AcceptsKey(k));
}

TEST_F(PriceScreenTest, EnterMovesDownThenToTheNextEnabledColumnThenToOk) {
  // A value-initialised Focus stands for the OK button.
  const Focus ok{};
  auto price = [](int c, int r) { return Focus{Focus::Price, c, r}; };
  Open(20);
  EXPECT_EQ(dialog->EnterFrom(price(0, 3)), price(0, 4));
  // With twenty models, row 12 is the last row shown, so Enter moves to row 0 of the next column.
  EXPECT_EQ(dialog->EnterFrom(price(0, 12)), price(1, 0));
  EXPECT_EQ(dialog->EnterFrom(price(1, 12)), price(2, 0));
  EXPECT_EQ(dialog->EnterFrom(price(2, 12)), ok);
  EXPECT_EQ(dialog->EnterFrom(Focus{Focus::Percent, 0, 0}), (Focus{Focus::Percent, 1, 0}));
  EXPECT_EQ(dialog->EnterFrom(Focus{Focus::Percent, 1, 0}), ok);

  dialog->SetUseDefault(0, true);
  // With box 0 checked, column 1 is disabled and is skipped. Once both boxes are checked, Enter
  // goes straight to OK.
  EXPECT_EQ(dialog->EnterFrom(price(0, 12)), price(2, 0));
  dialog->SetUseDefault(1, true);
  EXPECT_EQ(dialog->EnterFrom(price(0, 12)), ok);
  EXPECT_EQ(dialog->EnterFrom(price(1, 12)), ok);

  // A short list: the row below is hidden, so OK.
  Open(3);
  EXPECT_EQ(dialog->EnterFrom(price(1, 1)), price(1, 2));
  EXPECT_EQ(dialog->EnterFrom(price(1, 2)), ok);
}

TEST_F(PriceScreenTest, CurrencySymbolIsTrimmedAndAnOverlongOneRefused) {
  Open(1);
  EXPECT_TRUE(dialog->EditCurrency(" EUR "));
  dialog->LeaveCurrency();
  EXPECT_EQ(table[0].CurrencySymbol, "EUR");
  // A text one byte too long is refused and the box keeps its earlier, untrimmed text. A text of
  // exactly kSymbolBytes is accepted.
  EXPECT_FALSE(dialog->EditCurrency(std::string(PriceScreen::kSymbolBytes + 1, 'x')));
  EXPECT_EQ(dialog->CurrencyText(), " EUR ");
  EXPECT_TRUE(dialog->EditCurrency(std::string(PriceScreen::kSymbolBytes, 'x')));
}

TEST_F(PriceScreenTest, OkSavesAndCancelRestoresWhatTheFileHolds) {
  Open(2);
  dialog->SetShowSensible(true);
  dialog->EditCurrency("$");
  dialog->EditPrice(PriceScreen::kAerivo, 1, "777");
  dialog->LeavePrice(PriceScreen::kAerivo, 1);
  // A successful write shows no message.
  ASSERT_TRUE(dialog->Accept());
  EXPECT_TRUE(prompt.shown.empty());

  PriceTable reread = Models(2);
  ASSERT_TRUE(LoadPriceFile(dir.File("Price.pra"), reread).ok);
  // The reread file matches the table in full, including the flag and currency set above.
  EXPECT_EQ(reread, table);

  // A second opening: CANCEL undoes its edits back to the file.
  PriceScreen again(table, dir.File("Price.pra"), prompt);
  again.Init();
  again.EditPrice(PriceScreen::kAerivo, 0, "5");
  again.LeavePrice(PriceScreen::kAerivo, 0);
  again.SetShowSensible(false);
  // Cancel reloads the table from the saved file, which undoes both the price edit and the flag.
  again.Cancel();
  EXPECT_EQ(table, reread);
}

TEST_F(PriceScreenTest, CancelWithoutAFileGivesBackTheTableAsOpened) {
  Open(2);
  const PriceTable opened = table;
  dialog->SetUseDefault(0, true);
  dialog->EditPercent(0, "50");
  dialog->LeavePercent(0);
  // No file has been saved, so Cancel restores the copy taken when the dialog opened and still
  // writes no file.
  dialog->Cancel();
  EXPECT_EQ(table, opened);
  EXPECT_FALSE(std::filesystem::exists(dir.File("Price.pra")));
}

TEST_F(PriceScreenTest, AFailedWriteIsToldAndKeepsTheDialogOpen) {
  table = Models(1);
  // The parent folder does not exist, so the write fails. Accept returns false and shows exactly
  // one non-empty message.
  PriceScreen d(table, dir.File("missing/Price.pra"), prompt);
  d.Init();
  EXPECT_FALSE(d.Accept());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_FALSE(prompt.shown[0].text.empty());
}

TEST_F(PriceScreenTest, PricesShowTheUsersDecimalSeparator) {
  table = Models(1);
  table[1].AerivoPrice = 1234.5;
  // The fourth argument is the decimal separator used to show prices.
  PriceScreen d(table, dir.File("Price.pra"), prompt, ',');
  d.Init();
  EXPECT_EQ(d.RowAt(0).prices[0], "1234,5");
}

}  // namespace
}  // namespace vs
