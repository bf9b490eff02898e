// The result rows of the economical calculation screen (Form8) and of its
// pay-back window (Form9): stable names (the JSON paths of ventsizer-cli),
// controls, English captions and unit rules, with the text each row shows.
// The windows, ventsizer-cli and the calculation report read these tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/screen/result_row.h"

namespace vs {

class CalculationScreen;

// "screen.airVolume", then "screen.heating.*" and "screen.cooling.*" in the
// order of the screen's result table: outdoorEnthalpy, indoorEnthalpy,
// supplyTemp, supplyRelativeHumidity, supplyEnthalpy, tempEfficiency,
// enthalpyEfficiency, loadAerivo, loadSensible, loadConventional,
// heatRecovered, outdoorAirRatio.
std::span<const ResultRow> CalculationResultRows();

// "payBack.recoveredLoad.*", "payBack.operatingHours.*" and
// "payBack.moneySaved.*" (heating, cooling, total), "payBack.price.*" and
// "payBack.annualCost.*" (aerivo, sensible, conventional), "payBack.bonus",
// "payBack.message" and "state.PayBackYear".
std::span<const ResultRow> PayBackResultRows();

// The row of either table with this name; nullptr when there is none.
const ResultRow* FindCalculationRow(std::string_view name);

// The text the screen shows for the row now (the pay-back year as its
// number); empty for an unknown name.
std::string CalculationResultText(const CalculationScreen& screen, std::string_view name);

}  // namespace vs
