// The calculation screen's result texts (see calculation_texts.h).
#include "economics/calculation_texts.h"

#include "core/numbers.h"

namespace vs {

std::string CalcAirVolumeText(const UnitSettings& u, const CalculationState& st, const CalculationInputs& in,
                              bool typed, char sep) {
  // The text is returned as Calculate left it, which may be its copy of the selection's total
  // supply air.
  if (typed) return in.AirVolumeText;
  if (AirflowUnitOf(u) == AirflowUnit::CubicMetrePerHour) return PlainText(RoundWhole(st.CalcAirVolume), sep);
  // Half a m3/h is added before the conversion, then only the whole part is kept.
  return PlainText(Fix(AirflowToDisplay(u, st.CalcAirVolume + 0.5)), sep);
}

CalcSeasonTexts CalcScreenTexts(const UnitSettings& u, const CalculationState& st, Season season, char sep) {
  const bool heating = season == Season::Heating;
  const SeasonResult& r = heating ? st.HeatingResult : st.CoolingResult;
  auto tenth = [sep](double v) { return PlainText(RoundTenth(v), sep); };
  // Loads are computed for the air volume of all units together.
  auto load = [sep, V = st.CalcAirVolume](double dh) { return PlainText(RoundHundredth(LoadKw(dh, V)), sep); };
  CalcSeasonTexts t;
  t.outdoorEnthalpy = tenth(EnthalpyToDisplay(u, r.OutdoorEnthalpy));
  t.indoorEnthalpy = tenth(EnthalpyToDisplay(u, r.IndoorEnthalpy));
  t.supplyTemp = PlainText(TemperatureToDisplay(u, r.SupplyTemp), sep);
  t.supplyRelativeHumidity = tenth(r.SupplyRH);
  t.supplyEnthalpy = tenth(EnthalpyToDisplay(u, r.SupplyEnthalpy));
  t.tempEfficiency = tenth(r.TempEfficiency);
  t.enthalpyEfficiency = tenth(r.EnthalpyEfficiency);
  const double ho = r.OutdoorEnthalpy, hi = r.IndoorEnthalpy, hs = r.SupplyEnthalpy;
  // In heating, an indoor enthalpy of 38 and a supply enthalpy of 20 give a positive load; the
  // sign flip keeps cooling loads positive as well.
  const double sign = heating ? 1 : -1;  // heating: indoor minus supply; cooling: supply minus indoor
  t.loadAerivo = load(sign * (hi - hs));
  t.loadSensible = load(sign * (hi - r.SensibleSupplyEnthalpy));
  t.loadConventional = load(sign * (hi - ho));
  t.heatRecovered = load(sign * (hs - ho));
  // The ratio reads the two load texts back, as the screen reads its labels.
  const double conventional = ToNumber(t.loadConventional, sep);
  // The ratio is computed from the rounded hundredths, so loads of 1.23 and 2.46 give 50.
  if (conventional != 0) t.outdoorAirRatio = WholeText(ToNumber(t.loadAerivo, sep) / conventional * 100);
  return t;
}

}  // namespace vs
