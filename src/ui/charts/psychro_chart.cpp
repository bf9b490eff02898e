// Draws the psychrometric chart's grid and process through a ChartCanvas, in
// the order the picture is built up (later strokes cover earlier ones).
#include "ui/charts/psychro_chart.h"

#include <algorithm>

#include "core/numbers.h"

namespace vs {
namespace {

bool InPoundsPerPound(const UnitSettings& units) { return EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb; }

void Line(ChartCanvas& c, const ChartPoint& a, const ChartPoint& b) { c.Line(a.x, a.y, b.x, b.y); }

void TemperatureNumbers(ChartCanvas& c, const ChartBounds& b, char sep) {
  // Counted in chart units, so the steps of 5 stay whole.
  for (double x = b.xMin; x <= b.xMax; x += 50) {
    const std::string text = PlainText(x / 10, sep);
    c.Text(x - c.TextWidth(text) / 2, b.yMin, text);
  }
}

void HumidityNumbers(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units, char sep) {
  const double h = c.TextHeight("0");
  for (int v = 0; v <= 35; v += 5) {
    const double shown = InPoundsPerPound(units) ? v / 1000.0 : v;
    c.Text(b.xMax, 10.0 * v + h, PlainText(shown, sep) + " ");
  }
}

void RelativeHumidityCurves(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units) {
  c.SetColour(kCurveColour);
  for (int percent = 10; percent <= 100; percent += 10) {
    const HumidityCurve curve = RelativeHumidityCurve(b, units, percent);
    const ChartPoint& first = curve.points.front();
    c.FilledCircle(first.x, first.y, 1);
    for (std::size_t i = 1; i < curve.points.size(); ++i) Line(c, curve.points[i - 1], curve.points[i]);
    // Lower right corner of the percentage on the curve's last point.
    const ChartPoint& end = curve.points.back();
    c.Text(end.x - c.TextWidth(curve.label), end.y + c.TextHeight(curve.label), curve.label);
  }
}

void GridLines(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units) {
  c.SetColour(kGridColour);
  for (double x = b.xMin; x <= b.xMax; x += 50) c.Line(x, b.yMin, x, std::min(SaturationY(units, x / 10), b.yMax));
  for (int v = 1; v <= 37; ++v) {
    if (const std::optional<double> t = HumidityLineStart(b, units, v)) c.Line(10 * *t, 10.0 * v, b.xMax, 10.0 * v);
  }
}

void Axes(ChartCanvas& c, const ChartBounds& b) {
  c.SetColour(kBlack);
  c.Line(b.xMin, b.yMin, b.xMax, b.yMin);
  c.Line(b.xMax, b.yMin, b.xMax, b.yMax);
}

void Titles(ChartCanvas& c, const ChartBounds& b, const UnitSettings& units, const ChartTexts& texts) {
  c.SetColour(kBlack);
  const std::string dryBulb = texts.Phrase("Dry bulb temperature");
  // Centred as if in °C, so the title does not shift when the unit changes.
  const double celsiusWidth = c.TextWidth(dryBulb + "[°C]");
  c.Text((b.xMin + b.xMax) / 2 - celsiusWidth / 2, b.yMin + b.marginBottom / 2,
         dryBulb + "[" + TemperatureUnitText(units) + "]");

  const std::string humidity =
      texts.Phrase("Absolute humidity") + (InPoundsPerPound(units) ? "[lb/lb]" : "[g/kg]");
  c.Text(b.xMax - c.TextWidth(humidity) / 2, b.yMax + b.marginTop / 2 + c.TextHeight(humidity), humidity);

  c.SetColour(kCurveColour);
  const std::string relative = texts.Phrase("Relative humidity") + "[%]";
  c.Text(b.xMax - c.TextWidth(relative), b.yMin + c.TextHeight(relative), relative);
}

// A point's label below and to the right of it, on a white box.
void PointLabel(ChartCanvas& c, const ChartPoint& p, std::string_view label) {
  const double x = p.x + 3;
  c.FillBox(x, p.y, x + c.TextWidth(label), p.y - c.TextHeight(label), kWhite);
  c.Text(x, p.y, label);
}

void MarkerText(ChartCanvas& c, const ChartPoint& a, const ChartPoint& b, double fraction,
                const std::string& text, const ChartBounds& bounds) {
  c.SetColour(kMarkerTextColour);
  const ChartPoint corner = MarkerTextCorner(a, b, fraction, c.TextWidth(text), bounds);
  c.Text(corner.x, corner.y, text);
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

void DrawChartGrid(ChartCanvas& c, const UnitSettings& units, const ChartTexts& texts) {
  c.Clear();
  const ChartBounds b = SetChartScale(c, units);
  c.SetPenWidth(1);
  c.SetFontSize(kGridFontPoints);
  c.SetColour(kBlack);
  TemperatureNumbers(c, b, texts.decimalSeparator);
  HumidityNumbers(c, b, units, texts.decimalSeparator);
  RelativeHumidityCurves(c, b, units);
  GridLines(c, b, units);
  Axes(c, b);
  Titles(c, b, units, texts);
}

void DrawChartProcess(ChartCanvas& c, const SelectionState& state, const UnitSettings& units,
                      const ChartTexts& texts) {
  const ChartBounds b = ChartBoundsFor(units);
  const ProcessPoints p = ProcessPointsOf(state);

  c.SetColour(kProcessColour);
  c.SetPenWidth(1);
  Line(c, p.OA2, p.SA);
  Line(c, p.RA, p.EA);
  Line(c, p.OA, p.OA2);
  Line(c, p.SA, p.SA2);

  c.SetFontSize(kLabelFontPoints);
  PointLabel(c, p.OA, "OA");
  PointLabel(c, p.SA2, "SA2");
  PointLabel(c, p.RA, "RA");
  PointLabel(c, p.EA, "EA");
  // Without a heater the two states coincide and one label is enough.
  if (p.OA2 != p.OA) PointLabel(c, p.OA2, "OA2");
  if (p.SA != p.SA2) PointLabel(c, p.SA, "SA");

  c.SetFontSize(kGridFontPoints);
  for (const ChartPoint& q : {p.OA, p.OA2, p.RA, p.EA, p.SA, p.SA2}) c.FilledCircle(q.x, q.y, kPointDotPixels);
  c.SetColour(kBlack);

  const LoadMarkers m = LoadMarkersOf(p, b);
  Line(c, p.RA, m.P1);
  Line(c, p.OA2, m.Q);
  Line(c, p.SA, m.P2);
  MarkerLine(c, m.Q, m.P1);
  MarkerText(c, m.P1, m.Q, 0.75, texts.outdoorAirLoad, b);
  MarkerLine(c, m.Q2, m.P2);
  Line(c, p.OA2, m.Q2);
  MarkerText(c, m.P2, m.Q2, 0.5, texts.heatRecovery, b);
}

void DrawWholeChart(ChartCanvas& canvas, const SelectionState& state, const UnitSettings& units,
                    const ChartTexts& texts) {
  DrawChartGrid(canvas, units, texts);
  DrawChartProcess(canvas, state, units, texts);
}

}  // namespace vs
