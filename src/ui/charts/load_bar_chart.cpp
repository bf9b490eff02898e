// The outdoor-air-load bar charts (see load_bar_chart.h).
#include "ui/charts/load_bar_chart.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/numbers.h"

namespace vs {
namespace {

constexpr double kPlotTop = 80;
constexpr double kTop = 96;
constexpr double kBottom = -16;

// A text centred on (x, y).
void Centred(ChartCanvas& c, double x, double y, const std::string& text) {
  c.Text(x - c.TextWidth(text) / 2, y + c.TextHeight(text) / 2, text);
}

void Outline(ChartCanvas& c, double x1, double y1, double x2, double y2) {
  c.Line(x1, y1, x2, y1);
  c.Line(x1, y2, x2, y2);
  c.Line(x1, y1, x1, y2);
  c.Line(x2, y1, x2, y2);
}

void CategoryNames(ChartCanvas& c, const LoadBarTexts& t) {
  const double blank = c.TextWidth(" ");
  const std::string aerivo = t.Phrase("Aerivo");
  c.Text(-c.TextWidth(aerivo + " "), 20 + c.TextHeight(aerivo) / 2, aerivo);
  // The two-line names straddle their bar's centre line, one line each side.
  struct Pair {
    double y;
    const char* upper;
    const char* lower;
  };
  for (const Pair& p : {Pair{40, "Sensible heat", "exchanger"}, Pair{60, "Conventional", "ventilator"}}) {
    const std::string upper = t.Phrase(p.upper);
    const std::string lower = t.Phrase(p.lower);
    c.Text(-c.TextWidth(upper) - blank, p.y + c.TextHeight(upper), upper);
    c.Text(-c.TextWidth(lower) - blank, p.y, lower);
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

void DrawLoadBarChart(ChartCanvas& c, Season season, const LoadBarTexts& t) {
  const double B = LoadChartSpan(t);
  c.SetScale(-0.5 * B, kTop, 1.1 * B, kBottom);
  c.SetFontSize(kLoadChartFontPoints);
  c.SetPenWidth(1);
  c.Clear();
  c.SetColour(kBlack);

  const std::int64_t last = static_cast<std::int64_t>(B / 10);
  for (std::int64_t k = 0; k <= last; ++k) {
    const double x = 10.0 * static_cast<double>(k);
    c.SetColour(kLoadGridColour);
    c.Line(x, 0, x, kPlotTop);
    if (k == 0 || k == last) {
      c.SetColour(kBlack);
      const std::string label = PlainText(static_cast<double>(k), t.decimalSeparator);
      c.Text(x - c.TextWidth(label) / 2, 0, label);
    }
  }

  c.SetColour(kBlack);
  CategoryNames(c, t);
  Outline(c, 0, 0, B, kPlotTop);

  const std::string title = t.Phrase(season == Season::Heating ? "Outdoor air load Heating(Winter)"
                                                               : "Outdoor air load Cooling(Summer)");
  c.Text(0.3 * B - c.TextWidth(title) / 2, kTop - c.TextHeight(title) / 2, title);
  const std::string unit = "(kW)";
  c.Text(B / 2 - c.TextWidth(unit) / 2, kBottom + c.TextHeight(unit), unit);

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
    c.SetColour(kWhite);
    Centred(c, end / 2, bar.y, bar.text);
    if (!bar.recovers) continue;
    c.SetColour(kBlack);
    Outline(c, end, bar.y - 5, conventionalEnd, bar.y + 5);
    c.Text(end, bar.y + 5 + c.TextHeight(recovered), recovered);
    Centred(c, end + (conventionalEnd - end) / 2, bar.y,
            PlainText(RoundHundredth(conventional - load), t.decimalSeparator));
  }
  c.SetColour(kBlack);
}

}  // namespace vs
