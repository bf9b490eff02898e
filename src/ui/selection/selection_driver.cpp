// The selection screen without a window (see selection_driver.h).
#include "ui/selection/selection_driver.h"

#include <algorithm>

#include "core/numbers.h"

namespace vs {

namespace {

constexpr char kSep = '.';  // the drivers read and write numbers with "."

// The heater fields: bounded by the computation, so entered last.
bool HeaterField(SelField f) {
  return f == SelField::PreHeaterPower || f == SelField::PreHeaterTemp || f == SelField::AfterHeaterPower ||
         f == SelField::AfterHeaterTemp;
}

ModelMarks TrimmedMarks(ModelMarks marks) {
  for (std::string& name : marks.names) name = std::string(Trim(name));
  return marks;
}

}  // namespace

std::optional<std::string> UnknownModel(const ModelList& models, const ModelMarks& marks) {
  for (const std::string& mark : marks.names) {
    const std::string name(Trim(mark));
    const bool known = std::any_of(models.begin() + (models.empty() ? 0 : 1), models.end(),
                                   [&](const ModelListEntry& m) { return m.Name == name; });
    if (!known) return name;
  }
  return std::nullopt;
}

StandaloneSelectionScreen::StandaloneSelectionScreen(const ProductData& data, const UnitSettings& units,
                                                     ModelMarks marks, FanSpeedChecks fanSpeeds)
    : catalogue_(data.Catalogue),
      models_(data.Models),
      supplies_(data.Supplies),
      units_(units),
      fanSpeeds_(fanSpeeds),
      wantedFanSpeeds_(fanSpeeds),
      marks_(TrimmedMarks(std::move(marks))),
      screen_(Session()) {
  screen_.Load();
  screen_.SetEventsEnabled(true);
}

SelectionSession StandaloneSelectionScreen::Session() {
  auto loadPreferences = [this] {
    for (ModelListEntry& m : models_) m.Mark = marks_.all ? 1 : 0;
    for (const std::string& name : marks_.names)
      for (std::size_t i = 1; i < models_.size(); ++i)
        if (models_[i].Name == name) models_[i].Mark = 1;
    fanSpeeds_ = wantedFanSpeeds_;
  };
  // No saved defaults and no chart window.
  return SelectionSession{.catalogue = catalogue_,
                          .modelList = models_,
                          .powerSupplies = supplies_,
                          .units = units_,
                          .previousPressure = previousPressure_,
                          .previousAirflow = previousAirflow_,
                          .decimalSeparator = kSep,
                          .state = state_,
                          .settingsModified = settingsModified_,
                          .fanSpeedChecks = fanSpeeds_,
                          .prompt = nullptr,
                          .loadPreferences = loadPreferences,
                          .readDefaults = nullptr,
                          .redrawChart = nullptr};
}

bool SelectionEntry::Enter(const SelectionEntryValues& in) {
  SelectionScreen& s = screen_;
  if (in.powerSupply != s.PowerSupplyPosition()) Keep(s.ChoosePowerSupply(in.powerSupply));
  if (in.heatersNecessary != s.HeatersNecessary()) Keep(s.ChooseInletHeater(in.heatersNecessary ? 0 : 1));
  if (in.heatersNecessary) {
    if (in.preHeaterMode != s.PreHeaterMode()) Keep(s.ChoosePreHeater(in.preHeaterMode == HeaterMode::Power ? 0 : 1));
    if (in.afterHeaterMode != s.AfterHeaterMode())
      Keep(s.ChooseAfterHeater(in.afterHeaterMode == HeaterMode::Power ? 0 : 1));
  }
  const int room = in.perPerson ? 0 : 1;
  if (room != s.RoomConditions()) Keep(s.ChooseRoomConditions(room));
  if (const auto v = in[SelField::ExtractPressure]) WriteExtractPressure(*v);

  std::vector<SelField> fields, heaters;
  for (const FieldDef& def : SelectionFieldTable()) {
    const auto f = static_cast<SelField>(def.index);
    if (f == SelField::ExtractPressure || !in[f]) continue;
    (HeaterField(f) ? heaters : fields).push_back(f);
  }
  // Airflow per person comes before persons. When persons fall, they go
  // first instead, so that the product with the other field's earlier value
  // never exceeds the most the total allows unless the new product does too
  // (a screen reused for many rooms still holds the last room's values).
  const auto airflow = std::find(fields.begin(), fields.end(), SelField::AirflowPerPerson);
  const auto persons = std::find(fields.begin(), fields.end(), SelField::Persons);
  if (airflow != fields.end() && persons != fields.end() &&
      *in[SelField::Persons] <= LeadingNumber(s.Text(SelField::Persons)))
    std::iter_swap(airflow, persons);

  for (SelField f : fields)
    if (!TypeAndConfirm(f, *in[f])) return false;
  const int entries = static_cast<int>(s.Entries().size());
  if (in.entry && *in.entry >= 0 && *in.entry < entries && *in.entry != s.ChosenEntry()) ChooseEntry(*in.entry);
  for (SelField f : heaters) TypeAndConfirm(f, *in[f]);
  return true;
}

bool SelectionEntry::Put(const SelectionEntryValues& in) {
  Keep(screen_.PutEntry(in));
  return PersonsCut() == nullptr;
}

void SelectionEntry::ChooseEntry(int index) { Keep(screen_.ChooseEntry(index)); }

const Adjustment* SelectionEntry::PersonsCut() const {
  for (const Adjustment& a : log_)
    if (a.reason == AdjustmentReason::PersonsProduct) return &a;
  return nullptr;
}

std::string SelectionEntry::PersonsCutMessage(std::string_view airflowName, std::string_view personsName) const {
  const Adjustment* cut = PersonsCut();
  if (!cut) return {};
  // The product as typed: the field that gave way had the text `from`.
  auto typed = [&](SelField f) { return cut->field == f ? cut->from : screen_.Text(f); };
  const FieldDef& total = SelectionFieldDef(SelField::TotalAir);
  return std::string(airflowName) + " × " + std::string(personsName) + ": " + typed(SelField::AirflowPerPerson) +
         " × " + typed(SelField::Persons) + " is out of range; the total supply air allowed is " +
         RangeText(total, screen_.Session().units);
}

void SelectionEntry::Keep(const SelectionOutcome& outcome) {
  // A field adjusted again, for whatever reason, is reported once: from the
  // text it had before the first adjustment to the latest one.
  for (const Adjustment& a : outcome.adjustments) {
    auto earlier = std::find_if(log_.begin(), log_.end(), [&](const Adjustment& e) { return e.field == a.field; });
    if (earlier == log_.end()) {
      log_.push_back(a);
    } else {
      Adjustment merged = a;
      merged.from = earlier->from;
      *earlier = std::move(merged);
    }
  }
}

bool SelectionEntry::TypeAndConfirm(SelField field, double value) {
  std::erase_if(log_, [field](const Adjustment& a) { return a.field == field; });
  // The callers give only fields their choices leave open to typing.
  if (!screen_.Type(field, PlainText(value, kSep))) return true;
  const SelectionOutcome out = screen_.Confirm(field);
  Keep(out);
  return !out.Find(SelField::AirflowPerPerson, AdjustmentReason::PersonsProduct) &&
         !out.Find(SelField::Persons, AdjustmentReason::PersonsProduct);
}

void SelectionEntry::WriteExtractPressure(double value) {
  const SelField f = SelField::ExtractPressure;
  const std::string before = screen_.Text(f);
  Keep(screen_.WriteSpin(f, value * SpinScale(SelectionFieldDef(f), screen_.Session().units)));
  if (screen_.Text(f) == before) return;
  screen_.MarkFieldChanged();
  Keep(screen_.Confirm(f));
}

}  // namespace vs
