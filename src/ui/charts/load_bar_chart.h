// The outdoor-air-load bar charts of the economical calculation screen: one
// per season, a bar for each ventilation case (Aerivo units, sensible heat
// exchangers, conventional ventilators) with the part of the conventional
// load each of the first two recovers. The calculation window's two pictures
// and the calculation report draw through it.
//
// Chart units: ten per kW across, the bars at y = 20, 40 and 60 of a plot
// area 80 high.
#pragma once

#include <string>

#include "economics/calculation.h"
#include "economics/calculation_texts.h"
#include "ui/charts/chart_canvas.h"

namespace vs {

inline constexpr ChartColour kLoadBarColour{0, 0, 255};
inline constexpr ChartColour kLoadGridColour = kLightGrey;
inline constexpr ChartColour kHeatingChartBackground{255, 192, 192};
inline constexpr ChartColour kCoolingChartBackground{192, 255, 255};
inline constexpr double kLoadChartFontPoints = 7.5;

// The season's three load texts as the calculation screen shows them (kW),
// read back with the user's decimal separator.
struct LoadBarTexts {
  std::string aerivo, sensible, conventional;
  char decimalSeparator = '.';
  PhraseLookup translate;  // empty: the English phrases are drawn

  std::string Phrase(std::string_view key) const { return TranslatedPhrase(translate, key); }
};

// The season's load texts of the calculation screen.
LoadBarTexts LoadBarsOf(const CalcSeasonTexts& season, char decimalSeparator, PhraseLookup translate = {});

// The chart's width in user units: ten per whole kW of the conventional
// load (halves to even), plus one kW; at least one kW.
double LoadChartSpan(const LoadBarTexts& loads);

// The distance between the chart's vertical grid lines in user units for a
// chart `span` user units wide: 1, 2 or 5 × 10ⁿ kW, at most ten steps.
double LoadGridStep(double span);

// Draws one season's chart. A negative load draws no bar; its text still
// shows the number.
void DrawLoadBarChart(ChartCanvas& canvas, Season season, const LoadBarTexts& loads);

}  // namespace vs
