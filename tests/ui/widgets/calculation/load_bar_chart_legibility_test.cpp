// The outdoor-air-load bar charts as a user reads them, measured with the
// real fonts at the calculation window's picture size and larger: for one,
// eight and sixteen units and for negative loads, no two texts run together
// and none is cut at the picture's edge, and the grid keeps to a few lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/charts/load_bar_chart.h"
#include "ui/charts/text_boxes.h"
#include "paint/qt_chart_canvas.h"
#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

using test::DrawOp;
using test::Illegible;
using test::RecordingCanvas;

// Picture1(0) and Picture1(1) at the window's design size, in pixels.
constexpr QSize kDesign(216, 262);

struct Drawn {
  std::vector<std::string> faults;
  int gridLines = 0;
};

Drawn DrawOn(QSize size, Season season, const char* aerivo, const char* sensible, const char* conventional) {
  QImage image(size, QImage::Format_ARGB32);
  QPainter painter(&image);
  QtChartCanvas canvas(painter, QStringLiteral("Arial"));
  RecordingCanvas recorder(canvas);
  LoadBarTexts loads;
  loads.aerivo = aerivo;
  loads.sensible = sensible;
  loads.conventional = conventional;
  DrawLoadBarChart(recorder, season, loads);
  Drawn d;
  d.faults = Illegible(recorder);
  for (const DrawOp& op : recorder.ops)
    if (op.kind == DrawOp::Line && op.colour == kLoadGridColour) ++d.gridLines;
  return d;
}

TEST(LoadBarChartLegibility, TextsApartAndWholeWithFewGridLines) {
  test::QtApp();
  const struct {
    const char* name;
    const char *aerivo, *sensible, *conventional;
  } cases[] = {
      {"one unit", "0.56", "1.12", "2.34"},
      {"eight units, about 70 kW", "24.3", "38.9", "70.6"},
      {"sixteen units, about 400 kW", "131.6", "208.4", "400.7"},
      {"negative loads", "-0.4", "-0.8", "-2.34"},
      {"Aerivo near the conventional load", "9.5", "5.1", "9.9"},
      {"a small recovered part", "38.1", "20.4", "39.2"},
  };
  for (const auto& c : cases)
    for (Season season : {Season::Heating, Season::Cooling})
      for (const QSize size : {kDesign, kDesign * 2, QSize(kDesign.width() * 3, kDesign.height())}) {
        SCOPED_TRACE(std::string(c.name) + (season == Season::Heating ? ", heating, " : ", cooling, ") +
                     std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const Drawn d = DrawOn(size, season, c.aerivo, c.sensible, c.conventional);
        EXPECT_EQ(d.faults, std::vector<std::string>{});
        EXPECT_GE(d.gridLines, 2);
        EXPECT_LE(d.gridLines, 11);
      }
}

}  // namespace
}  // namespace vs
