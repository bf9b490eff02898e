// The captions of the selection screen (Form2): objectName to English design
// text, so that a language is applied from one table, and the unit captions
// that follow the units in force (with the chart window's read-out units).
//
// Controls the design names are kept under those names (Label13(5),
// lblInOut(2), ...); the fixed texts whose controls carry no design name have
// names of ours, starting with "lbl" and saying what they label.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units.h"
#include "ui/screen/result_row.h"

namespace vs {

const std::vector<Caption>& SelectionCaptions();
std::optional<std::string_view> SelectionDesignCaption(std::string_view objectName);

// The labels whose caption is a unit that the units dialog rewrites, in the
// order the units dialog's tables list them.
const std::vector<std::string_view>& SelectionUnitCaptionNames();
// That caption in `units` ("(°F)", "(InH2O)", "l/s"); nullopt for a label
// that is not one of them.
std::optional<std::string> SelectionUnitCaption(std::string_view objectName, const UnitSettings& units);

// The chart window's read-out units Label3(0) to Label3(5): the temperature
// three times, "%", the humidity and the enthalpy.
std::array<std::string, 6> SelectionChartUnitTexts(const UnitSettings& units);

}  // namespace vs
