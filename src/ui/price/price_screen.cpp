/*
 * Models the price dialog over a price table that it edits in place. Entry 0 holds the dialog-wide
 * settings: the percentages, the default switches and the currency symbol. Entries 1 onward hold
 * one model each. Scroll copies thirteen entries into text rows, and leaving a field parses its
 * text back into its entry. A new Aerivo price or percentage recomputes the derived columns
 * through DerivePrices, which also refreshes the rows on show. Init must run before editing,
 * because it keeps the copy that Cancel restores before reloading the file over it.
 */
#include "ui/price/price_screen.h"

#include "ui/price/price_captions.h"

#include <algorithm>
#include <utility>

#include "core/codepage.h"
#include "core/numbers.h"

namespace vs {

PriceScreen::PriceScreen(PriceTable& table, std::string pricePath, Prompt& prompt, char decimalSeparator,
                         PhraseLookup phrases)
    : table_(table),
      path_(std::move(pricePath)),
      prompt_(prompt),
      sep_(decimalSeparator),
      captions_(PriceCaptions(), std::move(phrases)) {
  // Every method reads the settings through table_[0], so an empty table gets a default entry.
  if (table_.empty()) table_.emplace_back();  // entry 0 always exists
}

void PriceScreen::Init() {
  // The copy is taken before the boxes are set, because setting a checked box rewrites its derived
  // column in the table.
  opened_ = table_;
  Scroll(0);
  const PriceEntry& settings = table_[0];
  currency_ = settings.CurrencySymbol;
  percentText_ = {WholeText(settings.PercentSensible), WholeText(settings.PercentConventional)};
  // Setting a box runs its click: a checked one derives its column afresh.
  SetUseDefault(0, settings.UseDefaultSensible != 0);
  SetUseDefault(1, settings.UseDefaultConventional != 0);
  // Nothing has been typed yet, so leaving the Aerivo column does not derive again until the user
  // edits it.
  modified_ = false;
}

void PriceScreen::Scroll(int v) {
  // scroll_ counts the entries above row 0, and row i shows entry scroll_ + i + 1. With 20 models,
  // ScrollMax is 19, and Scroll(19) puts entry 20 in row 0 and blanks rows 1 to 12.
  scroll_ = std::clamp(v, 0, ScrollMax());
  for (int i = 0; i < kRows; ++i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    const int e = scroll_ + i + 1;
    if (e > ModelCount()) {
      // A row past the last entry becomes hidden with empty texts, and EditPrice and LeavePrice
      // then ignore it.
      row = Row{};
      continue;
    }
    PriceEntry& entry = table_[static_cast<std::size_t>(e)];
    row.visible = true;
    row.name = entry.ModelName;
    for (int c = 0; c < 3; ++c) row.prices[static_cast<std::size_t>(c)] = PlainText(PriceOf(entry, c), sep_);
  }
}

// Any column other than 1 or 2 maps to the Aerivo price.
double& PriceScreen::PriceOf(PriceEntry& e, int column) {
  if (column == kSensible) return e.SensiblePrice;
  if (column == kConventional) return e.ConventionalPrice;
  return e.AerivoPrice;
}

// A derived column can be edited only while its "Default Price(%)" switch is off; the Aerivo
// column always can.
bool PriceScreen::ColumnEnabled(int column) const {
  if (column == kSensible) return table_[0].UseDefaultSensible == 0;
  if (column == kConventional) return table_[0].UseDefaultConventional == 0;
  return true;
}

// No decimal separator or minus sign can be typed, so prices entered by key are whole and not
// negative.
bool PriceScreen::AcceptsKey(char32_t key) { return (key >= U'0' && key <= U'9') || key == U'\b'; }

void PriceScreen::EditPrice(int column, int row, const std::string& text) {
  Row& r = rows_[static_cast<std::size_t>(row)];
  if (!r.visible) return;
  r.prices[static_cast<std::size_t>(column)] = text;
  // Only an Aerivo edit raises modified_, which LeavePrice checks before it derives again.
  if (column == kAerivo) modified_ = true;
}

void PriceScreen::LeavePrice(int column, int row) {
  Row& r = rows_[static_cast<std::size_t>(row)];
  if (!r.visible) return;
  std::string& text = r.prices[static_cast<std::size_t>(column)];
  PriceEntry& entry = EntryOfRow(row);
  if (column != kAerivo) {
    // An emptied field stays empty but counts as 0.
    PriceOf(entry, column) = ToNumber(Trim(text), sep_);
    return;
  }
  // Leaving an unchanged Aerivo field keeps the derived columns as they are, including prices
  // typed by hand.
  if (!modified_) return;
  // An emptied Aerivo field shows and stores 0, and the derived prices then follow from 0.
  if (text.empty()) text = "0";
  entry.AerivoPrice = ToNumber(text, sep_);
  // Both derived columns are asked to recompute; DerivePrices returns at once for a column whose
  // default switch is off.
  DerivePrices(0);
  DerivePrices(1);
  modified_ = false;
}

void PriceScreen::LeavePercent(int j) {
  std::string& text = percentText_[static_cast<std::size_t>(j)];
  double value = ToNumber(text, sep_);
  // A value outside 0..100 is clamped and its text rewritten to the bound, so "150" becomes "100".
  // A value inside the range keeps its text as typed.
  if (value > 100) {
    text = "100";
    value = 100;
  } else if (value < 0) {
    text = "0";
    value = 0;
  }
  ApplyPercent(j, static_cast<std::int16_t>(ToIntegerHalfEven(value)));
}

void PriceScreen::ScrollPercent(int j, int value) {
  // The bar's value is clamped, written as text, and then takes the same path as a typed
  // percentage.
  value = std::clamp(value, 0, 100);
  percentText_[static_cast<std::size_t>(j)] = WholeText(value);
  LeavePercent(j);
}

// The percentage is stored in entry 0 first, because DerivePrices reads it from there.
void PriceScreen::ApplyPercent(int j, std::int16_t whole) {
  if (j == 0)
    table_[0].PercentSensible = whole;
  else
    table_[0].PercentConventional = whole;
  DerivePrices(j);
}

void PriceScreen::SetShowSensible(bool on) { table_[0].ShowSensible = on ? 1 : 0; }

bool PriceScreen::UseDefault(int j) const {
  return (j == 0 ? table_[0].UseDefaultSensible : table_[0].UseDefaultConventional) != 0;
}

void PriceScreen::SetUseDefault(int j, bool on) {
  (j == 0 ? table_[0].UseDefaultSensible : table_[0].UseDefaultConventional) = on ? 1 : 0;
  // Unchecking gives the column back as it stands; its prices stay.
  if (on) DerivePrices(j);
}

void PriceScreen::DerivePrices(int j) {
  if (!UseDefault(j)) return;
  const double p = j == 0 ? table_[0].PercentSensible : table_[0].PercentConventional;
  // Derived column j is price column j + 1, so j 0 is the sensible column and j 1 the conventional
  // one.
  const int column = j + 1;
  // Every model entry is recomputed, not only the thirteen on show; entry 0 holds no prices and is
  // skipped.
  for (std::size_t k = 1; k < table_.size(); ++k)
    PriceOf(table_[k], column) = Fix(RoundTenth(table_[k].AerivoPrice * p / 100));
  // The visible row texts are then rewritten from the entries, so they match the new prices.
  ShowColumn(column);
}

void PriceScreen::ShowColumn(int column) {
  for (int i = 0; i < kRows; ++i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    if (row.visible) row.prices[static_cast<std::size_t>(column)] = PlainText(PriceOf(EntryOfRow(i), column), sep_);
  }
}

bool PriceScreen::EditCurrency(const std::string& text) {
  // The limit counts bytes of the trimmed text in the system code page, not characters, so a
  // multibyte symbol may be refused with fewer characters.
  if (CodePage::System().Encode(Trim(text)).size() > kSymbolBytes) return false;
  currency_ = text;
  return true;
}

// The symbol reaches entry 0 only when the field is left or OK is pressed.
void PriceScreen::LeaveCurrency() { table_[0].CurrencySymbol = std::string(Trim(currency_)); }

PriceScreen::Focus PriceScreen::EnterFrom(const Focus& from) const {
  const Focus ok{};
  // Enter in the first percentage moves to the second one; Enter in the second moves to OK.
  if (from.kind == Focus::Percent) return from.column == 0 ? Focus{Focus::Percent, 1, 0} : ok;
  if (from.kind != Focus::Price) return ok;
  if (from.row == kRows - 1) {
    // The last row goes on to the top of the next enabled column.
    for (int c = from.column + 1; c <= kConventional; ++c)
      if (ColumnEnabled(c)) return Focus{Focus::Price, c, 0};
    return ok;
  }
  // Enter otherwise moves down the same column, and a hidden next row, past the last model, sends
  // the focus to OK.
  if (rows_[static_cast<std::size_t>(from.row + 1)].visible) return Focus{Focus::Price, from.column, from.row + 1};
  return ok;
}

bool PriceScreen::Accept() {
  // A symbol that was typed but whose field was never left is stored before the file is written.
  LeaveCurrency();
  const PriceFileResult saved = SavePriceFile(path_, table_);
  if (!saved.ok) {
    prompt_.Tell(saved.message, PromptIcon::Exclamation);
    return false;
  }
  return true;
}

void PriceScreen::Cancel() {
  // The copy is restored first, so if the load fails the table stays as Init found it.
  table_ = opened_;
  const PriceFileResult loaded = LoadPriceFile(path_, table_);
  if (!loaded.ok) prompt_.Tell(loaded.message, PromptIcon::Exclamation);
}

std::string PriceScreen::AccessibleName(std::string_view control) const {
  return vs::PriceAccessibleName(control, captions_.Phrases());
}

std::string PriceScreen::PriceAccessibleName(int column, int row) const {
  static constexpr std::string_view kHeads[3] = {"Aerivo", "Sensible heat exchanger", "Conventional ventilator"};
  const Row& shown = RowAt(row);
  // The column's heading and "Price" come in the language in force, followed by the row's model
  // name and, when there is one, the currency symbol in brackets.
  std::string name = captions_.Phrase(kHeads[column]) + " " + captions_.Phrase("Price") + " " + shown.name;
  const std::string& symbol = table_.empty() ? currency_ : table_[0].CurrencySymbol;
  if (!symbol.empty()) name += " (" + symbol + ")";
  return name;
}

}  // namespace vs
