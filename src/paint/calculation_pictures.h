// The calculation's pictures painted over a device's full size: the two
// outdoor-air-load bar charts and the pay-back graph, as the windows show
// them and as a report or an export places them.
#pragma once

#include <QString>

#include "ui/charts/load_bar_chart.h"
#include "ui/charts/payback_graph.h"

class QPaintDevice;

namespace vs {

// The season's bar chart on its season's background, its texts in `family`.
void PaintLoadBarChart(QPaintDevice& device, Season season, const LoadBarTexts& loads, const QString& family);
// The pay-back graph on its background, its texts in `family`.
void PaintPayBackGraph(QPaintDevice& device, const PayBackGraph& graph, const PayBackGraphTexts& texts,
                       const QString& family);
// The same with `message` (the "Can Not PayBack" caption) over its middle,
// as the window shows its label over the graph; an empty message draws none.
void PaintPayBackGraph(QPaintDevice& device, const PayBackGraph& graph, const PayBackGraphTexts& texts,
                       const QString& family, const QString& message);

}  // namespace vs
