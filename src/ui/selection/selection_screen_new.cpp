// New on the selection screen: the defaults in the first units, converted to
// the units in force, then the saved defaults when there are any.
#include "selection/selection_file.h"
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {

void SelectionScreen::SetSpinLimits() {
  for (const FieldDef& def : SelectionFieldTable())
    fields_[static_cast<std::size_t>(def.index)].spinLimits = vs::SpinLimits(def, s_.units);
}

SelectionOutcome SelectionScreen::New() {
  Recording rec(*this);
  EventsOff off(*this);  // filling the screen computes only where New asks
  saveEnabled_ = false;

  // The defaults are set in °C, Pa, m3/h and kJ/kg and converted afterwards.
  const UnitSettings inForce = s_.units;
  s_.units = UnitSettings{};
  ChooseRoomConditions(0);
  ChoosePreHeater(0);
  ChooseAfterHeater(0);

  // Spin values: temperatures and humidities in tenths, powers in tens of W.
  // The airflow per person shows its 20 like every other default, so that 20
  // persons make the 400 m3/h of the total (left alone, a first New would
  // show 1 m3/h and a total of 20 until saved defaults overwrite it).
  const struct {
    SelField field;
    double spin;
  } defaults[] = {
      {SelField::RoomTemp, 240},        {SelField::RoomHumidity, 500},    {SelField::Persons, 20},
      {SelField::TotalAir, 400},        {SelField::SupplyPressure, 100},  {SelField::ExtractPressure, 150},
      {SelField::AfterHeaterPower, 0},  {SelField::PreHeaterPower, 10},   {SelField::OutdoorTemp, 300},
      {SelField::OutdoorHumidity, 700}, {SelField::AirflowPerPerson, 20},
  };
  for (const auto& d : defaults) WriteSpin(d.field, d.spin);
  SetSpinLimits();
  if (!s_.powerSupplies.empty()) ChoosePowerSupply(0);

  // Every model and class preferred unless the preferences say otherwise;
  // the boxes show the classes, and their click rule runs.
  s_.fanSpeedChecks = {1, 1, 1, 1};
  for (ModelListEntry& m : s_.modelList) m.Mark = 1;
  if (s_.loadPreferences) s_.loadPreferences();
  for (std::size_t i = 0; i < fanChecked_.size(); ++i) fanChecked_[i] = s_.fanSpeedChecks[i] == 1;
  ApplyFanSpeedEnableRule();
  ApplyModelFilters(Context(), s_.fanSpeedChecks, groups_);

  fieldChanged_ = true;
  Confirm(SelField::RoomTemp);
  fieldChanged_ = true;
  Confirm(SelField::AirflowPerPerson);

  s_.units = inForce;
  s_.previousPressure = 0;
  s_.previousAirflow = 0;
  const bool temperature = TemperatureUnitOf(s_.units) != TemperatureUnit::Celsius;
  const bool pressure = PressureUnitOf(s_.units) != PressureUnit::Pascal;
  const bool airflow = AirflowUnitOf(s_.units) != AirflowUnit::CubicMetrePerHour;
  const bool enthalpy = EnthalpyUnitOf(s_.units) != EnthalpyUnit::KJPerKg;
  if (temperature) SwitchUnits(UnitKind::Temperature, false);
  if (pressure) SwitchUnits(UnitKind::Pressure, false);
  if (airflow) SwitchUnits(UnitKind::Airflow, false);
  if (enthalpy) SwitchUnits(UnitKind::Enthalpy, false);
  if (temperature || pressure || airflow || enthalpy) {
    // Each airflow converts on its own (20 m3/h per person is 11 CFM, the
    // 400 m3/h total 235 CFM): the total follows its factors again, and the
    // list follows the total.
    if (airflow) TotalFollowsPersons(SelField::AirflowPerPerson);
    ReadInputs();
    if (airflow) RebuildList();
    ComputeAndShow();
  }

  const bool savedDefaults = s_.readDefaults && s_.readDefaults(*this);
  if (!savedDefaults) ChooseInletHeater(1);

  s_.settingsModified = false;
  fieldChanged_ = false;
  return rec.Take();
}

int SelectionScreen::SelectionRecordLength() const {
  return static_cast<int>(vs::SelectionRecordLength(ModelCount(s_.modelList)));
}

}  // namespace vs
