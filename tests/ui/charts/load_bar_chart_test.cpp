// The outdoor-air-load bar charts: the kW scale from the conventional load,
// the grid and its two labels, the bars and the recovered boxes.
#include "ui/charts/load_bar_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "ui/charts/recording_canvas.h"

namespace vs {
namespace {

using test::DrawOp;
using test::RecordingCanvas;

LoadBarTexts Loads(const char* aerivo, const char* sensible, const char* conventional, char sep = '.') {
  LoadBarTexts t;
  t.aerivo = aerivo;
  t.sensible = sensible;
  t.conventional = conventional;
  t.decimalSeparator = sep;
  return t;
}

std::vector<double> GridXs(const RecordingCanvas& c) {
  std::vector<double> xs;
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Line && op.colour == kLoadGridColour) xs.push_back(op.x1);
  return xs;
}

TEST(LoadBarChart, SpanFromTheConventionalLoad) {
  struct Case {
    const char* conventional;
    char sep;
    double span;
  };
  const Case cases[] = {
      {"2.34", '.', 30}, {"2,34", ',', 30}, {"2.5", '.', 30},  // halves to even
      {"3.5", '.', 50},  {"0", '.', 10},    {"-1", '.', 10},  // never below one kilowatt
      {"-2.34", '.', 10},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(LoadChartSpan(Loads("1", "1", c.conventional, c.sep)), c.span) << c.conventional;
}

TEST(LoadBarChart, ScaleGridAndLabelsFor234Kilowatts) {
  RecordingCanvas c;
  DrawLoadBarChart(c, Season::Heating, Loads("0.56", "1.12", "2.34"));
  ASSERT_EQ(c.ops.front().kind, DrawOp::Scale);
  EXPECT_DOUBLE_EQ(c.ops.front().x1, -15);
  EXPECT_DOUBLE_EQ(c.ops.front().y1, 96);
  EXPECT_DOUBLE_EQ(c.ops.front().x2, 33);
  EXPECT_DOUBLE_EQ(c.ops.front().y2, -16);
  EXPECT_EQ(GridXs(c), (std::vector<double>{0, 10, 20, 30}));
  // Only the first and the last grid line are labelled.
  for (const char* absent : {"1", "2"}) EXPECT_EQ(c.FindText(absent), nullptr) << absent;
  const DrawOp* zero = c.FindText("0", kBlack);
  const DrawOp* three = c.FindText("3", kBlack);
  ASSERT_NE(zero, nullptr);
  ASSERT_NE(three, nullptr);
  EXPECT_DOUBLE_EQ(three->x1, 30 - c.TextWidth("3") / 2);
  EXPECT_DOUBLE_EQ(three->y1, 0);
  EXPECT_NE(c.FindText("Outdoor air load Heating(Winter)"), nullptr);
  EXPECT_EQ(c.ops.back().kind, DrawOp::Text);
}

TEST(LoadBarChart, GridLinesAtRoundStepsForLargeLoads) {
  const struct {
    const char* conventional;
    double step;  // user units: ten per kW
    std::size_t lines;
  } cases[] = {
      {"2.34", 10, 4},    // one unit: a line per kilowatt, 0 to 3
      {"9.4", 10, 11},    // ten kilowatts still get one each
      {"10.6", 20, 7},    // beyond ten, every second
      {"70.6", 100, 8},   // eight units: every 10 kW, not 72 lines
      {"400.7", 500, 9},  // sixteen units: every 50 kW, not 402 lines
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.conventional);
    RecordingCanvas c;
    DrawLoadBarChart(c, Season::Heating, Loads("1", "1", k.conventional));
    const std::vector<double> xs = GridXs(c);
    ASSERT_EQ(xs.size(), k.lines);
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i], k.step * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(LoadGridStep(LoadChartSpan(Loads("1", "1", k.conventional))), k.step);
    // The scale's ends stay numbered.
    EXPECT_NE(c.FindText("0", kBlack), nullptr);
    EXPECT_NE(c.FindText(PlainText(LoadChartSpan(Loads("1", "1", k.conventional)) / 10), kBlack), nullptr);
  }
}

TEST(LoadBarChart, BarsAndRecoveredBoxes) {
  RecordingCanvas c;
  // Narrow texts, so each fits inside its bar and its recovered box.
  c.width = [](std::string_view t, double) { return 0.5 * static_cast<double>(t.size()); };
  DrawLoadBarChart(c, Season::Cooling, Loads("0.56", "1.12", "2.34"));
  std::vector<const DrawOp*> bars;
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Box) bars.push_back(&op);
  ASSERT_EQ(bars.size(), 3u);
  struct Case {
    double y, length;
    const char* load;
    const char* recovered;  // nullptr: the conventional bar has none
  };
  const Case cases[] = {{20, 5.6, "0.56", "1.78"}, {40, 11.2, "1.12", "1.22"}, {60, 23.4, "2.34", nullptr}};
  const double h = c.TextHeight("0");
  for (std::size_t i = 0; i < 3; ++i) {
    const Case& k = cases[i];
    EXPECT_EQ(bars[i]->colour, kLoadBarColour);
    EXPECT_DOUBLE_EQ(bars[i]->y1, k.y - 5);
    EXPECT_DOUBLE_EQ(bars[i]->y2, k.y + 5);
    EXPECT_NEAR(bars[i]->x2, k.length, 1e-9);
    const DrawOp* load = c.FindText(k.load, kWhite);
    ASSERT_NE(load, nullptr) << k.load;
    EXPECT_NEAR(load->x1 + c.TextWidth(k.load) / 2, k.length / 2, 1e-9);
    EXPECT_DOUBLE_EQ(load->y1, k.y + h / 2);
    if (!k.recovered) continue;
    const DrawOp* diff = c.FindText(k.recovered, kBlack);
    ASSERT_NE(diff, nullptr) << k.recovered;
    EXPECT_NEAR(diff->x1 + c.TextWidth(k.recovered) / 2, (k.length + 23.4) / 2, 1e-9);
    // The box's far side stands at the conventional load.
    bool farSide = false;
    for (const DrawOp& op : c.ops)
      if (op.kind == DrawOp::Line && op.colour == kBlack && std::abs(op.x1 - 23.4) < 1e-9 &&
          op.x2 == op.x1 && op.y1 == k.y - 5)
        farSide = true;
    EXPECT_TRUE(farSide) << k.y;
  }
  int recovered = 0;
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Text && op.text == "Recovered") ++recovered;
  EXPECT_EQ(recovered, 2);
  EXPECT_NE(c.FindText("Outdoor air load Cooling(Summer)"), nullptr);
}

// Negative loads: the scale stays that of one kilowatt, not mirrored, and
// the bars have no length while their texts keep the numbers.
TEST(LoadBarChart, NegativeLoadsDrawNoBarsOnAPositiveScale) {
  RecordingCanvas c;
  // Texts small enough for the one-kilowatt picture.
  c.width = [](std::string_view t, double) { return 0.5 * static_cast<double>(t.size()); };
  c.height = [](double) { return 4.0; };
  DrawLoadBarChart(c, Season::Heating, Loads("-0.4", "-0.8", "-2.34"));
  ASSERT_EQ(c.ops.front().kind, DrawOp::Scale);
  EXPECT_DOUBLE_EQ(c.ops.front().x1, -5);
  EXPECT_DOUBLE_EQ(c.ops.front().x2, 11);
  EXPECT_EQ(GridXs(c), (std::vector<double>{0, 10}));
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Box && op.colour == kLoadBarColour) {
      EXPECT_EQ(op.x1, 0);
      EXPECT_EQ(op.x2, 0);
    }
  // No bar to hold them: in black right of the plot's left edge, clear of
  // the category names left of it.
  for (const char* text : {"-0.4", "-0.8", "-2.34"}) {
    const DrawOp* op = c.FindText(text, kBlack);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_GT(op->x1, 0) << text;
  }
  // What is recovered is still the difference of the numbers, after the load.
  for (const auto& [load, diff] : {std::pair{"-0.4", "-1.94"}, std::pair{"-0.8", "-1.54"}}) {
    const DrawOp* value = c.FindText(load, kBlack);
    const DrawOp* recovered = c.FindText(diff, kBlack);
    ASSERT_NE(recovered, nullptr) << diff;
    EXPECT_GE(recovered->x1, value->x1 + c.TextWidth(load)) << diff;
  }
}

// A value wider than its box goes beside the box in black, not across its edge.
TEST(LoadBarChart, ValuesTooWideForTheirBoxGoBesideIt) {
  RecordingCanvas c;
  c.width = [](std::string_view t, double) { return static_cast<double>(t.size()); };
  c.height = [](double) { return 4.0; };  // clear of "Recovered" above the box
  DrawLoadBarChart(c, Season::Cooling, Loads("0.86", "1.78", "2.09"));
  EXPECT_NE(c.FindText("0.86", kWhite), nullptr);  // 8.6 long: room inside
  const DrawOp* diff = c.FindText("0.31", kBlack);  // its box is 3.1 wide
  ASSERT_NE(diff, nullptr);
  EXPECT_GE(diff->x1, 20.9);
}

// "Recovered" over a box that ends near the right edge stays in the picture.
TEST(LoadBarChart, RecoveredEndsInsideThePicture) {
  RecordingCanvas c;
  DrawLoadBarChart(c, Season::Cooling, Loads("9.5", "5.1", "9.9"));
  const double right = c.ops.front().x2;
  for (const DrawOp& op : c.ops) {
    if (op.kind == DrawOp::Text && op.text == "Recovered") {
      EXPECT_LE(op.x1 + c.TextWidth(op.text), right + 1e-9);
    }
  }
}

}  // namespace
}  // namespace vs
