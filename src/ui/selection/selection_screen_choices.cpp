// The selection screen's choices: the option groups, the power supply, the
// fan-speed classes and the model list.
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {

SelectionOutcome SelectionScreen::ChooseRoomConditions(int option) {
  Recording rec(*this);
  roomOption_ = option == 0 ? 0 : 1;
  const bool perPerson = roomOption_ == 0;
  SetFieldEnabled(SelField::AirflowPerPerson, perPerson);
  SetFieldEnabled(SelField::Persons, perPerson);
  SetFieldEnabled(SelField::TotalAir, !perPerson);
  if (perPerson && eventsEnabled_) {
    // The total follows the persons again.
    fieldChanged_ = true;
    Confirm(SelField::AirflowPerPerson);
  }
  return rec.Take();
}

SelectionOutcome SelectionScreen::ChoosePreHeater(int option) {
  Recording rec(*this);
  preOption_ = option == 0 ? 0 : 1;
  SetFieldEnabled(SelField::PreHeaterPower, preOption_ == 0);
  SetFieldEnabled(SelField::PreHeaterTemp, preOption_ == 1);
  return rec.Take();
}

SelectionOutcome SelectionScreen::ChooseAfterHeater(int option) {
  Recording rec(*this);
  afterOption_ = option == 0 ? 0 : 1;
  SetFieldEnabled(SelField::AfterHeaterPower, afterOption_ == 0);
  SetFieldEnabled(SelField::AfterHeaterTemp, afterOption_ == 1);
  return rec.Take();
}

SelectionOutcome SelectionScreen::ChooseInletHeater(int option) {
  Recording rec(*this);
  if (option == 0) {
    inletOption_ = 0;
    diagram_ = 0;
    markers_ = {true, true, true, true, true, false, false};
    preOptionsVisible_ = true;
    ChoosePreHeater(preOption_);
    CheckHeaters();
    Confirm(SelField::PreHeaterPower);
    afterOptionsVisible_ = true;
    ChooseAfterHeater(afterOption_);
  } else {
    inletOption_ = 1;
    diagram_ = 1;
    markers_ = {true, false, false, false, false, true, true};
    // Each heater goes to 0 W; a power that changes recomputes.
    ChoosePreHeater(0);
    SetText(SelField::PreHeaterPower, "0");
    Confirm(SelField::PreHeaterPower);
    preOptionsVisible_ = false;
    SetFieldEnabled(SelField::PreHeaterPower, false);
    SetFieldEnabled(SelField::PreHeaterTemp, false);
    ChooseAfterHeater(0);
    SetText(SelField::AfterHeaterPower, "0");
    Confirm(SelField::AfterHeaterPower);
    afterOptionsVisible_ = false;
    SetFieldEnabled(SelField::AfterHeaterPower, false);
    SetFieldEnabled(SelField::AfterHeaterTemp, false);
  }
  return rec.Take();
}

SelectionOutcome SelectionScreen::ChoosePowerSupply(int position) {
  Recording rec(*this);
  if (position < 0 || position >= static_cast<int>(s_.powerSupplies.size())) {
    // No item: the combo box shows nothing and raises no click.
    powerSupply_ = -1;
    powerSupplyText_.clear();
    return rec.Take();
  }
  powerSupply_ = position;
  powerSupplyText_ = s_.powerSupplies[static_cast<std::size_t>(position)].Label;
  SelectionState& st = s_.state;
  st.CurrentFrequency = st.ChosenFrequency = PowerSupplyFrequency(s_.powerSupplies, position);
  st.CurrentVoltage = st.ChosenVoltage = PowerSupplyVoltage(s_.powerSupplies, position);
  if (eventsEnabled_) RecomputeWithNewList(true, true);
  return rec.Take();
}

void SelectionScreen::ApplyFanSpeedEnableRule() {
  int checked = 0;
  for (bool c : fanChecked_) checked += c ? 1 : 0;
  // The last checked class cannot be cleared. The unchecked boxes stay
  // usable, also when the program cleared a box it had disabled.
  for (std::size_t i = 0; i < fanChecked_.size(); ++i) fanEnabled_[i] = checked >= 2 || !fanChecked_[i];
}

SelectionOutcome SelectionScreen::SetFanSpeed(int box, bool checked) {
  Recording rec(*this);
  if (box < 0 || box >= static_cast<int>(fanChecked_.size())) return rec.Take();
  fanChecked_[static_cast<std::size_t>(box)] = checked;
  ApplyFanSpeedEnableRule();
  if (eventsEnabled_) {
    // Of taking the screen into the selection inputs only the classes
    // matter here; the files take the rest when they write.
    for (std::size_t i = 0; i < fanChecked_.size(); ++i) s_.fanSpeedChecks[i] = fanChecked_[i] ? 1 : 0;
    ApplyModelFilters(Context(), s_.fanSpeedChecks, groups_);
    RecomputeWithNewList(false, false);
  }
  return rec.Take();
}

SelectionOutcome SelectionScreen::ChooseEntry(int index) {
  Recording rec(*this);
  if (index < 0 || index >= static_cast<int>(entries_.size())) return rec.Take();
  chosen_ = index;
  ChooseModelListEntry(s_.state, entries_[static_cast<std::size_t>(index)].choice);
  if (eventsEnabled_) {
    ReadInputs();
    ComputeAndCheckHeaters();
    RedrawChart();
  }
  return rec.Take();
}

}  // namespace vs
