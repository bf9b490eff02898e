// The selection screen follows a change of display unit: each spin of the
// kind is converted from the old unit to the new one, takes the new limits
// and writes its field; the captions follow the units in force.
#include <algorithm>

#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {
namespace {

double Clamp(double v, const Bounds& b) { return std::clamp(v, b.low, b.high); }

}  // namespace

SelectionOutcome SelectionScreen::SwitchUnits(UnitKind kind, bool recompute) {
  Recording rec(*this);
  {
    EventsOff off(*this);
    switch (kind) {
      case UnitKind::Temperature:
        SwitchTemperature();
        break;
      case UnitKind::Pressure:
        SwitchPressure();
        break;
      case UnitKind::Airflow:
        SwitchAirflow();
        break;
      case UnitKind::Enthalpy:
        break;  // captions only, and they follow the units by themselves
    }
    if (recompute) {
      ReadInputs();
      ComputeAndShow();
    }
  }
  return rec.Take();
}

void SelectionScreen::SwitchTemperature() {
  const UnitSettings& u = s_.units;
  const bool toFahrenheit = TemperatureUnitOf(u) == TemperatureUnit::Fahrenheit;
  // Temperature has two units, so the old one is the other one.
  UnitSettings old = u;
  old.Temperature = static_cast<std::int16_t>(toFahrenheit ? TemperatureUnit::Celsius : TemperatureUnit::Fahrenheit);
  for (SelField field :
       {SelField::RoomTemp, SelField::OutdoorTemp, SelField::PreHeaterTemp, SelField::AfterHeaterTemp}) {
    const FieldDef& def = SelectionFieldDef(field);
    FieldState& f = At(field);
    const double celsius = TemperatureToInternal(old, SpinToValue(f.spin, SpinScale(def, old)));
    double spin = ValueToSpin(TemperatureToDisplay(u, celsius), SpinScale(def, u));
    // The room temperature's tenths are cut on the way to °F.
    if (toFahrenheit && def.unitChange == UnitChange::TemperatureTruncated) spin = Fix(spin);
    f.spinLimits = vs::SpinLimits(def, u);
    WriteSpin(field, spin);
  }
}

void SelectionScreen::SwitchPressure() {
  const UnitSettings& u = s_.units;
  UnitSettings old = u;
  old.Pressure = s_.previousPressure;
  for (SelField field : {SelField::SupplyPressure, SelField::ExtractPressure}) {
    const FieldDef& def = SelectionFieldDef(field);
    FieldState& f = At(field);
    const double pascal = PressureToInternal(old, SpinToValue(f.spin, SpinScale(def, old)));
    double spin = ValueToSpin(PressureToDisplay(u, pascal), SpinScale(def, u));
    const Bounds limits = vs::SpinLimits(def, u);
    // The extract pressure is not brought into its limits.
    if (def.unitChange == UnitChange::PressureBrought) spin = Clamp(spin, limits);
    f.spinLimits = limits;
    f.maxLength = vs::MaxLength(def, u);
    WriteSpin(field, spin);
  }
}

void SelectionScreen::SwitchAirflow() {
  const UnitSettings& u = s_.units;
  UnitSettings old = u;
  old.Airflow = s_.previousAirflow;
  const bool cubicMetres = AirflowUnitOf(u) == AirflowUnit::CubicMetrePerHour;
  for (SelField field : {SelField::AirflowPerPerson, SelField::TotalAir}) {
    const FieldDef& def = SelectionFieldDef(field);
    FieldState& f = At(field);
    double spin = Fix(AirflowToDisplay(u, AirflowToInternal(old, f.spin)));
    const Bounds limits = vs::SpinLimits(def, u);
    // In m3/h the values are left beyond the limits.
    if (!cubicMetres) spin = Clamp(spin, limits);
    f.spinLimits = limits;
    WriteSpin(field, spin);
  }
}

}  // namespace vs
