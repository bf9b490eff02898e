// The chart's mouse read-out: the full air state at a point of the chart.
#include "ui/charts/chart_readout.h"

#include "core/numbers.h"
#include "core/psychrometrics.h"
#include "ui/charts/psychro_chart_geometry.h"

namespace vs {

ChartReadoutValues ShowChartReadout(double x, double y, const UnitSettings& units, char sep) {
  const ChartBounds b = ChartBoundsFor(units);
  if (x < b.xMin || x > b.xMax || y < b.yMin || y > b.yMax) return {};
  const double t = TemperatureToInternal(units, x / 10);  // °C
  const double w = y / 10;                                // g/kg
  const double phi = RelativeHumidity(t, w);
  if (phi > 100) return {};  // above the saturation curve

  const auto shown = [sep](double v) { return PlainText(RoundTenth(v), sep); };
  ChartReadoutValues v;
  v[0] = shown(TemperatureToDisplay(units, t));
  v[1] = shown(TemperatureToDisplay(units, WetBulbTemperature(t, w)));
  v[2] = shown(TemperatureToDisplay(units, DewPointTemperature(t, w)));
  v[3] = shown(phi);
  // lb/lb to three decimals: whole grams per kilogram, divided by 1000.
  v[4] = EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb ? PlainText(RoundWhole(w) / 1000, sep) : shown(w);
  v[5] = shown(EnthalpyToDisplay(units, AirEnthalpy(t, w)));
  return v;
}

std::array<std::string, 6> ChartReadoutUnitTexts(const UnitSettings& units) {
  const std::string t = TemperatureUnitText(units);
  switch (EnthalpyUnitOf(units)) {
    case EnthalpyUnit::KcalPerKg:
      return {t, t, t, "%", "g/kg'", "kcal/kg"};
    case EnthalpyUnit::BtuPerLb:
      return {t, t, t, "%", "lb/lb'", "Btu/lb"};
    case EnthalpyUnit::KJPerKg:
      break;
  }
  // The window's own spelling; the units dialog writes "kJ/kg" when it
  // rewrites these later.
  return {t, t, t, "%", "g/kg'", "kj/kg"};
}

}  // namespace vs
