// The pay-back graph (see payback_graph.h).
#include "ui/charts/payback_graph.h"

#include <cstdint>
#include <vector>

#include "core/numbers.h"
#include "ui/charts/chart_grid_step.h"

namespace vs {
namespace {

struct Frame {
  double X = 0;  // the x axis' end: ten units per year
  double Y = 0;  // the money axis' top, thousands
  double line = 0;  // one line of text in y units
};

std::string Ordinal(std::int32_t k, char sep) {
  const char* suffix = k == 1 ? "st" : k == 2 ? "nd" : k == 3 ? "rd" : "th";
  return PlainText(k, sep) + suffix;
}

// At most this many steps between year lines: up to ten years every year
// has its line and label, a longer span every 2nd, 5th or 10th year.
constexpr int kMostYearSteps = 10;

void YearAxis(ChartCanvas& c, const Frame& f, std::int32_t years, const PayBackGraphTexts& t) {
  const auto step = static_cast<std::int32_t>(GridStep(years, kMostYearSteps, 1));
  for (std::int32_t k = 0; k <= years; k += step) {
    const double x = 10.0 * k;
    c.SetColour(kPayBackGridColour);
    c.Line(x, 0, x, f.Y);
    c.SetColour(kBlack);
    if (k == 0) {
      const std::string initial = t.Phrase("Initial");
      c.Text(-c.TextWidth(initial) / 2, 0, initial);
    } else {
      // Every label is placed as if it ended in "th", so 1st and 11th line up alike.
      const std::string number = PlainText(k, t.decimalSeparator);
      c.Text(x - c.TextWidth(number + "th") / 2, 0, Ordinal(k, t.decimalSeparator));
    }
  }
}

void MoneyAxis(ChartCanvas& c, const Frame& f, const PayBackGraphTexts& t) {
  const Money limit = Money::FromDoubleSaturated(f.Y * 1000);
  const Money step = Money::FromDoubleSaturated(f.Y * 1000 / 5);
  for (Money m; m <= limit; m += step) {
    const double y = m.ToDouble() / 1000;
    c.SetColour(kPayBackGridColour);
    c.Line(0, y, f.X, y);
    c.SetColour(kBlack);
    const std::string label = MoneyText(m, t.currency) + " ";
    c.Text(-c.TextWidth(label), y + f.line, label);
    if (step.IsZero() || m == Money::Max()) break;  // a zero step would never reach the top
  }
}

void Legend(ChartCanvas& c, const Frame& f, double bottom, double dot, const PayBackGraphTexts& t) {
  const std::string a = t.Phrase("Aerivo");
  const std::string conv = t.Phrase("Conventional Vent.");
  const std::string sens = t.Phrase("Sensible heat exchanger");
  const double dotY = bottom + f.line / 2;
  const double textY = bottom + f.line;
  struct Entry {
    ChartColour colour;
    double dotX, textX;
    const std::string& text;
  };
  const Entry entries[] = {
      {kAerivoLineColour, 0, c.TextWidth("  "), a},
      {kConventionalLineColour, c.TextWidth("  " + a + "  "), c.TextWidth("  " + a + "    "), conv},
      {kSensibleLineColour, c.TextWidth("  " + a + "    " + conv + "  "),
       c.TextWidth("  " + a + "    " + conv + "    "), sens},
  };
  for (const Entry& e : entries) {
    c.SetColour(e.colour);
    c.FilledCircle(e.dotX, dotY, dot);
    c.SetColour(kBlack);
    c.Text(e.textX, textY, e.text);
  }
}

void CostLine(ChartCanvas& c, const std::vector<Money>& totals, ChartColour colour, double dot) {
  c.SetColour(colour);
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const double x = 10.0 * static_cast<double>(i);
    const double y = totals[i].ToDouble() / 1000;
    c.FilledCircle(x, y, dot);
    if (i > 0) c.Line(10.0 * static_cast<double>(i - 1), totals[i - 1].ToDouble() / 1000, x, y);
  }
}

}  // namespace

PayBackScale PayBackGraphScale(const PayBackGraph& g) {
  const double X = 10.0 * g.years;
  const double Y = g.top;
  return {-0.2 * X, 1.25 * Y, 1.1 * X, -0.25 * Y};
}

double PayBackDotPixels(double widthPixels) {
  // The picture spans 1.3 X, a dot 2 X / 200 of it.
  return widthPixels / 130.0;
}

void DrawPayBackGraph(ChartCanvas& c, const PayBackGraph& g, const PayBackGraphTexts& t, double widthPixels) {
  c.SetFontSize(kPayBackFontPoints);
  c.SetPenWidth(1);
  if (!g.drawn || g.years <= 0 || !(g.top > 0)) {
    c.Clear();
    return;
  }
  const PayBackScale s = PayBackGraphScale(g);
  c.SetScale(s.left, s.top, s.right, s.bottom);
  c.Clear();
  c.SetColour(kBlack);

  Frame f;
  f.X = 10.0 * g.years;
  f.Y = g.top;
  f.line = c.TextHeight("0");
  const double dot = PayBackDotPixels(widthPixels);

  const std::string title = t.Phrase("Pay Back");
  c.Text(f.X - c.TextWidth(title), f.Y + f.line, title);
  YearAxis(c, f, g.years, t);
  MoneyAxis(c, f, t);

  c.SetColour(kBlack);
  c.Line(0, 0, f.X, 0);
  const std::string year = t.Phrase("Year");
  c.Text(f.X - c.TextWidth(year), f.line, year);
  c.Line(0, 0, 0, f.Y);
  c.Text(-c.TextWidth(t.symbol) / 2, f.Y + 2 * f.line, t.symbol);

  Legend(c, f, s.bottom, dot, t);

  CostLine(c, g.lines.aerivo, kAerivoLineColour, dot);
  if (g.showSensible) CostLine(c, g.lines.sensible, kSensibleLineColour, dot);
  CostLine(c, g.lines.conventional, kConventionalLineColour, dot);
  c.SetColour(kBlack);
}

}  // namespace vs
