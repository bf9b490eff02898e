// The calculation screen's load, New and the display of stored values, each
// in its fixed order of steps.
#include <algorithm>

#include "core/numbers.h"
#include "economics/calculation_file.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {

namespace {

// The first power-supply entry with these texts, compared exactly; -1 when none.
int SupplyPosition(const PowerSupplyList& supplies, const std::string& frequency, const std::string& voltage) {
  for (std::size_t k = 0; k < supplies.size(); ++k)
    if (supplies[k].Frequency == frequency && supplies[k].Voltage == voltage) return static_cast<int>(k);
  return -1;
}

}  // namespace

void CalculationScreen::Open() {
  eventsEnabled_ = false;
  powerSupplies_ = List{};
  for (const PowerSupply& p : s_.supplies) powerSupplies_.items.emplace_back(Trim(p.Label));
  NewCalculation();
  recordLength_ = CalcRecordLength(s_.selection.ChosenFrequency, s_.selection.ChosenVoltage);
  // The pay-back window is unloaded here and loads afresh: bonus "0", box clear.
  payBack_.SetBonusText("0");
  payBack_.SetBonusChecked(false);
  eventsEnabled_ = true;
}

void CalculationScreen::NewCalculation() {
  SelectionState& sel = s_.selection;
  saveEnabled_ = false;
  for (int i = 1; i < CalcField::Count; ++i)
    field(i).spinLimits = CalculationFields()[static_cast<std::size_t>(i)].newSpinLimits;

  const int count = std::clamp<int>(sel.UnitCount, 1, 100);
  SetText(CalcField::UnitCount, std::to_string(count));
  SetSpinValue(CalcField::UnitCount, count);
  s_.calculation.CalcUnits = static_cast<std::int16_t>(SpinValue(CalcField::UnitCount));

  // The defaults are set in the first units and converted afterwards.
  const UnitSettings kept = s_.units;
  s_.units = UnitSettings{};
  for (int i = 1; i < CalcField::UnitCount; ++i)
    SetSpinValue(i, *CalculationFields()[static_cast<std::size_t>(i)].newSpinValue);
  TypeBonus("0");
  modified_ = true;
  Leave(CalcField::HeatingIndoorTemp);

  s_.units = kept;
  s_.previousPressure = 0;
  s_.previousAirflow = 0;
  bool switched = false;
  for (UnitKind kind : kUnitKinds) {
    if (UnitIndex(s_.units, kind) == 0) continue;
    SwitchUnits(kind, false);
    switched = true;
  }
  if (switched) Recalculate();

  if (s_.loadDefaults) s_.loadDefaults();

  if (sel.SupplyPressure != 0) {
    const double scale = SpinScale(CalculationField(CalcField::StaticPressure), s_.units);
    SetSpinValue(CalcField::StaticPressure, ToInt32Saturated(sel.SupplyPressure * scale));
    modified_ = true;
    Leave(CalcField::StaticPressure);
  }
  if (!sel.ChosenFrequency.empty() && !sel.ChosenVoltage.empty()) {
    const int p = SupplyPosition(s_.supplies, sel.ChosenFrequency, sel.ChosenVoltage);
    if (p >= 0) ChoosePowerSupply(p);
  }
  if (!s_.supplies.empty() && powerSupplies_.text.empty() && sel.ChosenFrequency.empty()) ChoosePowerSupply(0);
  if (!Trim(sel.SelectedModel).empty()) {
    FillModelList();
    ChooseModelNamed(sel.SelectedModel);
  } else if (!models_.items.empty()) {
    ChooseModel(0);
  }
  if (!Trim(sel.SelectedFanSpeed).empty())
    ChooseFanSpeedNamed(sel.SelectedFanSpeed);
  else if (!fanSpeeds_.items.empty())
    ChooseFanSpeed(0);

  // The list choices above may have run with events off or not at all; one
  // last recalculation makes the figures those of the model now shown.
  Recalculate();
  modified_ = false;
  s_.settingsModified = false;
}

CalculationState CalculationScreen::BroughtIntoRange(CalculationState st) const {
  // A file may hold any 16-bit count and any amount; they come within their
  // fields' ranges as a typed value would, so Save never writes them back.
  const Bounds count = CalculationFieldBounds(CalcField::UnitCount, s_.units, s_.catalogue.size());
  st.CalcUnits = static_cast<std::int16_t>(std::min<double>(std::max<double>(st.CalcUnits, count.low), count.high));
  const Bounds bonus = Range(PayBackScreen::BonusField(), s_.units).value_or(Bounds{});
  st.Bonus = std::min(std::max(st.Bonus, Money::FromUnits(static_cast<std::int64_t>(bonus.low))),
                      Money::FromUnits(static_cast<std::int64_t>(bonus.high)));
  return st;
}

void CalculationScreen::ApplyCalculationValues(const std::optional<UnitSettings>& fileUnits) {
  // The values come from a copy taken now: a unit switch or a list click
  // below must not overwrite them from what the fields still show. Events
  // stay off until every value is in place.
  const CalculationState st = BroughtIntoRange(s_.calculation);
  s_.calculation.CalcUnits = st.CalcUnits;
  s_.calculation.Bonus = st.Bonus;
  const SelectionState& sel = s_.selection;
  eventsEnabled_ = false;
  if (fileUnits)
    for (UnitKind kind : kUnitKinds)
      if (UnitIndex(*fileUnits, kind) != UnitIndex(s_.units, kind)) {
        ChooseUnit(kind, UnitIndex(*fileUnits, kind), false);
        eventsEnabled_ = false;  // a switch ends with events on, as New relies on
      }

  auto setScaled = [this](int i, double value) {
    SetSpinValue(i, ToInt32Saturated(value * SpinScale(CalculationField(i), s_.units)));
  };
  setScaled(CalcField::StaticPressure, PressureToDisplay(s_.units, st.CalcStaticPressure));
  setScaled(CalcField::HeatingIndoorTemp, TemperatureToDisplay(s_.units, st.Inp_Heating.In_Temp));
  setScaled(CalcField::CoolingIndoorTemp, TemperatureToDisplay(s_.units, st.Inp_Cooling.In_Temp));
  setScaled(CalcField::HeatingOutdoorTemp, TemperatureToDisplay(s_.units, st.Inp_Heating.Out_Temp));
  setScaled(CalcField::CoolingOutdoorTemp, TemperatureToDisplay(s_.units, st.Inp_Cooling.Out_Temp));
  // A value kept in the display unit is shown as stored once its spin is
  // set: the spin holds it rounded (a COP of 2.25 would come back as 2.2).
  auto setStored = [&](int i, double value) {
    setScaled(i, value);
    SetText(i, PlainText(value, s_.decimalSeparator));
  };
  setStored(CalcField::HeatingIndoorRh, st.Inp_Heating.In_RH);
  setStored(CalcField::CoolingIndoorRh, st.Inp_Cooling.In_RH);
  setScaled(CalcField::HeatingHours, st.Inp_Heating.Hour_Day);
  setScaled(CalcField::CoolingHours, st.Inp_Cooling.Hour_Day);
  setScaled(CalcField::HeatingDays, st.Inp_Heating.Day_Month);
  setScaled(CalcField::CoolingDays, st.Inp_Cooling.Day_Month);
  setScaled(CalcField::HeatingMonths, st.Inp_Heating.Month_Year);
  setScaled(CalcField::CoolingMonths, st.Inp_Cooling.Month_Year);
  setStored(CalcField::HeatingEnergyCost, st.Inp_Heating.Energy_Cost);
  setStored(CalcField::CoolingEnergyCost, st.Inp_Cooling.Energy_Cost);
  setStored(CalcField::HeatingCop, st.Inp_Heating.Cop);
  setStored(CalcField::CoolingCop, st.Inp_Cooling.Cop);
  setStored(CalcField::HeatingOutdoorRh, st.Inp_Heating.Out_RH);
  setStored(CalcField::CoolingOutdoorRh, st.Inp_Cooling.Out_RH);
  setScaled(CalcField::UnitCount, st.CalcUnits);

  // The list clicks below overwrite the model and fan speed.
  const std::string model = st.CalcModel;
  const std::string fanSpeed = st.CalcFanSpeed;
  if (!sel.CurrentFrequency.empty() && !sel.CurrentVoltage.empty() && sel.ChosenFrequency.empty() &&
      sel.ChosenVoltage.empty()) {
    const int p = SupplyPosition(s_.supplies, sel.CurrentFrequency, sel.CurrentVoltage);
    if (p >= 0) ChoosePowerSupply(p);
    FillModelList();
  }
  ChooseModelNamed(model);
  s_.calculation.CalcFanSpeed = fanSpeed;
  ChooseFanSpeedNamed(fanSpeed);

  TypeBonus(PlainText(st.Bonus.ToDouble(), s_.decimalSeparator));
  eventsEnabled_ = true;
  Leave(CalcField::StaticPressure);
}

}  // namespace vs
