// The selection screen's fields, typing and spins, and the computation
// sequences its events share (see selection_screen.h).
#include "ui/selection/selection_screen.h"

#include <array>

#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_result_rows.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {

SelectionScreen::SelectionScreen(SelectionSession session)
    : s_(std::move(session)),
      // The units live outside the screen, so the lookup stays right however the screen is held.
      captions_(SelectionCaptions(), s_.phrases,
                [units = &s_.units](std::string_view name) { return SelectionUnitCaption(name, *units); }) {
  // The design: the lengths of the first units; the extract pressure is
  // hidden and disabled for good.
  const UnitSettings design;
  // Each field in the table gets its maximum length from a default UnitSettings; any slot the
  // table does not name keeps a maximum length of 0.
  for (const FieldDef& def : SelectionFieldTable())
    fields_[static_cast<std::size_t>(def.index)].maxLength = vs::MaxLength(def, design);
  // The flags are written directly, not through SetFieldEnabled; disabling never brings a text
  // into bounds there, so nothing else would run anyway.
  At(SelField::ExtractPressure).visible = false;
  At(SelField::ExtractPressure).enabled = false;
}

SelectionContext SelectionScreen::Context() {
  // Built afresh on each call from the session, so every computation sees the units, separator and
  // state in force at that moment.
  return SelectionContext{.catalogue = s_.catalogue,
                          .modelList = s_.modelList,
                          .powerSupplies = s_.powerSupplies,
                          .units = s_.units,
                          .decimalSeparator = s_.decimalSeparator,
                          .state = s_.state,
                          .prompt = s_.prompt};
}

SelField SelectionScreen::InitialFocus() const {
  // AirflowPerPerson is enabled only in per-person mode (see ChooseRoomConditions); otherwise the
  // total supply air takes the focus.
  return Enabled(SelField::AirflowPerPerson) ? SelField::AirflowPerPerson : SelField::TotalAir;
}

// Only the text changes: the spin is left alone, and the change is recorded only while an
// operation has set outcome_.
void SelectionScreen::ChangeText(SelField field, std::string text) {
  FieldState& f = At(field);
  if (f.text == text) return;  // an unchanged text fires no change
  f.text = std::move(text);
  fieldChanged_ = true;
  s_.settingsModified = true;
  if (outcome_) outcome_->Changed(field, f.text);
}

void SelectionScreen::SetText(SelField field, std::string text) {
  // Checked here as well, so that an unchanged text also leaves the spin untouched.
  if (Text(field) == text) return;
  ChangeText(field, std::move(text));
  // A text that is no number leaves the spin where it was.
  const std::string& t = Text(field);
  if ((field == SelField::SupplyPressure && Trim(t) == kNotApplicable) || ParseNumber(t, s_.decimalSeparator))
    SpinFromText(field);
}

TextState SelectionScreen::Focus(SelField field) {
  highlighted_ = field;
  const std::string& t = Text(field);
  // The selection runs from 0 to the text's length, so the whole text is selected.
  return {t, 0, static_cast<int>(t.size())};
}

SelField SelectionScreen::NextField(SelField field) const {
  const auto& table = SelectionFieldTable();
  std::size_t at = 0;
  while (at < table.size() && table[at].index != static_cast<int>(field)) ++at;
  // Steps run up to the table size, so the field itself is tried last: a lone usable field returns
  // itself, and with none usable the field comes back unchanged.
  for (std::size_t step = 1; step <= table.size(); ++step) {
    const auto next = static_cast<SelField>(table[(at + step) % table.size()].index);
    if (Enabled(next) && Visible(next)) return next;
  }
  return field;
}

bool SelectionScreen::Type(SelField field, std::string text) {
  if (!Enabled(field) || !Visible(field)) return false;
  // The spin is not touched here; Confirm writes it from the text through SpinFromText.
  ChangeText(field, std::move(text));
  return true;
}

std::optional<TextState> SelectionScreen::Key(SelField field, const TextState& box, char key) {
  if (!Enabled(field) || !Visible(field)) return std::nullopt;
  auto after = FilterKey(SelectionFieldDef(field), s_.units, box, key, s_.decimalSeparator);
  // An accepted key that leaves the text as it was fires no change, because ChangeText ignores
  // equal texts.
  if (after) ChangeText(field, after->text);
  return after;
}

SelectionOutcome SelectionScreen::SpinChange(SelField field, double value) {
  // Only enabled is checked, so a hidden but enabled field can still be stepped.
  if (!Enabled(field)) return {};
  return WriteSpin(field, value);
}

SelectionOutcome SelectionScreen::WriteSpin(SelField field, double value) {
  Recording rec(*this);
  FieldState& f = At(field);
  f.spin = ToInt32Saturated(value);
  const double scale = SpinScale(SelectionFieldDef(field), s_.units);
  // The text is rebuilt from the stored whole-number spin, not from value, so text and spin agree
  // after the rounding.
  ChangeText(field, PlainText(SpinToValue(f.spin, scale), s_.decimalSeparator));
  if (eventsEnabled_ && f.enabled) Confirm(field);
  return rec.Take();
}

void SelectionScreen::SetFieldEnabled(SelField field, bool enabled) {
  FieldState& f = At(field);
  // Only a switch from disabled to enabled brings the text into bounds; disabling, or enabling a
  // field that is already enabled, only sets the flag.
  const bool enabling = enabled && !f.enabled;
  f.enabled = enabled;
  if (!enabling) return;
  const Bounds bounds = OuterBounds(field);
  std::string to = BringIntoBounds(f.text, bounds, s_.decimalSeparator);
  if (to == f.text) return;
  // The wording depends on whether the bounded text equals the lower bound's text; any other
  // change counts as hitting the upper bound.
  const bool low = to == PlainText(bounds.low, s_.decimalSeparator);
  Adjust(field, AdjustmentReason::Range, std::move(to), low ? "the least allowed" : "the most allowed");
}

void SelectionScreen::SpinFromText(SelField field) {
  const std::string& t = Text(field);
  // While the field shows the not-applicable text, the spin follows the stored supply pressure, so
  // a later step starts from a number.
  const double v = field == SelField::SupplyPressure && Trim(t) == kNotApplicable
                       ? storedSupplyPressure_
                       : ToNumber(t, s_.decimalSeparator);
  At(field).spin = ToInt32Saturated(ValueToSpin(v, SpinScale(SelectionFieldDef(field), s_.units)));
}

void SelectionScreen::Adjust(SelField field, AdjustmentReason reason, std::string to, const std::string& why) {
  // A field adjusted twice in one operation (the heater checks run before
  // and after the computation) is reported once, from its first text.
  std::string from = Text(field);
  if (outcome_)
    if (const Adjustment* earlier = outcome_->Find(field, reason)) from = earlier->from;
  const char sep = s_.decimalSeparator;
  const double a = ToNumber(from, sep), b = ToNumber(to, sep);
  // The word compares the numbers, not the texts. For example, "10" changed to "25" reads "raised
  // to 25", then the unit text if there is one, then ": " and the reason.
  std::string text = b > a ? "raised to " : b < a ? "lowered to " : "kept at ";
  text += to;
  const std::string unit = UnitTextFor(SelectionFieldDef(field).quantity, s_.units);
  if (!unit.empty()) text += " " + unit;
  text += ": " + why;
  // SetText also moves the spin, so the spin matches the adjusted text.
  SetText(field, to);
  if (outcome_) outcome_->Adjusted({field, reason, std::move(from), std::move(to), std::move(text)});
}

OperatingPoint SelectionScreen::GatherPoint() const {
  // The stored pressure travels with the point, so a supply pressure shown as not applicable still
  // carries a number.
  return {Text(SelField::TotalAir), Text(SelField::SupplyPressure), storedSupplyPressure_,
          Text(SelField::ExtractPressure)};
}

SelectionFields SelectionScreen::GatherFields() const {
  SelectionFields f;
  f.roomTemp = Text(SelField::RoomTemp);
  f.roomHumidity = Text(SelField::RoomHumidity);
  f.point = GatherPoint();
  f.outdoorTemp = Text(SelField::OutdoorTemp);
  f.outdoorHumidity = Text(SelField::OutdoorHumidity);
  f.preHeater = {PreHeaterMode(), Text(SelField::PreHeaterPower), Text(SelField::PreHeaterTemp)};
  f.afterHeater = {AfterHeaterMode(), Text(SelField::AfterHeaterPower), Text(SelField::AfterHeaterTemp)};
  return f;
}

void SelectionScreen::ShowFields(const SelectionFields& f) {
  // The stored number first: the pressure's spin follows it while the field
  // shows "N/A".
  storedSupplyPressure_ = f.point.storedSupplyPressure;
  // Each SetText fires a change only for a text the computation actually altered.
  SetText(SelField::RoomTemp, f.roomTemp);
  SetText(SelField::RoomHumidity, f.roomHumidity);
  SetText(SelField::TotalAir, f.point.totalSupplyAir);
  SetText(SelField::SupplyPressure, f.point.supplyPressure);
  SetText(SelField::ExtractPressure, f.point.extractPressure);
  SetText(SelField::OutdoorTemp, f.outdoorTemp);
  SetText(SelField::OutdoorHumidity, f.outdoorHumidity);
  SetText(SelField::PreHeaterPower, f.preHeater.power);
  SetText(SelField::PreHeaterTemp, f.preHeater.outletTemp);
  SetText(SelField::AfterHeaterPower, f.afterHeater.power);
  SetText(SelField::AfterHeaterTemp, f.afterHeater.outletTemp);
}

void SelectionScreen::ReadInputs() {
  SelectionFields f = GatherFields();
  // The computation reads the gathered texts and may write values back into f, which ShowFields
  // then displays.
  ReadSelectionInputs(Context(), f, results_);
  ShowFields(f);
}

void SelectionScreen::RebuildList() {
  EventsOff off(*this);  // choosing the first entry must not compute yet
  // Only the operating point decides the list; the other fields stay uncopied.
  BuildModelList(Context(), GatherPoint(), listBuffer_, entries_);
  // chosen_ is reset first, so an empty list leaves no entry chosen and the next computation runs
  // with NoEntry.
  chosen_ = -1;
  if (!entries_.empty()) ChooseEntry(0);
}

void SelectionScreen::ComputeAndShow() {
  SelectionFields f = GatherFields();
  ComputeSelection(Context(), f, results_,
                   chosen_ >= 0 ? SelectionToCompute::ChosenEntry : SelectionToCompute::NoEntry);
  ShowFields(f);
}

void SelectionScreen::ComputeAndCheckHeaters() {
  // A heater check can raise a heater input that the computation just used
  // (the saturation limit moves with the results); compute again with it.
  constexpr int kMorePasses = 2;
  auto heaterTexts = [this] {
    return std::array<std::string, 4>{Text(SelField::PreHeaterPower), Text(SelField::PreHeaterTemp),
                                      Text(SelField::AfterHeaterPower), Text(SelField::AfterHeaterTemp)};
  };
  ComputeAndShow();
  // With two more passes the checks run at most three times and the computation at most three
  // times; the third check ends the loop whether or not it changed anything.
  for (int pass = 0;; ++pass) {
    const auto before = heaterTexts();
    CheckHeaters();
    // The texts are compared before and after each check; equal texts mean the results already
    // match the inputs shown.
    if (heaterTexts() == before || pass == kMorePasses) break;
    ReadInputs();
    ComputeAndShow();
  }
}

void SelectionScreen::RedrawChart() {
  // The hook may be empty; no redraw happens then.
  if (s_.redrawChart) s_.redrawChart();
}

void SelectionScreen::RecomputeWithNewList(bool readInputs, bool heaterChecks) {
  if (readInputs) ReadInputs();
  RebuildList();
  if (heaterChecks)
    ComputeAndCheckHeaters();
  else
    ComputeAndShow();
  RedrawChart();
}

bool SelectionScreen::MarkerVisible(int marker) const {
  // An index outside the seven markers counts as hidden rather than failing.
  return marker >= 0 && marker < static_cast<int>(markers_.size()) && markers_[static_cast<std::size_t>(marker)];
}

std::vector<std::string> SelectionScreen::PowerSupplyLabels() const {
  std::vector<std::string> labels;
  for (const PowerSupply& p : s_.powerSupplies) labels.push_back(p.Label);
  return labels;
}

bool SelectionScreen::FanSpeedChecked(int box) const {
  // The literal 4 matches the four fan-speed boxes; any other index counts as unchecked, and
  // FanSpeedEnabled treats it as disabled.
  return box >= 0 && box < 4 && fanChecked_[static_cast<std::size_t>(box)];
}

bool SelectionScreen::FanSpeedEnabled(int box) const {
  return box >= 0 && box < 4 && fanEnabled_[static_cast<std::size_t>(box)];
}

std::string SelectionScreen::TextOf(std::string_view name) const {
  // Field names are looked up first, so a field wins over a result row with the same name.
  if (auto field = SelectionFieldByName(name)) return Text(*field);
  if (const std::string* text = SelectionResultText(results_, name)) return *text;
  return {};
}


}  // namespace vs
