// One full repaint of the psychrometric chart (grid and process) onto an
// image of the chart window's design size, through the Qt canvas: what the
// window pays on each resize and each recomputation.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ui/charts/psychro_chart.h"
#include "paint/qt_chart_canvas.h"
#include "support/winter_selection.h"

namespace {

using namespace vs;

void ChartRepaint(benchmark::State& bm, std::int16_t temperatureUnit) {
  QImage image(509, 365, QImage::Format_ARGB32_Premultiplied);
  const SelectionState state = test::WinterWithHeaters();
  UnitSettings units;
  units.Temperature = temperatureUnit;
  for (auto _ : bm) {
    QPainter painter(&image);
    QtChartCanvas canvas(painter);
    DrawWholeChart(canvas, state, units, {});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK_CAPTURE(ChartRepaint, celsius, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChartRepaint, fahrenheit, 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
