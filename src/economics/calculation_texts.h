// The texts the calculation screen shows for the last calculation: the
// computed air volume and each season's column of the result table. Used by
// the calculation screen, its report and ventsizer-cli.
#pragma once

#include <string>

#include "core/units.h"
#include "economics/calculation.h"
#include "economics/calculation_state.h"

namespace vs {

// The "Supply Air" field: while it is locked (a model with fan-speed curves)
// the computed air volume, whole m3/h or, in l/s and CFM, whole units of the
// volume with half a m3/h added before the conversion; while it takes typed
// input (`typed`) the text of `inputs` as the calculation left it.
std::string CalcAirVolumeText(const UnitSettings& units, const CalculationState& state,
                              const CalculationInputs& inputs, bool typed, char sep);

// One season's column of the result table, plain texts with decimal
// separator `sep`.
struct CalcSeasonTexts {
  std::string outdoorEnthalpy, indoorEnthalpy;  // display enthalpy unit, tenths
  std::string supplyTemp;                       // display temperature unit, unrounded
  std::string supplyRelativeHumidity, supplyEnthalpy;
  std::string tempEfficiency, enthalpyEfficiency;
  std::string loadAerivo, loadSensible, loadConventional, heatRecovered;  // kW, hundredths
  // Whole %; empty while the conventional load shows 0, when the screen keeps
  // the ratio's previous text.
  std::string outdoorAirRatio;
};
CalcSeasonTexts CalcScreenTexts(const UnitSettings& units, const CalculationState& state, Season season, char sep);

}  // namespace vs
