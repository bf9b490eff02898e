// Where the psychrometric chart's texts go (see psychro_chart_labels.h).
#include "ui/charts/psychro_chart_labels.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "ui/charts/chart_grid_step.h"

namespace vs {
namespace {

bool InPoundsPerPound(const UnitSettings& units) { return EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb; }

std::string HumidityNumber(int gramsPerKg, const UnitSettings& units, char sep) {
  return PlainText(InPoundsPerPound(units) ? gramsPerKg / 1000.0 : gramsPerKg, sep);
}

constexpr int kHumidityStep = 5;   // g/kg between the humidity numbers
constexpr int kHumidityLast = 35;  // the last number under the plot's top

// A title's corner moved, if need be, so that its whole box lies in the picture.
ChartText Within(const LabelBoard& board, const ChartCanvas& c, ChartText t) {
  const LabelBox& p = board.Picture();
  const double w = c.TextWidth(t.text);
  const double h = c.TextHeight(t.text);
  t.x = std::max(std::min(t.x, p.right - w), p.left);
  t.y = std::min(std::max(t.y, p.bottom + h), p.top);
  return t;
}

ChartText TakeTitle(LabelBoard& board, const ChartCanvas& c, ChartText t) {
  t = Within(board, c, std::move(t));
  board.Take(LabelBox::OfText(c, t.x, t.y, t.text));
  return t;
}

// Keeps `text` at the first free corner; false when none is free.
bool Keep(LabelBoard& board, const ChartCanvas& c, std::vector<ChartText>& out, const std::string& text,
          const std::vector<TextCorner>& corners) {
  const std::optional<TextCorner> at = board.Place(c, text, corners);
  if (at) out.push_back({at->x, at->y, text});
  return at.has_value();
}

std::vector<ChartText> TemperatureNumbers(const ChartCanvas& c, const ChartBounds& b, char sep,
                                          LabelBoard& board) {
  // Every 5 degrees when the numbers fit, else every 10, 20 or 50.
  double widest = 0;
  for (double x = b.xMin; x <= b.xMax; x += 50) widest = std::max(widest, c.TextWidth(PlainText(x / 10, sep)));
  const double least = std::max(5.0, (widest + c.TextWidth(" ")) / 10);
  const int step = static_cast<int>(GridStep((b.xMax - b.xMin) / 10, 1000, least));
  const int first = static_cast<int>(std::ceil(b.xMin / 10 / step)) * step;
  std::vector<ChartText> out;
  for (int t = first; 10.0 * t <= b.xMax; t += step) {
    const std::string text = PlainText(t, sep);
    Keep(board, c, out, text, {{10.0 * t - c.TextWidth(text) / 2, b.yMin}});
  }
  return out;
}

std::vector<ChartText> HumidityNumbers(const ChartCanvas& c, const ChartBounds& b, const UnitSettings& units,
                                       char sep, LabelBoard& board) {
  const double gap = c.TextWidth(" ");
  std::vector<ChartText> out;
  for (int v = 0; v <= kHumidityLast; v += kHumidityStep) {
    const std::string text = HumidityNumber(v, units, sep);
    // Its lower edge on the grid line it names.
    Keep(board, c, out, text, {{b.xMax + gap, 10.0 * v + c.TextHeight(text)}});
  }
  return out;
}

// On its curve's exit when there is room there; otherwise at the first
// point back along the curve where it is clear, its lower right corner on
// the curve, so it still reads as the curve's number.
std::vector<ChartText> Percentages(const ChartCanvas& c, const ChartBounds& b, const UnitSettings& units,
                                   LabelBoard& board) {
  std::vector<ChartText> out;
  for (int percent = 100; percent >= 10; percent -= 10) {
    const HumidityCurve curve = RelativeHumidityCurve(b, units, percent);
    const double w = c.TextWidth(curve.label);
    const double h = c.TextHeight(curve.label);
    std::vector<TextCorner> corners;
    for (auto p = curve.points.rbegin(); p != curve.points.rend(); ++p) corners.push_back({p->x - w, p->y + h});
    Keep(board, c, out, curve.label, corners);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

LabelBoard ChartBoard(const ChartBounds& b, const ChartTexts& texts) {
  LabelBoard board(LabelBox::Between(b.Left(), b.Top(), b.Right(), b.Bottom()));
  if (texts.coveredWidth > 0 && texts.coveredHeight > 0)
    board.Take(LabelBox::Between(b.Left(), b.Top(), b.Left() + texts.coveredWidth * b.ScaleWidth(),
                                 b.Top() - texts.coveredHeight * (b.Top() - b.Bottom())));
  return board;
}

ChartBounds FitHumidityNumbers(const ChartCanvas& c, const ChartBounds& b, const UnitSettings& units, char sep) {
  double needed = 0;
  for (int v = 0; v <= kHumidityLast; v += kHumidityStep)
    needed = std::max(needed, c.TextWidth(" ") + c.TextWidth(HumidityNumber(v, units, sep)));
  needed *= 1.05;  // a little air at the picture's edge
  if (needed <= b.marginRight) return b;
  // The numbers keep their size in pixels while the margin grows: with the
  // rest of the picture S wide, a margin m holds them when m / (S + m)
  // equals their share of the picture now.
  const double rest = b.xMax - b.Left();
  const double share = needed / (rest + b.marginRight);
  if (share >= 1) return b;
  ChartBounds wider = b;
  wider.marginRight = rest * share / (1 - share);
  return wider;
}

GridTexts PlaceGridTexts(const ChartCanvas& c, const ChartBounds& b, const UnitSettings& units,
                         const ChartTexts& texts, LabelBoard& board) {
  GridTexts g;
  const std::string dryBulb = texts.Phrase("Dry bulb temperature");
  // Centred as if in °C, so the title does not shift when the unit changes.
  const double celsiusWidth = c.TextWidth(dryBulb + "[°C]");
  g.dryBulbTitle = TakeTitle(board, c,
                             {(b.xMin + b.xMax) / 2 - celsiusWidth / 2, b.yMin + b.marginBottom / 2,
                              dryBulb + "[" + TemperatureUnitText(units) + "]"});

  // Centred over the humidity axis unless that would cut it at the right.
  const std::string humidity =
      texts.Phrase("Absolute humidity") + (InPoundsPerPound(units) ? "[lb/lb]" : "[g/kg]");
  g.humidityTitle = TakeTitle(
      board, c, {b.xMax - c.TextWidth(humidity) / 2, b.yMax + b.marginTop / 2 + c.TextHeight(humidity), humidity});

  const std::string relative = texts.Phrase("Relative humidity") + "[%]";
  g.relativeTitle = TakeTitle(board, c, {b.xMax - c.TextWidth(relative), b.yMin + c.TextHeight(relative), relative});

  g.humidities = HumidityNumbers(c, b, units, texts.decimalSeparator, board);
  g.temperatures = TemperatureNumbers(c, b, texts.decimalSeparator, board);
  g.percentages = Percentages(c, b, units, board);
  return g;
}

ProcessTexts PlaceProcessTexts(ChartCanvas& c, const ProcessPoints& p, const LoadMarkers& m, const ChartBounds& b,
                               const ChartTexts& texts, LabelBoard& board) {
  ProcessTexts out;
  c.SetFontSize(kLabelFontPoints);
  struct Named {
    const char* label;
    ChartPoint at;
    bool shown;
  };
  // Without a heater the two states coincide and one label is enough.
  const Named named[] = {{"OA", p.OA, true},         {"SA2", p.SA2, true}, {"RA", p.RA, true},
                         {"EA", p.EA, true},         {"OA2", p.OA2, p.OA2 != p.OA},
                         {"SA", p.SA, p.SA != p.SA2}};
  for (const Named& n : named) {
    if (!n.shown) continue;
    const double w = c.TextWidth(n.label);
    const double h = c.TextHeight(n.label);
    const double right = n.at.x + 3;
    const double left = n.at.x - 3 - w;
    // Below right of the point first, then above it, level with it, and
    // half a line further off each time; right of the point before left.
    std::vector<TextCorner> corners;
    for (int halfLines : {0, 2, 1, 3, -1, 4, -2, 5, -3, 6, -4})
      for (double x : {right, left}) corners.push_back({x, n.at.y + halfLines * h / 2});
    const std::optional<TextCorner> at = board.Place(c, n.label, corners);
    // With no room anywhere the label keeps its usual place rather than vanish.
    const TextCorner where = at.value_or(corners.front());
    out.points.push_back({{where.x, where.y, n.label}, n.at});
  }

  c.SetFontSize(kGridFontPoints);
  auto marker = [&](const ChartPoint& a, const ChartPoint& e, double fraction,
                    const std::string& text) -> std::optional<ChartText> {
    const double w = c.TextWidth(text);
    const double h = c.TextHeight(text);
    ChartPoint corner = MarkerTextCorner(a, e, fraction, w, b);
    corner.x = std::max(std::min(corner.x, b.Right() - w), b.Left());
    // At the marker, a few lines below or above it, then further right.
    std::vector<TextCorner> corners = {{corner.x, corner.y}};
    for (int k = 1; k <= 3; ++k) {
      corners.push_back({corner.x, corner.y - k * h});
      corners.push_back({corner.x, corner.y + k * h});
    }
    for (int k = 1; k <= 4; ++k)
      for (int lines : {0, -1, 1}) corners.push_back({std::min(corner.x + k * w / 2, b.Right() - w), corner.y + lines * h});
    const std::optional<TextCorner> at = board.Place(c, text, corners);
    if (!at) return std::nullopt;
    return ChartText{at->x, at->y, text};
  };
  out.outdoorAirLoad = marker(m.P1, m.Q, 0.75, texts.outdoorAirLoad);
  out.heatRecovery = marker(m.P2, m.Q2, 0.5, texts.heatRecovery);
  return out;
}

}  // namespace vs
