// Draws the psychrometric chart's grid and process through a ChartCanvas, in
// the order the picture is built up (later strokes cover earlier ones).
#include "ui/charts/psychro_chart.h"

#include <algorithm>
#include <vector>

#include "ui/charts/psychro_chart_labels.h"

namespace vs {
namespace {

void Line(ChartCanvas& c, const ChartPoint& a, const ChartPoint& b) { c.Line(a.x, a.y, b.x, b.y); }

// Draws in whatever colour is set, so callers set the colour first.
void Texts(ChartCanvas& c, const std::vector<ChartText>& texts) {
  for (const ChartText& t : texts) c.Text(t.x, t.y, t.text);
}

void RelativeHumidityCurves(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units,
                            const std::vector<ChartText>& percentages) {
  c.SetColour(kCurveColour);
  // Ten curves, 10 % to 100 % in steps of 10.
  for (int percent = 10; percent <= 100; percent += 10) {
    const HumidityCurve curve = RelativeHumidityCurve(b, units, percent);
    const ChartPoint& first = curve.points.front();
    // front() needs at least one point, which RelativeHumidityCurve gives whenever xMin/10 <=
    // xMax/10.
    c.FilledCircle(first.x, first.y, 1);
    // Each piece joins two consecutive points; a one-point curve shows only its dot.
    for (std::size_t i = 1; i < curve.points.size(); ++i) Line(c, curve.points[i - 1], curve.points[i]);
  }
  Texts(c, percentages);
}

void GridLines(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units) {
  c.SetColour(kGridColour);
  // A vertical line every 50 chart units (5 display degrees), from the axis up to the saturation
  // humidity at that temperature, capped at the plot's top; e.g. x = -400 reads saturation at -40.
  for (double x = b.xMin; x <= b.xMax; x += 50) c.Line(x, b.yMin, x, std::min(SaturationY(units, x / 10), b.yMax));
  for (int v = 1; v <= 37; ++v) {
    // The line of v g/kg sits at y = 10·v and starts where saturation first exceeds it; a humidity
    // never reached gets no line.
    if (const std::optional<double> t = HumidityLineStart(b, units, v)) c.Line(10 * *t, 10.0 * v, b.xMax, 10.0 * v);
  }
}

void Axes(ChartCanvas& c, const ChartBounds& b) {
  // Only the temperature axis (bottom) and the humidity axis (right) are drawn.
  c.SetColour(kBlack);
  c.Line(b.xMin, b.yMin, b.xMax, b.yMin);
  c.Line(b.xMax, b.yMin, b.xMax, b.yMax);
}

void Titles(ChartCanvas& c, const GridTexts& g) {
  c.SetColour(kBlack);
  Texts(c, {g.dryBulbTitle, g.humidityTitle});
  c.SetColour(kCurveColour);
  Texts(c, {g.relativeTitle});
}

// A point's label on a white box.
void PointLabel(ChartCanvas& c, const ChartText& t) {
  // The corner is the text's upper left, so the box runs right by its width and down by its
  // height; it is filled before the text so the text sits on it.
  c.FillBox(t.x, t.y, t.x + c.TextWidth(t.text), t.y - c.TextHeight(t.text), kWhite);
  c.Text(t.x, t.y, t.text);
}

void MarkerText(ChartCanvas& c, const std::optional<ChartText>& t) {
  if (!t) return;  // no room left for it anywhere near its marker
  c.SetColour(kMarkerTextColour);
  c.Text(t->x, t->y, t->text);
  // Restores black for the strokes that follow.
  c.SetColour(kBlack);
}

void MarkerLine(ChartCanvas& c, const ChartPoint& a, const ChartPoint& b) {
  c.SetColour(kMarkerColour);
  Line(c, a, b);
  c.SetColour(kBlack);
}

}  // namespace

ChartBounds SetChartScale(ChartCanvas& canvas, const UnitSettings& units) {
  const ChartBounds b = ChartBoundsFor(units);
  canvas.SetScale(b.Left(), b.Top(), b.Right(), b.Bottom());
  return b;
}

ChartBounds DrawChartGrid(ChartCanvas& c, const UnitSettings& units, const ChartTexts& texts) {
  // Scale and grid font are set first because FitHumidityNumbers measures with them.
  c.Clear();
  ChartBounds b = SetChartScale(c, units);
  c.SetPenWidth(1);
  c.SetFontSize(kGridFontPoints);
  const ChartBounds fitted = FitHumidityNumbers(c, b, units, texts.decimalSeparator);
  // FitHumidityNumbers changes only marginRight, so comparing it tells whether the canvas must be
  // rescaled before the texts are measured and placed.
  if (fitted.marginRight != b.marginRight) {
    b = fitted;
    c.SetScale(b.Left(), b.Top(), b.Right(), b.Bottom());
  }
  LabelBoard board = ChartBoard(b, texts);
  const GridTexts g = PlaceGridTexts(c, b, units, texts, board);
  c.SetColour(kBlack);
  // Drawing order matters: numbers, curves, grid lines, axes, then titles over them.
  Texts(c, g.temperatures);
  Texts(c, g.humidities);
  RelativeHumidityCurves(c, b, units, g.percentages);
  GridLines(c, b, units);
  Axes(c, b);
  Titles(c, g);
  return b;
}

void DrawChartProcess(ChartCanvas& c, const SelectionState& state, const UnitSettings& units,
                      const ChartTexts& texts, const std::optional<ChartBounds>& drawn) {
  // The markers keep the plot's own geometry; the texts keep clear of the
  // grid's texts within the picture as drawn.
  const ChartBounds b = ChartBoundsFor(units);
  // The marker length comes from the unit's bounds, so a widened right margin does not change the
  // markers.
  const ChartBounds picture = drawn.value_or(b);
  const ProcessPoints p = ProcessPointsOf(state);
  const LoadMarkers m = LoadMarkersOf(p, b);

  LabelBoard board = ChartBoard(picture, texts);
  c.SetFontSize(kGridFontPoints);
  // Placed again only to fill the fresh board with the grid's boxes; the result is dropped. It
  // needs the grid font set just above.
  PlaceGridTexts(c, picture, units, texts, board);
  const ProcessTexts t = PlaceProcessTexts(c, p, m, picture, texts, board);

  c.SetColour(kProcessColour);
  c.SetPenWidth(1);
  Line(c, p.OA2, p.SA);
  Line(c, p.RA, p.EA);
  Line(c, p.OA, p.OA2);
  Line(c, p.SA, p.SA2);

  c.SetFontSize(kLabelFontPoints);
  // Labels come after the lines so their white boxes cover them.
  for (const PointText& label : t.points) PointLabel(c, label.label);

  // The grid font is for the marker texts below.
  c.SetFontSize(kGridFontPoints);
  for (const ChartPoint& q : {p.OA, p.OA2, p.RA, p.EA, p.SA, p.SA2}) c.FilledCircle(q.x, q.y, kPointDotPixels);
  // The lines to the marker points stay black; MarkerLine draws red and restores black, so the
  // line at 136 is black too.
  c.SetColour(kBlack);

  Line(c, p.RA, m.P1);
  Line(c, p.OA2, m.Q);
  Line(c, p.SA, m.P2);
  MarkerLine(c, m.Q, m.P1);
  MarkerText(c, t.outdoorAirLoad);
  MarkerLine(c, m.Q2, m.P2);
  Line(c, p.OA2, m.Q2);
  MarkerText(c, t.heatRecovery);
}

void DrawWholeChart(ChartCanvas& canvas, const SelectionState& state, const UnitSettings& units,
                    const ChartTexts& texts) {
  // The grid's bounds go to the process so its texts avoid the grid's texts in a widened picture.
  const ChartBounds drawn = DrawChartGrid(canvas, units, texts);
  DrawChartProcess(canvas, state, units, texts, drawn);
}

}  // namespace vs
