// The chart as a picture: one paint routine for the window, an image and an
// SVG file, so what is copied or saved is what the window shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "core/atomic_file.h"
#include "core/units.h"
#include "selection/selection_state.h"
#include "ui/charts/chart_canvas.h"
#include "ui/charts/psychro_chart.h"

class QPaintDevice;

namespace vs {

// What one painting of the chart reads.
struct ChartScene {
  const SelectionState& state;
  const UnitSettings& units;
  ChartTexts texts;
  QString family = QStringLiteral("Arial");
};

// Paints the whole chart over the device's full size and returns the
// mapping it used (pixels to chart units, for the mouse read-out).
CanvasTransform PaintChart(QPaintDevice& device, const ChartScene& scene,
                           QColor background = Qt::white);

// The chart on an image of `size` pixels.
QImage ChartImage(const ChartScene& scene, QSize size);

// Writes the chart at `size` to `path` through the atomic writer: an SVG
// when the path ends in ".svg" (any case), a PNG otherwise.
WriteResult SaveChartPicture(const ChartScene& scene, QSize size, const std::string& path);

}  // namespace vs
