// The chart's paint routine as recorded on a canvas: what the grid and the
// process draw, in which colour, font and order, and where the texts go.
#include "ui/charts/psychro_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/charts/recording_canvas.h"
#include "support/winter_selection.h"

namespace vs {
namespace {

using test::DrawOp;
using test::RecordingCanvas;

UnitSettings Units(std::int16_t temperature, std::int16_t enthalpy = 0) {
  UnitSettings u;
  u.Temperature = temperature;
  u.Enthalpy = enthalpy;
  return u;
}

std::vector<DrawOp> OpsOf(const RecordingCanvas& c, DrawOp::Kind kind, ChartColour colour) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : c.ops)
    if (op.kind == kind && op.colour == colour) out.push_back(op);
  return out;
}

bool SameLine(const DrawOp& op, const ChartPoint& a, const ChartPoint& b) {
  constexpr double eps = 1e-9;
  return op.kind == DrawOp::Line && std::fabs(op.x1 - a.x) < eps && std::fabs(op.y1 - a.y) < eps &&
         std::fabs(op.x2 - b.x) < eps && std::fabs(op.y2 - b.y) < eps;
}

TEST(ChartGrid, ClearsThenScalesToThePicture) {
  for (std::int16_t unit : {0, 1}) {
    RecordingCanvas c;
    DrawChartGrid(c, Units(unit), {});
    ASSERT_GE(c.ops.size(), 2u);
    EXPECT_EQ(c.ops[0].kind, DrawOp::Clear);
    const DrawOp& s = c.ops[1];
    const ChartBounds b = ChartBoundsFor(Units(unit));
    EXPECT_EQ(s.kind, DrawOp::Scale);
    EXPECT_EQ(s.x1, b.Left());
    EXPECT_EQ(s.y1, b.Top());
    EXPECT_EQ(s.x2, b.Right());
    EXPECT_EQ(s.y2, b.Bottom());
  }
}

TEST(ChartGrid, TemperatureNumbersCentredUnderTheAxis) {
  const struct {
    std::int16_t unit;
    int last;
  } cases[] = {{0, 50}, {1, 120}};  // 122 °F is not a multiple of 5
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    RecordingCanvas canvas;
    DrawChartGrid(canvas, Units(c.unit), {});
    const std::vector<std::string> texts = canvas.Texts();
    int t = -40;
    for (; t <= c.last; t += 5) {
      const DrawOp* op = canvas.FindText(std::to_string(t));
      ASSERT_NE(op, nullptr) << t;
      EXPECT_EQ(op->y1, 0);  // upper edge on the temperature axis
      EXPECT_NEAR(op->x1 + canvas.width(op->text, 8) / 2, 10.0 * t, 1e-9);
      EXPECT_EQ(op->fontSize, kGridFontPoints);
      EXPECT_EQ(op->colour, kBlack);
    }
    EXPECT_EQ(canvas.FindText(std::to_string(t)), nullptr);
    // The numbers come first, in order.
    EXPECT_EQ(texts.front(), "-40");
    EXPECT_EQ(texts[static_cast<std::size_t>((c.last + 40) / 5)], std::to_string(c.last));
  }
}

TEST(ChartGrid, HumidityNumbersBesideTheAxis) {
  const struct {
    const char* what;
    std::int16_t enthalpy;
    char sep;
    std::vector<std::string> texts;
  } cases[] = {
      {"g/kg", 0, '.', {"0", "5", "10", "15", "20", "25", "30", "35"}},
      {"kcal/kg keeps g/kg", 1, ',', {"0", "5", "10", "15", "20", "25", "30", "35"}},
      {"lb/lb", 2, '.', {"0", "0.005", "0.01", "0.015", "0.02", "0.025", "0.03", "0.035"}},
      {"lb/lb, comma", 2, ',', {"0", "0,005", "0,01", "0,015", "0,02", "0,025", "0,03", "0,035"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    ChartTexts texts;
    texts.decimalSeparator = c.sep;
    DrawChartGrid(canvas, Units(0, c.enthalpy), texts);
    const std::vector<std::string> all = canvas.Texts();
    // After the 19 temperature numbers.
    ASSERT_GE(all.size(), 19 + c.texts.size());
    const std::vector<std::string> drawn(all.begin() + 19, all.begin() + 19 + static_cast<long>(c.texts.size()));
    EXPECT_EQ(drawn, c.texts);
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      // Past the axis: the temperature numbers read the same.
      const auto it = std::find_if(canvas.ops.begin(), canvas.ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Text && op.text == c.texts[i] && op.x1 > 500;
      });
      ASSERT_NE(it, canvas.ops.end()) << c.texts[i];
      const DrawOp* op = &*it;
      EXPECT_EQ(op->x1, 500 + canvas.width(" ", 8));  // a blank clear of the axis
      EXPECT_NEAR(op->y1, 50.0 * static_cast<double>(i) + 2.5 * 8, 1e-9);  // lower edge on 10 v
    }
  }
}

TEST(ChartGrid, CurvesWithTheirPercentages) {
  for (std::int16_t unit : {0, 1}) {
    SCOPED_TRACE(unit);
    const UnitSettings u = Units(unit);
    const ChartBounds b = ChartBoundsFor(u);
    RecordingCanvas c;
    DrawChartGrid(c, u, {});
    const std::vector<DrawOp> dots = OpsOf(c, DrawOp::Dot, kCurveColour);
    const std::vector<DrawOp> lines = OpsOf(c, DrawOp::Line, kCurveColour);
    ASSERT_EQ(dots.size(), 10u);
    std::size_t line = 0;
    for (int percent = 10; percent <= 100; percent += 10) {
      const HumidityCurve curve = RelativeHumidityCurve(b, u, percent);
      const auto k = static_cast<std::size_t>(percent / 10 - 1);
      // Its first point is a dot, then one line per later point.
      EXPECT_EQ(dots[k].x1, curve.points.front().x);
      EXPECT_EQ(dots[k].y1, curve.points.front().y);
      EXPECT_EQ(dots[k].x2, 1);
      for (std::size_t i = 1; i < curve.points.size(); ++i, ++line) {
        ASSERT_LT(line, lines.size());
        EXPECT_TRUE(SameLine(lines[line], curve.points[i - 1], curve.points[i])) << percent << " " << i;
      }
      // The percentage's lower right corner on a point of its curve: the
      // last one for 100 %, further back for the others when their exits
      // crowd.
      const DrawOp* label = c.FindText(std::to_string(percent), kCurveColour);
      ASSERT_NE(label, nullptr);
      const ChartPoint corner{label->x1 + c.width(label->text, 8), label->y1 - 2.5 * 8};
      EXPECT_TRUE(std::any_of(curve.points.begin(), curve.points.end(), [&](const ChartPoint& q) {
        return std::fabs(q.x - corner.x) < 1e-9 && std::fabs(q.y - corner.y) < 1e-9;
      })) << percent;
      if (percent == 100) {
        EXPECT_EQ(corner, curve.points.back());
      }
    }
    EXPECT_EQ(line, lines.size());
  }
}

TEST(ChartGrid, GridLinesAndAxes) {
  const UnitSettings u = Units(0);
  RecordingCanvas c;
  DrawChartGrid(c, u, {});
  const std::vector<DrawOp> grey = OpsOf(c, DrawOp::Line, kGridColour);
  ASSERT_EQ(grey.size(), 19u + 37u);
  // Dry bulb lines from the axis up to saturation, capped at the top.
  EXPECT_TRUE(SameLine(grey[0], {-400, 0}, {-400, SaturationY(u, -40)}));
  EXPECT_TRUE(SameLine(grey[12], {200, 0}, {200, SaturationY(u, 20)}));
  EXPECT_TRUE(SameLine(grey[18], {500, 0}, {500, 370}));
  // Humidity lines from the saturation curve to the humidity axis.
  EXPECT_TRUE(SameLine(grey[19 + 9], {142, 100}, {500, 100}));
  EXPECT_EQ(grey[19 + 36].y1, 370);

  const std::vector<DrawOp> black = OpsOf(c, DrawOp::Line, kBlack);
  ASSERT_EQ(black.size(), 2u);
  EXPECT_TRUE(SameLine(black[0], {-400, 0}, {500, 0}));
  EXPECT_TRUE(SameLine(black[1], {500, 0}, {500, 370}));
}

TEST(ChartGrid, TitlesTranslatedAndPlaced) {
  RecordingCanvas c;
  // "F" narrower than "C", to see the title centred as if in °C.
  c.width = [](std::string_view t, double size) {
    double w = 0;
    for (char ch : t) w += ch == 'F' ? 0.5 * size : ((static_cast<unsigned char>(ch) & 0xC0) == 0x80 ? 0 : size);
    return w;
  };
  ChartTexts texts;
  texts.translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  const UnitSettings u = Units(1, 2);
  DrawChartGrid(c, u, texts);
  const ChartBounds b = ChartBoundsFor(u);

  const DrawOp* dryBulb = c.FindText("<Dry bulb temperature>[°F]");
  ASSERT_NE(dryBulb, nullptr);
  EXPECT_NEAR(dryBulb->x1, (b.xMin + b.xMax) / 2 - c.width("<Dry bulb temperature>[°C]", 8) / 2, 1e-9);
  EXPECT_EQ(dryBulb->y1, -100);  // yMin + marginBottom / 2
  EXPECT_EQ(dryBulb->colour, kBlack);

  // Centred over the humidity axis would cut it at the right: it ends at
  // the picture's edge.
  const DrawOp* humidity = c.FindText("<Absolute humidity>[lb/lb]");
  ASSERT_NE(humidity, nullptr);
  ASSERT_GT(b.xMax + c.width(humidity->text, 8) / 2, b.Right());
  EXPECT_NEAR(humidity->x1 + c.width(humidity->text, 8), b.Right(), 1e-9);
  EXPECT_EQ(humidity->y1, 370 + 50 + 20);  // lower edge at yMax + marginTop / 2
  EXPECT_EQ(humidity->colour, kBlack);

  const DrawOp* relative = c.FindText("<Relative humidity>[%]");
  ASSERT_NE(relative, nullptr);
  EXPECT_NEAR(relative->x1 + c.width(relative->text, 8), b.xMax, 1e-9);
  EXPECT_EQ(relative->y1, 20);  // lower edge on the axis
  EXPECT_EQ(relative->colour, kCurveColour);

  RecordingCanvas metric;
  metric.width = [](std::string_view t, double size) { return 0.5 * size * static_cast<double>(t.size()); };
  DrawChartGrid(metric, Units(0), {});
  EXPECT_NE(metric.FindText("Dry bulb temperature[°C]"), nullptr);
  const DrawOp* centred = metric.FindText("Absolute humidity[g/kg]");
  ASSERT_NE(centred, nullptr);  // short enough to stay centred over the axis
  EXPECT_NEAR(centred->x1 + metric.width(centred->text, 8) / 2, 500, 1e-9);
}

SelectionState WithoutHeaters() {
  SelectionState s = test::WinterWithHeaters();
  s.PreheatedTempDisplay = s.OutdoorTempDisplay;
  s.ReheatedTempDisplay = s.SupplyTempDisplay;
  return s;
}

std::vector<DrawOp> ProcessOps(const SelectionState& s, const ChartTexts& texts = {}) {
  RecordingCanvas c;
  DrawChartProcess(c, s, Units(0), texts);
  return c.ops;
}

TEST(ChartProcess, LinesLabelsDotsAndMarkersInOrder) {
  const SelectionState s = test::WinterWithHeaters();
  const ProcessPoints p = ProcessPointsOf(s);
  const LoadMarkers m = LoadMarkersOf(p, ChartBoundsFor(Units(0)));
  const std::vector<DrawOp> ops = ProcessOps(s);

  std::size_t i = 0;
  // Process lines, blue, one pixel.
  for (const auto& [a, b] : {std::pair{p.OA2, p.SA}, {p.RA, p.EA}, {p.OA, p.OA2}, {p.SA, p.SA2}}) {
    ASSERT_LT(i, ops.size());
    EXPECT_TRUE(SameLine(ops[i], a, b)) << i;
    EXPECT_EQ(ops[i].colour, kProcessColour);
    EXPECT_EQ(ops[i].penWidth, 1);
    ++i;
  }
  // Each label on a white box that it covers exactly, beside its point:
  // below right of it where there is room, else at another corner or a
  // line further off; no two labels overlap.
  std::vector<const DrawOp*> placed;
  const struct {
    const char* label;
    ChartPoint at;
  } labels[] = {{"OA", p.OA}, {"SA2", p.SA2}, {"RA", p.RA}, {"EA", p.EA}, {"OA2", p.OA2}, {"SA", p.SA}};
  for (const auto& l : labels) {
    SCOPED_TRACE(l.label);
    ASSERT_LT(i + 1, ops.size());
    const DrawOp& box = ops[i++];
    const DrawOp& text = ops[i++];
    EXPECT_EQ(box.kind, DrawOp::Box);
    EXPECT_EQ(box.colour, kWhite);
    EXPECT_EQ(text.kind, DrawOp::Text);
    EXPECT_EQ(text.text, l.label);
    EXPECT_EQ(text.colour, kProcessColour);
    EXPECT_EQ(text.fontSize, kLabelFontPoints);
    const double w = 1.25 * 9 * static_cast<double>(text.text.size());
    const double h = 2.5 * 9;
    const bool right = std::fabs(text.x1 - (l.at.x + 3)) < 1e-9;
    const bool left = std::fabs(text.x1 + w - (l.at.x - 3)) < 1e-9;
    EXPECT_TRUE(right || left) << text.x1;
    const double halfLines = 2 * (text.y1 - l.at.y) / h;  // 0 is below the point, 2 above it
    EXPECT_NEAR(halfLines, std::round(halfLines), 1e-9);
    EXPECT_GE(halfLines, -4 - 1e-9);
    EXPECT_LE(halfLines, 6 + 1e-9);
    for (const DrawOp* other : placed)
      EXPECT_TRUE(other->x1 >= text.x1 + w || text.x1 >= other->x1 + other->width || other->y1 - h >= text.y1 ||
                  text.y1 - h >= other->y1)
          << other->text;
    placed.push_back(&text);
    EXPECT_DOUBLE_EQ(std::min(box.x1, box.x2), text.x1);
    EXPECT_DOUBLE_EQ(std::max(box.x1, box.x2), text.x1 + w);
    EXPECT_DOUBLE_EQ(std::max(box.y1, box.y2), text.y1);
    EXPECT_DOUBLE_EQ(std::min(box.y1, box.y2), text.y1 - 2.5 * 9);
  }
  // Five-pixel blue dots on the six points.
  for (const ChartPoint& q : {p.OA, p.OA2, p.RA, p.EA, p.SA, p.SA2}) {
    ASSERT_LT(i, ops.size());
    EXPECT_EQ(ops[i].kind, DrawOp::Dot);
    EXPECT_EQ(ops[i].colour, kProcessColour);
    EXPECT_DOUBLE_EQ(ops[i].x1, q.x);
    EXPECT_DOUBLE_EQ(ops[i].y1, q.y);
    EXPECT_EQ(ops[i].x2, kPointDotPixels);
    ++i;
  }
  // The markers: black guides, red dimension lines, grey texts.
  const struct {
    ChartPoint a, b;
    ChartColour colour;
  } lines[] = {{p.RA, m.P1, kBlack}, {p.OA2, m.Q, kBlack}, {p.SA, m.P2, kBlack}, {m.Q, m.P1, kMarkerColour}};
  for (const auto& l : lines) {
    ASSERT_LT(i, ops.size());
    EXPECT_TRUE(SameLine(ops[i], l.a, l.b)) << i;
    EXPECT_EQ(ops[i].colour, l.colour) << i;
    ++i;
  }
  ASSERT_LT(i, ops.size());
  EXPECT_EQ(ops[i].text, "Outdoor air load");
  EXPECT_EQ(ops[i].colour, kMarkerTextColour);
  EXPECT_EQ(ops[i].fontSize, kGridFontPoints);
  // At its marker, or a whole line above or below it when a label is there.
  const double line = 2.5 * 8;
  const ChartPoint c1 = MarkerTextCorner(m.P1, m.Q, 0.75, 1.25 * 8 * 16, ChartBoundsFor(Units(0)));
  EXPECT_DOUBLE_EQ(ops[i].x1, c1.x);
  EXPECT_NEAR((ops[i].y1 - c1.y) / line, std::round((ops[i].y1 - c1.y) / line), 1e-9);
  ++i;
  ASSERT_LT(i + 2, ops.size());
  EXPECT_TRUE(SameLine(ops[i], m.Q2, m.P2));
  EXPECT_EQ(ops[i++].colour, kMarkerColour);
  EXPECT_TRUE(SameLine(ops[i], p.OA2, m.Q2));
  EXPECT_EQ(ops[i++].colour, kBlack);
  EXPECT_EQ(ops[i].text, "Aerivo heat recovery");
  EXPECT_EQ(ops[i].colour, kMarkerTextColour);
  const ChartPoint c2 = MarkerTextCorner(m.P2, m.Q2, 0.5, 1.25 * 8 * 20, ChartBoundsFor(Units(0)));
  EXPECT_DOUBLE_EQ(ops[i].x1, c2.x);
  EXPECT_NEAR((ops[i].y1 - c2.y) / line, std::round((ops[i].y1 - c2.y) / line), 1e-9);
  EXPECT_EQ(++i, ops.size());
}

TEST(ChartProcess, WithoutHeatersTheHiddenStatesAreDotsOnly) {
  const std::vector<DrawOp> ops = ProcessOps(WithoutHeaters());
  std::vector<std::string> labels;
  int dots = 0;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Text && op.colour == kProcessColour) labels.push_back(op.text);
    if (op.kind == DrawOp::Dot && op.x2 == kPointDotPixels) ++dots;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"OA", "SA2", "RA", "EA"}));
  EXPECT_EQ(dots, 6);

  // A pre-heater alone labels "OA2" but not "SA".
  SelectionState pre = WithoutHeaters();
  pre.PreheatedTempDisplay = 5;
  labels.clear();
  for (const DrawOp& op : ProcessOps(pre))
    if (op.kind == DrawOp::Text && op.colour == kProcessColour) labels.push_back(op.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"OA", "SA2", "RA", "EA", "OA2"}));
}

TEST(ChartProcess, MarkerTextsNeverStartLeftOfThePlot) {
  ChartTexts texts;
  texts.outdoorAirLoad = std::string(60, 'L');  // wider than the plot's left part
  texts.heatRecovery = "Translated recovery";
  const std::vector<DrawOp> ops = ProcessOps(test::WinterWithHeaters(), texts);
  const auto it =
      std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.text == texts.outdoorAirLoad; });
  ASSERT_NE(it, ops.end());
  EXPECT_EQ(it->x1, -400);
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "Translated recovery"; }));
}

TEST(ChartProcess, WholeChartIsTheGridThenTheProcess) {
  RecordingCanvas grid, whole;
  DrawChartGrid(grid, Units(0), {});
  DrawWholeChart(whole, test::WinterWithHeaters(), Units(0), {});
  ASSERT_GT(whole.ops.size(), grid.ops.size());
  EXPECT_EQ(whole.ops.size(), grid.ops.size() + ProcessOps(test::WinterWithHeaters()).size());
  EXPECT_EQ(whole.ops[grid.ops.size()].kind, DrawOp::Line);
  EXPECT_EQ(whole.ops[grid.ops.size()].colour, kProcessColour);
}

}  // namespace
}  // namespace vs
