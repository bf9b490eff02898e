// The selection screen's New defaults converted to the display units (see
// selection_defaults.h).
#include "selection/selection_defaults.h"

#include "core/numbers.h"

namespace vs {
namespace {

// A temperature spin holds tenths. The room temperature's spin takes its
// converted value cut toward zero, every other temperature spin rounded.
double TemperatureTenthsCut(const UnitSettings& u, double celsius) {
  return Fix(TemperatureToDisplay(u, celsius) * 10) / 10;
}
double TemperatureTenthsRounded(const UnitSettings& u, double celsius) {
  return static_cast<double>(ToIntegerHalfEven(TemperatureToDisplay(u, celsius) * 10)) / 10;
}

// A pressure spin holds whole Pa or mmH2O, or hundredths of an InH2O.
double PressureSpinValue(const UnitSettings& u, double pascal) {
  const double d = PressureToDisplay(u, pascal);
  if (PressureUnitOf(u) == PressureUnit::InH2O) return static_cast<double>(ToIntegerHalfEven(d * 100)) / 100;
  return static_cast<double>(ToIntegerHalfEven(d));
}

double AirflowCut(const UnitSettings& u, double m3h) { return Fix(AirflowToDisplay(u, m3h)); }

}  // namespace

SelectionDefaults NewSelectionDefaults(const UnitSettings& units) {
  SelectionDefaults d;  // the first units' values
  d.Indoor_Temperature = TemperatureTenthsCut(units, d.Indoor_Temperature);
  d.Outdoor_Temperature = TemperatureTenthsRounded(units, d.Outdoor_Temperature);
  d.Supply_pressure = PressureSpinValue(units, d.Supply_pressure);
  d.Extract_pressure = PressureSpinValue(units, d.Extract_pressure);
  d.Airflow_per_person = AirflowCut(units, d.Airflow_per_person);
  d.Total_supply_air = AirflowCut(units, d.Total_supply_air);
  return d;
}

}  // namespace vs
