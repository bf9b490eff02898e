// The outdoor-air-load bar charts (see load_bar_chart.h).
#include "ui/charts/load_bar_chart.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/numbers.h"
#include "ui/charts/chart_grid_step.h"
#include "ui/charts/chart_labels.h"

namespace vs {
namespace {

constexpr double kPlotTop = 80;
constexpr double kTop = 96;
constexpr double kBottom = -16;
constexpr int kMostLoadGridSteps = 10;

// Draws `text` with its upper-left corner at (x, y) and takes its box.
void Take(ChartCanvas& c, LabelBoard& board, double x, double y, const std::string& text) {
  board.Take(LabelBox::OfText(c, x, y, text));
  c.Text(x, y, text);
}

// A value on the line y: centred between `from` and `to` in `inside` when it
// fits there with a blank to spare, else in black half a blank right of
// `to`, moved further right until it is clear of the texts already drawn.
void BarValue(ChartCanvas& c, LabelBoard& board, double from, double to, double y, const std::string& text,
              ChartColour inside) {
  const double w = c.TextWidth(text);
  const double h = c.TextHeight(text);
  const double blank = c.TextWidth(" ");
  double x = from + (to - from) / 2 - w / 2;
  if (w + blank <= to - from) {
    c.SetColour(inside);
  } else {
    x = to + blank / 2;
    while (!board.Free(LabelBox::OfText(c, x, y + h / 2, text)) && x + w < board.Picture().right) x += blank;
    c.SetColour(kBlack);
  }
  Take(c, board, x, y + h / 2, text);
}

void Outline(ChartCanvas& c, double x1, double y1, double x2, double y2) {
  c.Line(x1, y1, x2, y1);
  c.Line(x1, y2, x2, y2);
  c.Line(x1, y1, x1, y2);
  c.Line(x2, y1, x2, y2);
}

void CategoryNames(ChartCanvas& c, const LoadBarTexts& t, LabelBoard& board) {
  const double blank = c.TextWidth(" ");
  const std::string aerivo = t.Phrase("Aerivo");
  Take(c, board, -c.TextWidth(aerivo + " "), 20 + c.TextHeight(aerivo) / 2, aerivo);
  // The two-line names straddle their bar's centre line, one line each side.
  struct Pair {
    double y;
    const char* upper;
    const char* lower;
  };
  for (const Pair& p : {Pair{40, "Sensible heat", "exchanger"}, Pair{60, "Conventional", "ventilator"}}) {
    const std::string upper = t.Phrase(p.upper);
    const std::string lower = t.Phrase(p.lower);
    Take(c, board, -c.TextWidth(upper) - blank, p.y + c.TextHeight(upper), upper);
    Take(c, board, -c.TextWidth(lower) - blank, p.y, lower);
  }
}

}  // namespace

LoadBarTexts LoadBarsOf(const CalcSeasonTexts& season, char sep, PhraseLookup translate) {
  LoadBarTexts t;
  t.aerivo = season.loadAerivo;
  t.sensible = season.loadSensible;
  t.conventional = season.loadConventional;
  t.decimalSeparator = sep;
  t.translate = std::move(translate);
  return t;
}

double LoadChartSpan(const LoadBarTexts& t) {
  const std::int64_t a = ToIntegerHalfEven(ToNumber(t.conventional, t.decimalSeparator));
  // A conventional load of -1 kW or less would mirror the scale or leave it
  // empty; one kilowatt is the least the chart shows.
  return std::max(10.0 * static_cast<double>(a) + 10.0, 10.0);
}

// Never finer than a kilowatt.
double LoadGridStep(double span) { return 10 * GridStep(span / 10, kMostLoadGridSteps, 1); }

void DrawLoadBarChart(ChartCanvas& c, Season season, const LoadBarTexts& t) {
  const double B = LoadChartSpan(t);
  c.SetScale(-0.5 * B, kTop, 1.1 * B, kBottom);
  c.SetFontSize(kLoadChartFontPoints);
  c.SetPenWidth(1);
  // The names left of the bars take what they need: a language with longer
  // words narrows the plot rather than losing the names' first letters.
  // A text's width in user units grows with the span, so the share of the
  // picture the names need (k) gives the left margin L = k (L + 1.1 B).
  double widest = 0;
  for (const char* name : {"Aerivo", "Sensible heat", "exchanger", "Conventional", "ventilator"})
    widest = std::max(widest, c.TextWidth(t.Phrase(name) + "  "));
  const double share = std::min(widest / (1.6 * B), 0.45);
  const double left = std::max(0.5 * B, share * 1.1 * B / (1 - share));
  if (left > 0.5 * B) c.SetScale(-left, kTop, 1.1 * B, kBottom);
  c.Clear();
  c.SetColour(kBlack);
  LabelBoard board(LabelBox::Between(-left, kTop, 1.1 * B, kBottom));

  // Round steps, so a large load gets a few lines and not one per kilowatt.
  // Counted in steps, so the lines do not drift.
  const double step = LoadGridStep(B);
  c.SetColour(kLoadGridColour);
  for (std::int64_t k = 0; step * static_cast<double>(k) <= B * (1 + 1e-12); ++k) {
    const double x = step * static_cast<double>(k);
    c.Line(x, 0, x, kPlotTop);
  }
  // The scale's two ends are numbered: 0 and the chart's last kilowatt.
  c.SetColour(kBlack);
  for (double x : {0.0, B}) {
    const std::string label = PlainText(x / 10, t.decimalSeparator);
    const double at = x - c.TextWidth(label) / 2;
    board.Take(LabelBox::OfText(c, at, 0, label));
    c.Text(at, 0, label);
  }

  CategoryNames(c, t, board);
  Outline(c, 0, 0, B, kPlotTop);

  const std::string title = t.Phrase(season == Season::Heating ? "Outdoor air load Heating(Winter)"
                                                               : "Outdoor air load Cooling(Summer)");
  Take(c, board, 0.3 * B - c.TextWidth(title) / 2, kTop - c.TextHeight(title) / 2, title);
  const std::string unit = "(kW)";
  Take(c, board, B / 2 - c.TextWidth(unit) / 2, kBottom + c.TextHeight(unit), unit);

  // A negative load (outdoor air better than indoor) draws no bar; its
  // text still tells the number.
  auto length = [&t](const std::string& text) { return std::max(ToNumber(text, t.decimalSeparator), 0.0); };
  const double conventional = ToNumber(t.conventional, t.decimalSeparator);
  const double conventionalEnd = 10 * length(t.conventional);
  struct Bar {
    double y;
    const std::string& text;
    bool recovers;
  };
  const std::string recovered = t.Phrase("Recovered");
  for (const Bar& bar : {Bar{20, t.aerivo, true}, Bar{40, t.sensible, true}, Bar{60, t.conventional, false}}) {
    const double load = ToNumber(bar.text, t.decimalSeparator);
    const double end = 10 * length(bar.text);
    c.FillBox(0, bar.y - 5, end, bar.y + 5, kLoadBarColour);
    // In white inside its bar; in black just past a bar too short to hold it.
    BarValue(c, board, 0, end, bar.y, bar.text, kWhite);
    if (!bar.recovers) continue;
    c.SetColour(kBlack);
    Outline(c, end, bar.y - 5, conventionalEnd, bar.y + 5);
    // Above its box, but never past the picture's right edge.
    const double recoveredAt = std::max(0.0, std::min(end, 1.1 * B - c.TextWidth(recovered)));
    Take(c, board, recoveredAt, bar.y + 5 + c.TextHeight(recovered), recovered);
    BarValue(c, board, end, conventionalEnd, bar.y,
             PlainText(RoundHundredth(conventional - load), t.decimalSeparator), kBlack);
  }
  c.SetColour(kBlack);
}

}  // namespace vs
