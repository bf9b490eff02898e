// The calculation screen's New defaults (see calculation_defaults.h).
#include "economics/calculation_defaults.h"

#include <algorithm>

#include "core/numbers.h"

namespace vs {
namespace {

// A temperature spin holds tenths, rounded halves to even.
double TemperatureTenths(const UnitSettings& u, double celsius) {
  return static_cast<double>(ToIntegerHalfEven(TemperatureToDisplay(u, celsius) * 10)) / 10;
}

SeasonFields SeasonDefaults(const UnitSettings& u, Season season) {
  const bool heating = season == Season::Heating;
  SeasonFields s;
  s.In_Temp = TemperatureTenths(u, heating ? 20 : 26);
  s.Out_Temp = TemperatureTenths(u, heating ? -5 : 35);
  s.In_RH = 50;
  s.Out_RH = heating ? 80 : 70;
  s.Hour_Day = 10;
  s.Day_Month = 25;
  s.Month_Year = 4;
  s.Energy_Cost = 3;
  s.Cop = 2;
  return s;
}

}  // namespace

CalculationDefaults NewCalculationDefaults(const UnitSettings& units) {
  CalculationDefaults d;
  // The pressure conversion already ends at the spin's resolution.
  d.StaticPressure = PressureToDisplay(units, 100);
  d.Heating = SeasonDefaults(units, Season::Heating);
  d.Cooling = SeasonDefaults(units, Season::Cooling);
  return d;
}

std::int16_t NewCalculationUnitCount(std::int16_t selectionUnitCount) {
  return std::clamp<std::int16_t>(selectionUnitCount, 1, 100);
}

}  // namespace vs
