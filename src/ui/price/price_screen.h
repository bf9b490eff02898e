// The price dialog's model: 13 rows of prices over the price list, the two
// derived columns with their percentages, the pay-back switches and the
// currency symbol. It edits the price list in place, so an accepted edit is
// in force at once; OK makes it permanent, CANCEL puts back what the dialog
// found and then what the price file holds.
#pragma once

#include <array>
#include <string>

#include "core/prompt.h"
#include "economics/price_list.h"
#include "ui/screen/screen_captions.h"

namespace vs {

class PriceScreen {
 public:
  static constexpr int kRows = 13;
  // Column numbers as the fields are marked: 0 Aerivo, 1 sensible heat
  // exchanger, 2 conventional ventilator.
  static constexpr int kAerivo = 0;
  static constexpr int kSensible = 1;
  static constexpr int kConventional = 2;
  static constexpr std::size_t kPriceLength = 8;    // Text1
  static constexpr std::size_t kPercentLength = 3;  // Text4
  // A record holds 38 bytes besides its two texts; entry 0 has no name.
  static constexpr std::size_t kSymbolBytes = kPriceRecordSize - 38;

  struct Row {
    bool visible = false;
    std::string name;
    std::array<std::string, 3> prices;  // by column
  };

  // Where Enter sends the focus.
  struct Focus {
    enum Kind { Price, Percent, Ok } kind = Ok;
    int column = 0;  // Price: 0..2; Percent: 0..1
    int row = 0;     // Price only
    bool operator==(const Focus&) const = default;
  };

  PriceScreen(PriceTable& table, std::string pricePath, Prompt& prompt, char decimalSeparator = '.',
              PhraseLookup phrases = {});

  // The dialog's captions in the language in force.
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }
  // What assistive tools read for a control whose caption does not say
  // what it holds; for the price of `column` in `row`.
  std::string AccessibleName(std::string_view control) const;
  std::string PriceAccessibleName(int column, int row) const;

  // Fills the dialog from the table and keeps a copy for CANCEL.
  void Init();

  int ModelCount() const { return static_cast<int>(table_.size()) - 1; }
  int ScrollMax() const { return ModelCount() > 0 ? ModelCount() - 1 : 0; }
  int ScrollValue() const { return scroll_; }
  void Scroll(int v);  // shows entries v + 1 .. v + 13
  const Row& RowAt(int i) const { return rows_[static_cast<std::size_t>(i)]; }
  bool ColumnEnabled(int column) const;

  // Digits and Backspace only; Enter is swallowed by the caller.
  static bool AcceptsKey(char32_t key);

  // A typed change of a price text; the text is kept until the field is left.
  void EditPrice(int column, int row, const std::string& text);
  void LeavePrice(int column, int row);
  bool Modified() const { return modified_; }

  const std::string& PercentText(int j) const { return percentText_[static_cast<std::size_t>(j)]; }
  int PercentScroll(int j) const { return j == 0 ? table_[0].PercentSensible : table_[0].PercentConventional; }
  void EditPercent(int j, const std::string& text) { percentText_[static_cast<std::size_t>(j)] = text; }
  void LeavePercent(int j);
  void ScrollPercent(int j, int value);  // the small up/down bar

  bool ShowSensible() const { return table_[0].ShowSensible != 0; }
  void SetShowSensible(bool on);
  bool UseDefault(int j) const;
  void SetUseDefault(int j, bool on);

  // Recomputes derived column j (0 sensible, 1 conventional) when its
  // "Default Price(%)" box is checked.
  void DerivePrices(int j);

  const std::string& CurrencyText() const { return currency_; }
  // Refuses a symbol that does not fit a price record; false leaves the
  // text as it was.
  bool EditCurrency(const std::string& text);
  void LeaveCurrency();

  Focus EnterFrom(const Focus& from) const;

  // OK: writes the price file; false (and the reason told) keeps the dialog
  // open with the edits.
  bool Accept();
  // CANCEL: the table as the dialog found it, then whatever the file holds.
  void Cancel();

 private:
  PriceEntry& EntryOfRow(int row) { return table_[static_cast<std::size_t>(scroll_ + row + 1)]; }
  double& PriceOf(PriceEntry& e, int column);
  void ShowColumn(int column);
  void ApplyPercent(int j, std::int16_t whole);

  PriceTable& table_;
  PriceTable opened_;
  std::string path_;
  Prompt& prompt_;
  char sep_;
  int scroll_ = 0;
  std::array<Row, kRows> rows_{};
  bool modified_ = false;
  std::array<std::string, 2> percentText_;
  std::string currency_;
  ScreenCaptions captions_;
};

}  // namespace vs
