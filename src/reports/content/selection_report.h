// The selection report: the chosen unit, the selection conditions, the five
// air states of the process, the unit's drawing and the psychrometric chart,
// as the selection screen shows them in the language and units in force.
#pragma once

#include <span>
#include <string_view>

#include "reports/content/report_content.h"

namespace vs {

class SelectionScreen;

inline constexpr std::string_view kSelectionTemplate = "Selection.xltx";

// The chart's picture on the report: 10500 × 6000 twips.
inline constexpr int kReportChartWidth = 700;
inline constexpr int kReportChartHeight = 400;
// The unit drawing as the selection screen shows it.
inline constexpr int kReportUnitWidth = 329;
inline constexpr int kReportUnitHeight = 192;

ReportContent BuildSelectionReport(const SelectionScreen& screen);

// The phrases the report looks up itself (the rest are the screen's captions).
std::span<const std::string_view> SelectionReportPhrases();

}  // namespace vs
