// The psychrometric chart's paint routine: the grid (temperature and humidity
// numbers, relative-humidity curves, grid lines, axes and titles) and the
// process of the current selection (its air states, process lines, labels
// and the two load markers). The chart window, the selection report's
// picture and the benchmarks draw through it onto any ChartCanvas.
//
// Chart units: x is the dry bulb temperature in the display unit times 10,
// y the absolute humidity in g/kg times 10 in every unit system.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/units.h"
#include "selection/selection_state.h"
#include "ui/charts/chart_canvas.h"
#include "ui/charts/psychro_chart_geometry.h"

namespace vs {

inline constexpr ChartColour kCurveColour{0, 128, 128};    // relative-humidity curves and title
inline constexpr ChartColour kGridColour = kLightGrey;   // dry-bulb and humidity grid lines
inline constexpr ChartColour kProcessColour{0, 0, 255};    // process lines, points and labels
inline constexpr ChartColour kMarkerColour{255, 0, 0};     // dimension lines of the load markers
inline constexpr ChartColour kMarkerTextColour{128, 128, 128};

inline constexpr double kGridFontPoints = 8;   // grid and load markers
inline constexpr double kLabelFontPoints = 9;  // point labels
inline constexpr double kPointDotPixels = 5;

// The texts the chart takes from elsewhere.
struct ChartTexts {
  PhraseLookup translate;  // empty: the English phrases are drawn
  std::string outdoorAirLoad = "Outdoor air load";    // caption of Label2(4)
  std::string heatRecovery = "Aerivo heat recovery";  // caption of Label2(5)
  char decimalSeparator = '.';                        // of the humidity numbers in lb/lb
  // The upper left corner of the picture that another control covers (the
  // window's read-out panel), as shares of the picture's width and height;
  // no text is placed under it.
  double coveredWidth = 0;
  double coveredHeight = 0;

  std::string Phrase(std::string_view key) const { return TranslatedPhrase(translate, key); }
};

// Gives the canvas the chart's coordinate system for the temperature unit in
// force and returns the bounds it used.
ChartBounds SetChartScale(ChartCanvas& canvas, const UnitSettings& units);

// Clears the canvas, sets the scale and draws the grid: numbers, curves with
// their percentages, grid lines, axes and the three titles. Returns the
// bounds it drew with: those of the unit, with the right margin widened
// when the humidity numbers need more room.
ChartBounds DrawChartGrid(ChartCanvas& canvas, const UnitSettings& units, const ChartTexts& texts);

// Draws the selection's process over the grid: process lines, labelled
// points, the point dots and the load markers. `drawn` is what the grid
// returned (the unit's bounds when not given); its texts are kept clear of.
void DrawChartProcess(ChartCanvas& canvas, const SelectionState& state, const UnitSettings& units,
                      const ChartTexts& texts, const std::optional<ChartBounds>& drawn = std::nullopt);

// The whole picture: the grid, then the process.
void DrawWholeChart(ChartCanvas& canvas, const SelectionState& state, const UnitSettings& units,
                    const ChartTexts& texts);

}  // namespace vs
