// The calculation screen's fields, spins and recalculation (see
// calculation_screen.h). Lists, New and unit switching are in the
// calculation_lists, calculation_new and calculation_units files.
#include "ui/calculation/calculation_screen.h"

#include "core/numbers.h"
#include "economics/calculation.h"
#include "ui/calculation/calculation_captions.h"

namespace vs {

namespace {

// at() throws std::out_of_range for an index outside 0 to 20 instead of reading past the table.
const CalculationFieldDef& Def(int i) { return CalculationFields().at(static_cast<std::size_t>(i)); }

}  // namespace

// Both caption lambdas capture `this`, which is why the screen cannot be copied: a copy's captions
// would answer from the original.
CalculationScreen::CalculationScreen(CalculationSession session)
    : s_(std::move(session)),
      captions_(CalculationCaptions(), s_.phrases,
                [this](std::string_view name) -> std::optional<std::string> {
                  // Names in UnitCaptionControls are answered from the screen's current unit
                  // captions; nullopt leaves every other name to the caption table.
                  for (std::string_view control : UnitCaptionControls())
                    if (control == name) return UnitCaption(name);
                  return std::nullopt;
                }),
      payBackCaptions_(vs::PayBackCaptions(), s_.phrases, [this](std::string_view name) -> std::optional<std::string> {
        // The pay-back window's currency symbol and currency caption, read each time a caption is
        // asked for, so they follow the currency in force.
        if (name == "Label7(0)") return payBack_.CurrencySymbol();
        if (name == "Label2(2)" || name == "Label2(10)" || name == "Label10") return payBack_.CurrencyCaption();
        return std::nullopt;
      }) {
  // Every field starts with New's spin limits; unit switches later replace them with the limits
  // for each unit.
  for (int i = 0; i < CalcField::Count; ++i) field(i).spinLimits = Def(i).newSpinLimits;
  // The design captions are those of the first units.
  const UnitSettings first;
  // SetUnitCaptions reads s_.units, so each kind is captioned under default-constructed units and
  // the session's units are put back afterwards; the captions show the first units until a switch.
  for (UnitKind kind : {UnitKind::Temperature, UnitKind::Pressure, UnitKind::Airflow, UnitKind::Enthalpy}) {
    const UnitSettings kept = s_.units;
    s_.units = first;
    SetUnitCaptions(kind);
    s_.units = kept;
  }
}

bool CalculationScreen::SpinVisible(int i) const { return Def(i).spinShown && Visible(i); }

int CalculationScreen::MaxLength(int i) const { return vs::MaxLength(Def(i).field, s_.units); }

void CalculationScreen::SetText(int i, std::string text) {
  Field& f = field(i);
  // An unchanged text sets neither mark, so a later Leave does not recalculate.
  if (f.text == text) return;
  f.text = std::move(text);
  modified_ = true;
  s_.settingsModified = true;
}

std::optional<TextState> CalculationScreen::Key(int i, const TextState& box, char key) const {
  // A locked or hidden field drops every key.
  if (Locked(i) || !Visible(i)) return std::nullopt;
  return FilterKey(Def(i).field, s_.units, box, key, s_.decimalSeparator);
}

bool CalculationScreen::Type(int i, std::string text) {
  if (Locked(i) || !Visible(i)) return false;
  SetText(i, std::move(text));
  return true;
}

TextState CalculationScreen::Focus(int i) {
  Field& f = field(i);
  f.highlighted = true;
  // Selects the whole text: start 0, length equal to the text's size.
  return {f.text, 0, static_cast<int>(f.text.size())};
}

Bounds CalculationScreen::LeaveBounds(int i) const {
  // Hours, days and months are clamped to the spin's current limits; every other field uses its
  // range in the current units, and the unit count uses 1 to the catalogue's row count.
  if (Def(i).boundedBySpin) return field(i).spinLimits;
  return CalculationFieldBounds(i, s_.units, s_.catalogue.size());
}

void CalculationScreen::Leave(int i) {
  field(i).highlighted = false;
  // Without the modified mark, leaving only clears the highlight, so focusing a field and leaving
  // it untyped never recomputes.
  if (!modified_) return;
  // An empty field becomes "0"; so does one the key filter left without a
  // number (a lone separator), which would otherwise count as 0 unseen.
  if (!ParseNumber(Text(i), s_.decimalSeparator)) SetText(i, "0");
  SetText(i, BringIntoBounds(Text(i), LeaveBounds(i), s_.decimalSeparator));
  const double v = ToNumber(Text(i), s_.decimalSeparator);
  const CalculationFieldDef& d = Def(i);
  // For example, a pressure spin holding ten times the value gets 125 from "12.5"; a product
  // beyond the int32 range saturates.
  if (d.spinFollowsText) field(i).spinValue = ToInt32Saturated(v * SpinScale(d.field, s_.units));
  if (i == CalcField::UnitCount) {
    // Brought within 1 to the catalogue's rows, which are counted in 16 bits.
    s_.calculation.CalcUnits = ToInt16HalfEven(v).value_or(v < 0 ? INT16_MIN : INT16_MAX);
  }
  Recalculate();
  // Cleared after Recalculate, because Recalculate's own SetText of the air volume can set the
  // mark again.
  modified_ = false;
}

std::optional<int> CalculationScreen::EnterTarget(int i) const {
  // Tab positions are the field indices; a hidden field is not focused.
  const int next = i < CalcField::Count - 1 ? i + 1 : 0;
  if (!Visible(next)) return std::nullopt;
  return next;
}

void CalculationScreen::SpinChanged(int i) {
  SetText(i, CalculationSpinText(i, s_.units, SpinValue(i), s_.decimalSeparator));
  // With events off, a spin only rewrites the text. Leave then acts only if that text changed.
  if (eventsEnabled_) Leave(i);
}

void CalculationScreen::SetSpinValue(int i, std::int32_t value) {
  field(i).spinValue = value;
  SpinChanged(i);
}

void CalculationScreen::PressSpin(int i, bool up) {
  Field& f = field(i);
  // At a limit the value stays put, but the change rule still runs.
  if (up && f.spinValue < f.spinLimits.high) ++f.spinValue;
  if (!up && f.spinValue > f.spinLimits.low) --f.spinValue;
  SpinChanged(i);
}

CalculationInputs CalculationScreen::ReadInputs() const {
  auto n = [this](int i) { return ToNumber(Text(i), s_.decimalSeparator); };
  CalculationInputs in;
  in.StaticPressure = n(CalcField::StaticPressure);
  // The arguments are, in order: indoor temperature, outdoor temperature, indoor humidity, outdoor
  // humidity, hours, days, months, energy cost and COP; the cooling line uses the odd indices.
  in.Heating = {n(2), n(16), n(4), n(18), n(6), n(8), n(10), n(12), n(14)};
  in.Cooling = {n(3), n(17), n(5), n(19), n(7), n(9), n(11), n(13), n(15)};
  in.AirVolumeText = Text(CalcField::AirVolume);
  in.TotalSupplyAir = s_.selection.TotalSupplyAir;
  in.DecimalSeparator = s_.decimalSeparator;
  return in;
}

void CalculationScreen::Recalculate() {
  // The pay-back window's first load recalculates from inside a
  // recalculation; the outer run does all of it anyway.
  if (recalculating_) return;
  recalculating_ = true;
  // The guard clears the flag on every exit, also when Calculate throws, so a later call is not
  // blocked for good.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{recalculating_};

  CalculationInputs in = ReadInputs();
  CalculationState& st = s_.calculation;
  Calculate(st, in, s_.catalogue, s_.prices, s_.units,
            PowerSupplyTexts{s_.selection.CurrentVoltage, s_.selection.CurrentFrequency});
  // An empty typed air volume was filled from the selection screen.
  SetText(CalcField::AirVolume, in.AirVolumeText);
  // While the field is locked, its text is replaced by the calculated air volume.
  if (airVolumeLocked_) SetText(CalcField::AirVolume, CalcAirVolumeText(s_.units, st, in, false, s_.decimalSeparator));
  // A true return from Show marks the settings modified.
  if (payBack_.Show(st, s_.prices, s_.currency, s_.decimalSeparator)) s_.settingsModified = true;
  ShowResults();
  if (s_.redraw) s_.redraw();
}

void CalculationScreen::ShowResults() {
  CalcSeasonTexts h = CalcScreenTexts(s_.units, s_.calculation, Season::Heating, s_.decimalSeparator);
  CalcSeasonTexts c = CalcScreenTexts(s_.units, s_.calculation, Season::Cooling, s_.decimalSeparator);
  // Without a conventional load the ratio has no divisor and keeps its text.
  if (h.outdoorAirRatio.empty()) h.outdoorAirRatio = heating_.outdoorAirRatio;
  if (c.outdoorAirRatio.empty()) c.outdoorAirRatio = cooling_.outdoorAirRatio;
  heating_ = std::move(h);
  cooling_ = std::move(c);
}

std::optional<TextState> CalculationScreen::BonusKey(const TextState& box, char key) const {
  return FilterKey(PayBackScreen::BonusField(), s_.units, box, key, s_.decimalSeparator);
}

void CalculationScreen::TypeBonus(std::string text) {
  if (payBack_.SetBonusText(std::move(text))) s_.settingsModified = true;
}

void CalculationScreen::PayBackClosed() {
  // Resets the bonus before recomputing, so the figures no longer count it.
  payBack_.SetBonusText("0");
  payBack_.SetBonusChecked(false);
  Recalculate();
}

void CalculationScreen::LeaveBonus() { s_.calculation.Bonus = payBack_.BonusAmount(s_.decimalSeparator); }

void CalculationScreen::SetBonusChecked(bool checked) {
  // Setting the state it already has does nothing, so the click rule does not run twice.
  if (payBack_.BonusChecked() == checked) return;
  payBack_.SetBonusChecked(checked);
  BonusCheckClicked();
}

void CalculationScreen::BonusEnter() { BonusCheckClicked(); }

void CalculationScreen::BonusCheckClicked() {
  if (!eventsEnabled_) return;
  // With events off nothing happens; a bonus text that is no number becomes "0" before the
  // recalculation.
  if (!ParseNumber(payBack_.BonusText(), s_.decimalSeparator)) TypeBonus("0");
  Recalculate();
}

}  // namespace vs
