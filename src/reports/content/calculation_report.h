// The calculation report: model and fan speed with both seasons'
// efficiencies, the outdoor, room and supply air, the outdoor air load, the
// operating time and costs, the pay-back figures, the two bar charts and the
// pay-back graph, as the calculation screen and the pay-back window show
// them in the language, units and currency in force.
#pragma once

#include <span>
#include <string_view>

#include "reports/content/report_content.h"

namespace vs {

class CalculationScreen;

inline constexpr std::string_view kCalculationTemplate = "Calculation.xltx";

// The pictures as the windows show them, in pixels, and their scales on the
// report.
inline constexpr int kReportLoadChartWidth = 216;
inline constexpr int kReportLoadChartHeight = 262;
inline constexpr double kReportLoadChartScale = 0.8;
inline constexpr int kReportPayBackWidth = 457;
inline constexpr int kReportPayBackHeight = 160;
inline constexpr double kReportPayBackScale = 1.3;
// Between the two bar charts, in points.
inline constexpr double kReportLoadChartGap = 5;

ReportContent BuildCalculationReport(const CalculationScreen& screen);

// "#,##0.0": a tenth with grouping, as a text.
std::string GroupedTenthText(double value, char decimalSeparator, std::string_view groupSeparator);

// The phrases the report looks up itself (the rest are the screens' captions).
std::span<const std::string_view> CalculationReportPhrases();

}  // namespace vs
