// The calculation screen's three lists: the power supply, the models offered
// for it and the fan speeds of the chosen model, and the air-volume field's
// lock that the chosen model decides.
#include "core/numbers.h"
#include "core/power_supply.h"
#include "selection/model_performance.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {

namespace {

int IndexOf(const CalculationScreen::List& list, std::string_view text) {
  for (std::size_t k = 0; k < list.items.size(); ++k)
    if (list.items[k] == text) return static_cast<int>(k);
  return -1;
}

// Writes the chosen index; true when an item is chosen (its click must run).
bool Choose(CalculationScreen::List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.items.size())) {
    list.index = -1;
    list.text.clear();
    return false;
  }
  list.index = index;
  list.text = list.items[static_cast<std::size_t>(index)];
  return true;
}

void Clear(CalculationScreen::List& list) {
  list.items.clear();
  list.index = -1;
  list.text.clear();
}

}  // namespace

// A catalogue row of the power supply in force: its frequency, or "*", and
// its voltage compared by number.
bool CalculationScreen::Offered(const ModelRecord& row) const {
  const SelectionState& sel = s_.selection;
  return RowMatchesSupply(row, sel.CurrentFrequency, sel.CurrentVoltage);
}

void CalculationScreen::ChoosePowerSupply(int position) {
  if (Choose(powerSupplies_, position)) PowerSupplyClicked();
}

void CalculationScreen::ChooseModel(int index) {
  if (Choose(models_, index)) ModelListClicked(0);
}

void CalculationScreen::ChooseFanSpeed(int index) {
  if (Choose(fanSpeeds_, index)) ModelListClicked(1);
}

bool CalculationScreen::ChooseModelNamed(std::string_view text) {
  const int k = IndexOf(models_, text);
  if (k < 0) return false;
  ChooseModel(k);
  return true;
}

bool CalculationScreen::ChooseFanSpeedNamed(std::string_view text) {
  const int k = IndexOf(fanSpeeds_, text);
  if (k < 0) return false;
  ChooseFanSpeed(k);
  return true;
}

void CalculationScreen::PowerSupplyClicked() {
  const int p = powerSupplies_.index;
  s_.selection.CurrentFrequency = PowerSupplyFrequency(s_.supplies, p);
  s_.selection.CurrentVoltage = PowerSupplyVoltage(s_.supplies, p);
  FillModelList();
  if (eventsEnabled_) Recalculate();
}

void CalculationScreen::FillModelList() {
  Clear(models_);
  // Only a repeat of the name just added is skipped, so a model whose rows
  // come in two blocks is listed twice.
  std::string last;
  for (const ModelRecord& row : s_.catalogue) {
    if (row.ModelName == last || !Offered(row)) continue;
    models_.items.push_back(row.ModelName);
    last = row.ModelName;
  }
  if (!models_.items.empty()) ChooseModel(0);
}

void CalculationScreen::FillFanSpeedList() {
  Clear(fanSpeeds_);
  const std::string_view model = Trim(s_.calculation.CalcModel);
  for (const ModelRecord& row : s_.catalogue)
    if (Offered(row) && row.ModelName == model && !row.FanSpeedCode.empty()) fanSpeeds_.items.push_back(row.FanSpeedName);
  if (fanSpeeds_.items.empty()) return;
  const std::string_view wanted = Trim(s_.selection.SelectedFanSpeed);
  const int k = wanted.empty() ? 0 : IndexOf(fanSpeeds_, s_.selection.SelectedFanSpeed);
  ChooseFanSpeed(k < 0 ? 0 : k);
}

void CalculationScreen::ModelListClicked(int k) {
  s_.settingsModified = true;
  if (k == 0) {
    s_.calculation.CalcModel = models_.text;
    FillFanSpeedList();
  } else {
    s_.calculation.CalcFanSpeed = fanSpeeds_.text;
  }
  ApplyLockRule();
  if (eventsEnabled_) Recalculate();
}

void CalculationScreen::ApplyLockRule() {
  // The fan-speed code decides, not its name: code "4" has no name but a curve.
  airVolumeLocked_ = true;
  const std::string_view model = Trim(s_.calculation.CalcModel);
  for (const ModelRecord& row : s_.catalogue) {
    if (!Offered(row) || row.ModelName != model) continue;
    if (row.FanSpeedCode.empty()) airVolumeLocked_ = false;
    return;
  }
}

}  // namespace vs
