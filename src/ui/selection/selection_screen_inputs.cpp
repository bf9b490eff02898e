// The selection screen and its inputs record: taking the screen into
// SelectionInputs for the selection file and the defaults, and putting a
// record read from either back on the screen.
#include <algorithm>

#include "selection/heater_bounds.h"
#include "selection/model_performance.h"
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {
namespace {

// Temperatures of the heater fields, which only the heater checks bound: the
// lowest the other temperature fields take, and the highest outlet in °C.
constexpr double kLowestTemperature = -40;  // the same in °C and °F
constexpr double kHighestPreHeaterC = 50;
constexpr double kHighestAfterHeater = 122;  // in either unit

}  // namespace

SelectionInputs SelectionScreen::TakeInputs() {
  const char sep = s_.decimalSeparator;
  const UnitSettings& u = s_.units;
  auto value = [&](SelField field) { return ToNumber(Text(field), sep); };
  SelectionInputs& r = inputs_;
  r.Indoor_Temperature = TemperatureToInternal(u, value(SelField::RoomTemp));
  r.Outdoor_Temperature = TemperatureToInternal(u, value(SelField::OutdoorTemp));
  r.Pre_Temperature = TemperatureToInternal(u, value(SelField::PreHeaterTemp));
  r.After_Temperature = TemperatureToInternal(u, value(SelField::AfterHeaterTemp));
  const bool notApplicable = Trim(Text(SelField::SupplyPressure)) == kNotApplicable;
  r.Supply_pressure = PressureToInternal(u, notApplicable ? storedSupplyPressure_ : value(SelField::SupplyPressure));
  r.Extract_pressure = PressureToInternal(u, value(SelField::ExtractPressure));
  r.Airflow_per_person = AirflowToInternal(u, value(SelField::AirflowPerPerson));
  r.Total_supply_air = AirflowToInternal(u, value(SelField::TotalAir));
  r.Indoor_Relative_humidity = value(SelField::RoomHumidity);
  r.Number_of_persons = value(SelField::Persons);
  r.Outdoor_Relative_humidity = value(SelField::OutdoorHumidity);
  r.Inlet_Heater = value(SelField::PreHeaterPower);
  r.After_Heater = value(SelField::AfterHeaterPower);
  r.Option1 = static_cast<std::int16_t>(roomOption_);
  r.optPreHeater = static_cast<std::int16_t>(preOption_);
  r.optAfterHeater = static_cast<std::int16_t>(afterOption_);
  r.optInletHeater = 1;  // stored so whatever the screen shows
  // Without a power supply both are 0, which no list entry matches.
  auto whole = [](const std::string& text) { return ToInt16HalfEven(LeadingNumber(text)).value_or(0); };
  r.PowerSupply = whole(PowerSupplyVoltage(s_.powerSupplies, powerSupply_));
  r.Frequency = whole(PowerSupplyFrequency(s_.powerSupplies, powerSupply_));
  for (std::size_t i = 0; i < fanChecked_.size(); ++i) s_.fanSpeedChecks[i] = fanChecked_[i] ? 1 : 0;
  return r;
}

Bounds SelectionScreen::OuterBounds(SelField field) const {
  const UnitSettings& u = s_.units;
  if (const auto range = Range(SelectionFieldDef(field), u)) return *range;
  if (field == SelField::PreHeaterPower) return {0, kMaxHeaterPower};
  const double highest =
      field == SelField::PreHeaterTemp ? TemperatureToDisplay(u, kHighestPreHeaterC) : kHighestAfterHeater;
  return {kLowestTemperature, highest};
}

void SelectionScreen::PutValue(SelField field, double displayValue) {
  const FieldDef& def = SelectionFieldDef(field);
  const Bounds bounds = OuterBounds(field);
  const double scale = SpinScale(def, s_.units);
  // The spin's whole number may round past a bound that is no multiple of
  // its step (32767 W in tens of watts): one step back inside.
  std::int32_t spin = ToInt32Saturated(ValueToSpin(std::clamp(displayValue, bounds.low, bounds.high), scale));
  if (SpinToValue(spin, scale) > bounds.high) --spin;
  if (SpinToValue(spin, scale) < bounds.low) ++spin;
  WriteSpin(field, spin);
}

void SelectionScreen::SwitchToUnits(const UnitSettings& to) {
  // As the units dialog switches: the old pressure and airflow units are
  // kept for the conversion; the values are replaced afterwards anyway.
  for (UnitKind kind : kUnitKinds)
    if (SetUnitIndex(s_.units, kind, UnitIndex(to, kind), s_.previousPressure, s_.previousAirflow))
      SwitchUnits(kind, false);
}

SelectionOutcome SelectionScreen::PutInputs(const SelectionInputs& in, std::optional<UnitSettings> unitsFromFile) {
  Recording rec(*this);
  eventsEnabled_ = false;
  inputs_ = in;
  if (unitsFromFile) SwitchToUnits(*unitsFromFile);
  const UnitSettings& u = s_.units;

  PutValue(SelField::RoomTemp, TemperatureToDisplay(u, in.Indoor_Temperature));
  PutValue(SelField::OutdoorTemp, TemperatureToDisplay(u, in.Outdoor_Temperature));
  PutValue(SelField::PreHeaterTemp, TemperatureToDisplay(u, in.Pre_Temperature));
  PutValue(SelField::AfterHeaterTemp, TemperatureToDisplay(u, in.After_Temperature));
  PutValue(SelField::SupplyPressure, PressureToDisplay(u, in.Supply_pressure));
  PutValue(SelField::ExtractPressure, PressureToDisplay(u, in.Extract_pressure));
  PutValue(SelField::AirflowPerPerson, AirflowToDisplay(u, in.Airflow_per_person));
  PutValue(SelField::TotalAir, AirflowToDisplay(u, in.Total_supply_air));
  PutValue(SelField::RoomHumidity, in.Indoor_Relative_humidity);
  PutValue(SelField::Persons, in.Number_of_persons);
  PutValue(SelField::AfterHeaterPower, in.After_Heater);
  PutValue(SelField::PreHeaterPower, in.Inlet_Heater);
  PutValue(SelField::OutdoorHumidity, in.Outdoor_Relative_humidity);

  ChooseRoomConditions(in.Option1 == 0 ? 0 : 1);
  ChoosePreHeater(in.optPreHeater == 0 ? 0 : 1);
  ChooseAfterHeater(in.optAfterHeater == 0 ? 0 : 1);
  ChooseInletHeater(in.optInletHeater == 0 ? 0 : 1);
  // Per person the record's total is not trusted: a record in other units,
  // or a damaged one, may hold a total that is not the product.
  if (roomOption_ == 0) TotalFollowsPersons(SelField::AirflowPerPerson);
  Confirm(SelField::RoomTemp);
  if (HeatersNecessary()) {
    // The heater checks of the last two steps measured the record's heater
    // values against the results of the inputs before it; they are put
    // back, and the computation below bounds them against their own.
    PutValue(SelField::PreHeaterTemp, TemperatureToDisplay(u, in.Pre_Temperature));
    PutValue(SelField::AfterHeaterTemp, TemperatureToDisplay(u, in.After_Temperature));
    PutValue(SelField::AfterHeaterPower, in.After_Heater);
    PutValue(SelField::PreHeaterPower, in.Inlet_Heater);
  }

  // The last entry of the record's voltage and frequency; without one the
  // power supply stays as it was.
  for (std::size_t i = 0; i < s_.powerSupplies.size(); ++i)
    if (IsRecordSupply(s_.powerSupplies[i], in)) ChoosePowerSupply(static_cast<int>(i));
  for (std::size_t i = 0; i < fanChecked_.size(); ++i) fanChecked_[i] = s_.fanSpeedChecks[i] == 1;
  ApplyFanSpeedEnableRule();

  eventsEnabled_ = true;
  ApplyModelFilters(Context(), s_.fanSpeedChecks, groups_);
  ChoosePowerSupply(powerSupply_);
  return rec.Take();
}

}  // namespace vs
