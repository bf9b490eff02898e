// The pay-back graph's drawing: its scale, the year and money axes with
// their labels, the three lines and the legend, recorded on a canvas.
#include "ui/charts/payback_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/charts/recording_canvas.h"

namespace vs {
namespace {

using test::DrawOp;
using test::RecordingCanvas;

// Unwraps the result of Money::FromDouble, so the tests can write plain currency amounts such as
// M(8200).
Money M(double units) { return *Money::FromDouble(units); }

// Pays back in year 6; one year later conventional ventilators have cost
// 1,145 + 7 x 1,600 = 12,345, the largest of the three totals.
CalculationState LargerTotal12345() {
  // Worked totals: in year 6 Aerivo has cost 8,200 + 6 x 400 = 10,600 against conventional 1,145 +
  // 6 x 1,600 = 10,745, the first year it is cheaper (year 5: 10,200 against 9,145), which matches
  // the pay-back year that Draw asserts; by year 7 the three totals are 11,000, 11,300 and 12,345.
  CalculationState st;
  st.PriceAerivo = M(8200);
  st.AnnualCostAerivo = M(400);
  st.PriceSensible = M(5000);
  st.AnnualCostSensible = M(900);
  st.PriceConventional = M(1145);
  st.AnnualCostConventional = M(1600);
  return st;
}

// A single price entry with the "$" symbol; with ShowSensible 0 the sensible line is left out of
// the graph while its legend entry stays.
PriceTable Prices(std::int16_t showSensible) {
  PriceEntry e;
  e.CurrencySymbol = "$";
  e.ShowSensible = showSensible;
  return {e};
}

// Draw fills this holder instead of returning a value because gtest's ASSERT macros can only be
// used in functions returning void.
struct Drawn {
  PayBackScreen view;
  RecordingCanvas canvas;
};

void Draw(Drawn& d, std::int16_t showSensible, const CurrencyFormat& currency = {}) {
  CalculationState st = LargerTotal12345();
  // Show fills st, including PayBackYear, and builds the graph that is read back through Graph();
  // the assertion guards the data, because every expected coordinate below rests on a pay-back
  // year of 6.
  d.view.Show(st, Prices(showSensible), currency, '.');
  ASSERT_EQ(st.PayBackYear, 6);
  PayBackGraphTexts t;
  t.currency = currency;
  t.symbol = d.view.CurrencySymbol();
  // The symbol comes from the screen, so the texts follow the price table's "$"; 457 is passed
  // straight through, and the dots' size below is checked as 457 / 130.
  DrawPayBackGraph(d.canvas, d.view.Graph(), t, 457);
}

// Returns pointers into c.ops; they stay valid only while the canvas records nothing more.
std::vector<const DrawOp*> Ops(const RecordingCanvas& c, DrawOp::Kind kind, ChartColour colour) {
  std::vector<const DrawOp*> out;
  for (const DrawOp& op : c.ops)
    if (op.kind == kind && op.colour == colour) out.push_back(&op);
  return out;
}

TEST(PayBackGraph, ScaleFollowsTheYearsAndTheMoneyTop) {
  Drawn d;
  Draw(d, 1);
  ASSERT_FALSE(d.canvas.ops.empty());
  const DrawOp& scale = d.canvas.ops.front();
  // The first op sets the user scale from X = 70 (seven years at ten units each) and Y = 15
  // (thousands): left -14 is a fifth of X, right 77 is X plus a tenth, top 18.75 is Y plus a
  // quarter, and bottom -3.75 is a quarter of Y below zero.
  ASSERT_EQ(scale.kind, DrawOp::Scale);
  // X = 70, Y = 15.
  EXPECT_DOUBLE_EQ(scale.x1, -14);
  EXPECT_DOUBLE_EQ(scale.y1, 18.75);
  EXPECT_DOUBLE_EQ(scale.x2, 77);
  EXPECT_DOUBLE_EQ(scale.y2, -3.75);
  EXPECT_EQ(d.canvas.ops[1].kind, DrawOp::Clear);
  for (const DrawOp& op : d.canvas.ops) {
    if (op.kind != DrawOp::Text) continue;
    EXPECT_DOUBLE_EQ(op.fontSize, kPayBackFontPoints) << op.text;
  }
}

TEST(PayBackGraph, YearAxisRunsFromInitialToTheYearAfterPayBack) {
  Drawn d;
  Draw(d, 1);
  const double h = d.canvas.TextHeight("0");
  // Pay-back in year 6, plus the year after, gives labels from Initial (year 0) to 7th, eight in
  // all, so 8th must be absent.
  const std::vector<std::string> labels = {"Initial", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const DrawOp* op = d.canvas.FindText(labels[k]);
    ASSERT_NE(op, nullptr) << labels[k];
    EXPECT_DOUBLE_EQ(op->y1, 0) << labels[k];  // top on the x axis
    const std::string number = k == 0 ? "Initial" : std::to_string(k) + "th";
    // Years sit ten units apart, and each label is centred on its year, so its left edge is half
    // its width left of 10 k.
    EXPECT_DOUBLE_EQ(op->x1, 10.0 * k - d.canvas.TextWidth(number) / 2) << labels[k];
  }
  EXPECT_EQ(d.canvas.FindText("8th"), nullptr);
  // A vertical grid line per year, the full height of the money axis.
  int verticals = 0;
  for (const DrawOp* op : Ops(d.canvas, DrawOp::Line, kPayBackGridColour)) {
    // Horizontal grid lines share this colour, so only lines with equal x ends count as verticals,
    // each running up to the money top of 15.
    if (op->x1 != op->x2) continue;
    EXPECT_DOUBLE_EQ(op->y2, 15);
    ++verticals;
  }
  EXPECT_EQ(verticals, 8);
  const DrawOp* year = d.canvas.FindText("Year");
  ASSERT_NE(year, nullptr);
  // "Year" ends at the right end of the axis, x = 70, one text height above it.
  EXPECT_DOUBLE_EQ(year->x1 + d.canvas.TextWidth("Year"), 70);
  EXPECT_DOUBLE_EQ(year->y1, h);
}

TEST(PayBackGraph, MoneyAxisTopsAtFifteenThousandInStepsOfThree) {
  struct Case {
    const char* name;
    CurrencyFormat format;
    std::vector<std::string> labels;  // 0 to 15,000, each with a trailing blank
  };
  CurrencyFormat euro;
  euro.symbol = "€";
  euro.symbolBefore = false;
  euro.symbolSpaced = true;
  euro.decimalSeparator = ",";
  euro.groupSeparator = ".";
  const Case cases[] = {
      {"dollar", {}, {"0.00 ", "3,000.00 ", "6,000.00 ", "9,000.00 ", "12,000.00 ", "15,000.00 "}},
      // A symbol behind loses its last character, as the window's money texts do.
      {"euro", euro, {"0,00  ", "3.000,00  ", "6.000,00  ", "9.000,00  ", "12.000,00  ", "15.000,00  "}},
  };
  // For each format, the six horizontal grid lines span the whole year axis from 0 to 70 at 0, 3,
  // ..., 15 thousand, and each money label is right-aligned on the axis at x = 0.
  for (const Case& c : cases) {
    Drawn d;
    Draw(d, 1, c.format);
    const double h = d.canvas.TextHeight("0");
    std::vector<double> heights;
    for (const DrawOp* op : Ops(d.canvas, DrawOp::Line, kPayBackGridColour)) {
      if (op->y1 != op->y2) continue;
      EXPECT_DOUBLE_EQ(op->x1, 0) << c.name;
      EXPECT_DOUBLE_EQ(op->x2, 70) << c.name;
      heights.push_back(op->y1);
    }
    EXPECT_EQ(heights, (std::vector<double>{0, 3, 6, 9, 12, 15})) << c.name;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const DrawOp* op = d.canvas.FindText(c.labels[i]);
      ASSERT_NE(op, nullptr) << c.name << " " << c.labels[i];
      EXPECT_DOUBLE_EQ(op->x1 + d.canvas.TextWidth(c.labels[i]), 0) << c.labels[i];  // ends on the axis
      EXPECT_DOUBLE_EQ(op->y1, 3.0 * static_cast<double>(i) + h) << c.labels[i];  // one line above
    }
  }
}

TEST(PayBackGraph, EachLineHasAPointPerYearJoinedByLines) {
  struct Case {
    ChartColour colour;
    double price, annual;  // thousands
  };
  // Prices and yearly costs in thousands, matching LargerTotal12345; point i lies at price +
  // annual x i, so the conventional line ends in year 7 at 1.145 + 1.6 x 7 = 12.345.
  const Case cases[] = {
      {kAerivoLineColour, 8.2, 0.4}, {kSensibleLineColour, 5.0, 0.9}, {kConventionalLineColour, 1.145, 1.6}};
  Drawn d;
  Draw(d, 1);
  for (const Case& c : cases) {
    std::vector<const DrawOp*> dots = Ops(d.canvas, DrawOp::Dot, c.colour);
    dots.erase(dots.begin());  // the legend's dot comes first
    ASSERT_EQ(dots.size(), 8u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
      EXPECT_DOUBLE_EQ(dots[i]->x1, 10.0 * i);
      EXPECT_NEAR(dots[i]->y1, c.price + c.annual * i, 1e-9);
      EXPECT_DOUBLE_EQ(dots[i]->x2, 457 / 130.0);
    }
    const std::vector<const DrawOp*> lines = Ops(d.canvas, DrawOp::Line, c.colour);
    // Eight points joined in order give seven segments, the last one ending at year 7.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NEAR(lines.back()->y2, c.price + c.annual * 7, 1e-9);
  }
}

TEST(PayBackGraph, WithoutTheSensibleLineTheLegendStillNamesIt) {
  Drawn d;
  Draw(d, 0);
  // Only the legend's green dot.
  EXPECT_EQ(Ops(d.canvas, DrawOp::Dot, kSensibleLineColour).size(), 1u);
  // With ShowSensible 0 there are no green segments, yet the legend text remains.
  EXPECT_TRUE(Ops(d.canvas, DrawOp::Line, kSensibleLineColour).empty());
  EXPECT_NE(d.canvas.FindText("Sensible heat exchanger", kBlack), nullptr);
}

TEST(PayBackGraph, LegendAlongTheBottomEdge) {
  Drawn d;
  Draw(d, 1);
  RecordingCanvas& c = d.canvas;
  const double h = c.TextHeight("0");
  const double bottom = -3.75;
  const std::string a = "Aerivo", conv = "Conventional Vent.";
  struct Case {
    ChartColour colour;
    double dotX;
    const char* text;
    double textX;
  };
  // Legend entries run in the order Aerivo, Conventional, Sensible: each dot starts where the
  // previous text plus two blanks ended, and its text starts two blanks after its dot; dots sit
  // half a text height above the bottom edge, texts a full height above it.
  const Case cases[] = {
      {kAerivoLineColour, 0, "Aerivo", c.TextWidth("  ")},
      {kConventionalLineColour, c.TextWidth("  " + a + "  "), "Conventional Vent.", c.TextWidth("  " + a + "    ")},
      {kSensibleLineColour, c.TextWidth("  " + a + "    " + conv + "  "), "Sensible heat exchanger",
       c.TextWidth("  " + a + "    " + conv + "    ")},
  };
  for (const Case& k : cases) {
    const DrawOp* dot = Ops(c, DrawOp::Dot, k.colour).front();
    EXPECT_DOUBLE_EQ(dot->x1, k.dotX) << k.text;
    EXPECT_DOUBLE_EQ(dot->y1, bottom + h / 2) << k.text;
    const DrawOp* text = c.FindText(k.text, kBlack);
    ASSERT_NE(text, nullptr) << k.text;
    EXPECT_DOUBLE_EQ(text->x1, k.textX) << k.text;
    EXPECT_DOUBLE_EQ(text->y1, bottom + h) << k.text;
  }
}

TEST(PayBackGraph, PhrasesAreTranslatedAndTheSymbolSitsOverTheMoneyAxis) {
  CalculationState st = LargerTotal12345();
  PayBackScreen view;
  view.Show(st, Prices(1), {}, '.');
  PayBackGraphTexts t;
  // Wrapping each key in angle brackets shows which texts pass through translate; the untranslated
  // "Initial" must then be absent.
  t.translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
  t.symbol = "$";
  RecordingCanvas c;
  DrawPayBackGraph(c, view.Graph(), t, 457);
  for (const char* key : {"<Pay Back>", "<Initial>", "<Year>", "<Aerivo>", "<Conventional Vent.>",
                          "<Sensible heat exchanger>"})
    EXPECT_NE(c.FindText(key), nullptr) << key;
  EXPECT_EQ(c.FindText("Initial"), nullptr);
  const DrawOp* symbol = c.FindText("$");
  ASSERT_NE(symbol, nullptr);
  // The currency symbol is centred on the money axis at x = 0, two text heights above the top of
  // 15.
  EXPECT_DOUBLE_EQ(symbol->x1, -c.TextWidth("$") / 2);
  EXPECT_DOUBLE_EQ(symbol->y1, 15 + 2 * c.TextHeight("0"));
}

TEST(PayBackGraph, NeverDrawnLeavesAClearPicture) {
  RecordingCanvas c;
  // A default graph has not been drawn, so the only op recorded is the clear.
  DrawPayBackGraph(c, PayBackGraph{}, {}, 457);
  ASSERT_EQ(c.ops.size(), 1u);
  EXPECT_EQ(c.ops[0].kind, DrawOp::Clear);
}

// Thirty-one years would crowd a line and a label into every year: the
// axis counts every fifth year instead, while each line keeps its points.
TEST(PayBackGraph, LongYearAxisThinsToRoundSteps) {
  PayBackGraph g;
  // The graph is built by hand: 31 years and 32 points per line (years 0 to 31), with only the
  // Aerivo and conventional lines filled.
  g.drawn = true;
  g.years = 31;
  g.top = 15;
  for (int i = 0; i <= g.years; ++i) {
    g.lines.aerivo.push_back(M(1000 + 100 * i));
    g.lines.conventional.push_back(M(500 + 300 * i));
  }
  RecordingCanvas c;
  DrawPayBackGraph(c, g, {}, 457);
  std::vector<double> verticals;
  for (const DrawOp* op : Ops(c, DrawOp::Line, kPayBackGridColour))
    if (op->x1 == op->x2) verticals.push_back(op->x1);
  // At ten units per year, a step of five years puts a vertical line every 50 units, from 0 to 300
  // (year 30); year 31 gets neither a line nor a label.
  EXPECT_EQ(verticals, (std::vector<double>{0, 50, 100, 150, 200, 250, 300}));
  for (const char* label : {"Initial", "5th", "10th", "30th"}) EXPECT_NE(c.FindText(label), nullptr) << label;
  for (const char* label : {"1st", "2nd", "6th", "31th"}) EXPECT_EQ(c.FindText(label), nullptr) << label;
  // Thinning the axis still leaves every year its dot: 32 points plus the legend's.
  EXPECT_EQ(Ops(c, DrawOp::Dot, kAerivoLineColour).size(), 32u + 1u);  // and the legend's
}

}  // namespace
}  // namespace vs
