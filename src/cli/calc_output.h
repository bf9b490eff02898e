// What the calc command prints: the texts of the calculation screen's result
// table and of the pay-back window, made from the economic engine's figures,
// as a readable report or as JSON with every figure.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cli/calc_command.h"

namespace vs::cli {

// The "Supply Air" field: the computed air volume while the field is locked
// (a model with fan-speed curves), else the typed text.
std::string CalcAirVolumeText(const UnitSettings& units, const CalculationState& state,
                              const CalculationInputs& inputs, bool typed);

// One season's column of the calculation screen's result table.
struct CalcSeasonTexts {
  std::string outdoorEnthalpy, indoorEnthalpy;
  std::string supplyTemp, supplyRelativeHumidity, supplyEnthalpy;
  std::string tempEfficiency, enthalpyEfficiency;
  std::string loadAerivo, loadSensible, loadConventional, heatRecovered;  // kW, two decimals
  std::string outdoorAirRatio;  // %; empty while the conventional load is 0
};
CalcSeasonTexts CalcScreenTexts(const UnitSettings& units, const CalculationState& state, bool heating);

// The pay-back window's texts (heating, cooling, total where it has three).
struct PayBackTexts {
  std::array<std::string, 3> recoveredLoad, operatingHours, moneySaved;
  std::array<std::string, 3> prices, annualCosts;  // Aerivo, sensible, conventional
  std::string message;  // "Can Not PayBack" or empty
};
PayBackTexts MakePayBackTexts(const CalcRun& run);

// Totals spent by the end of each year 0..PayBackYear+1, as the pay-back graph plots them.
struct PayBackLine {
  std::vector<Money> aerivo, sensible, conventional;
};
PayBackLine PayBackLines(const CalcRun& run, bool bonusChecked);

std::string CalcJson(const CliData& data, const CalcRequest& request, const CalcRun& run);
std::string CalcReport(const CliData& data, const CalcRequest& request, const CalcRun& run);

}  // namespace vs::cli
