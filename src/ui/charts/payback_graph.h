// The pay-back graph's paint routine: the cumulative cost of the Aerivo
// units, sensible heat exchangers and conventional ventilators year by year,
// with the year and money axes, their labels and the legend. The pay-back
// window's picture and the calculation report's image draw through it.
//
// Graph units: year k lies at x = 10k, a money amount m at y = m / 1000.
#pragma once

#include <string>
#include <string_view>

#include "economics/money_text.h"
#include "ui/charts/chart_canvas.h"
#include "ui/calculation/payback_screen.h"

namespace vs {

inline constexpr ChartColour kPayBackBackground{255, 255, 192};
inline constexpr ChartColour kPayBackGridColour = kLightGrey;
inline constexpr ChartColour kAerivoLineColour{255, 0, 0};
inline constexpr ChartColour kSensibleLineColour{0, 255, 0};
inline constexpr ChartColour kConventionalLineColour{0, 0, 255};
inline constexpr double kPayBackFontPoints = 7.5;
// The "Can Not PayBack" message over the graph.
inline constexpr double kPayBackMessagePoints = 13.5;

// What the graph takes from elsewhere besides its points.
struct PayBackGraphTexts {
  PhraseLookup translate;   // empty: the English phrases are drawn
  CurrencyFormat currency;  // the regional format of the money labels
  std::string symbol;       // the price list's currency symbol, over the money axis
  char decimalSeparator = '.';

  std::string Phrase(std::string_view key) const { return TranslatedPhrase(translate, key); }
};

// The graph's user rectangle: left, top, right, bottom.
struct PayBackScale {
  double left = 0, top = 0, right = 0, bottom = 0;
};
PayBackScale PayBackGraphScale(const PayBackGraph& graph);

// The points' diameter in pixels on a picture `widthPixels` wide: a radius
// of X / 200 in x units, X being the years' span.
double PayBackDotPixels(double widthPixels);

// Draws the whole graph as `graph` holds it. A graph never drawn leaves the
// picture cleared and empty.
void DrawPayBackGraph(ChartCanvas& canvas, const PayBackGraph& graph, const PayBackGraphTexts& texts,
                      double widthPixels);

}  // namespace vs
