// Where the psychrometric chart's texts go: every text measured on the
// canvas and placed on one LabelBoard, so no two run together and none is
// cut at the picture's edge at any size from the window's design size up.
// The titles come first, then the axis numbers (thinned to the steps that
// fit), the curves' percentages, the point labels and the load markers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/units.h"
#include "ui/charts/chart_labels.h"
#include "ui/charts/psychro_chart.h"
#include "ui/charts/psychro_chart_geometry.h"

namespace vs {

// A text as the chart draws it, by its upper-left corner in chart units.
struct ChartText {
  double x = 0;
  double y = 0;
  std::string text;
};

// The grid's texts, all in the grid font.
struct GridTexts {
  std::vector<ChartText> temperatures;  // dry-bulb numbers under the axis, left to right
  std::vector<ChartText> humidities;    // beside the humidity axis, bottom up
  std::vector<ChartText> percentages;   // the curves' percentages that found room, 10 up to 100
  ChartText dryBulbTitle;
  ChartText humidityTitle;
  ChartText relativeTitle;
};

// The board of the whole picture of `bounds`, with the corner the texts
// name as covered already taken.
LabelBoard ChartBoard(const ChartBounds& bounds, const ChartTexts& texts);

// The bounds with the right margin widened, when needed, so that the
// widest humidity number fits beside the axis. Measures with the canvas's
// scale and font in force, which must be those of `bounds`.
ChartBounds FitHumidityNumbers(const ChartCanvas& canvas, const ChartBounds& bounds, const UnitSettings& units,
                               char decimalSeparator);

// Places the grid's texts on `board`; the canvas must hold the grid font.
GridTexts PlaceGridTexts(const ChartCanvas& canvas, const ChartBounds& bounds, const UnitSettings& units,
                         const ChartTexts& texts, LabelBoard& board);

struct PointText {
  ChartText label;
  ChartPoint at;  // the air state it names
};

// The process's texts: the point labels in the label font, the marker
// texts in the grid font (a marker text with no room is left out).
struct ProcessTexts {
  std::vector<PointText> points;  // OA, SA2, RA, EA, then OA2 and SA when shown
  std::optional<ChartText> outdoorAirLoad;
  std::optional<ChartText> heatRecovery;
};

// Places the process's texts on `board`, setting the fonts it measures with.
ProcessTexts PlaceProcessTexts(ChartCanvas& canvas, const ProcessPoints& points, const LoadMarkers& markers,
                               const ChartBounds& bounds, const ChartTexts& texts, LabelBoard& board);

}  // namespace vs
