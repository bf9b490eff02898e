// The outdoor temperature from the key strokes in its field to the chart:
// the selection screen confirms the typed text (range, tenths, the user's
// separator), its computation leaves the value in the selection state, and
// the chart places and paints the outdoor air point at ten times it.
#include <gtest/gtest.h>

#include <string>

#include "ui/charts/psychro_chart.h"
#include "ui/charts/recording_canvas.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

TEST_F(SelectionScreenTest, TypedOutdoorTemperatureIsTheChartsOutdoorPoint) {
  AddRow({.name = "QV-420", .c0 = 420});
  const struct {
    std::int16_t unit;  // 0 °C, 1 °F
    char sep;
    const char* keys;  // typed over the selected text; a final '-' negates
    const char* shown;
    double x;  // chart units: display temperature × 10
  } cases[] = {
      {0, '.', "12.34", "12.3", 123},   {0, ',', "12,34", "12,3", 123},  {0, '.', "0.05-", "-0.1", -1},
      {0, ',', "7,25-", "-7,3", -73},   {0, ',', "7.25-", "-40", -400}, {0, '.', "60", "50", 500},
      {0, ',', "45-", "-40", -400},     {1, '.', "53.6", "53.6", 536},   {1, ',', "4,06-", "-4,1", -41},
      {1, '.', "130", "122", 1220},     {1, ',', "0", "0", 0},           {1, ',', "122,1", "122", 1220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit == 0 ? "°C " : "°F ") + c.sep + " " + c.keys);
    units.Temperature = c.unit;
    sep = c.sep;
    Open();

    TextState box = screen->Focus(SelField::OutdoorTemp);
    for (const char* k = c.keys; *k; ++k)
      if (auto after = screen->Key(SelField::OutdoorTemp, box, *k)) box = *after;
    const SelectionOutcome out = screen->Confirm(SelField::OutdoorTemp);
    EXPECT_TRUE(out.confirmed);
    EXPECT_EQ(out.text, c.shown);

    const ProcessPoints points = ProcessPointsOf(state);
    EXPECT_NEAR(points.OA.x, c.x, 1e-9);
    const ChartBounds bounds = ChartBoundsFor(units);
    EXPECT_GE(points.OA.x, bounds.xMin);
    EXPECT_LE(points.OA.x, bounds.xMax);

    // The paint routine's first point dot is the outdoor air.
    RecordingCanvas canvas;
    ChartTexts texts;
    texts.decimalSeparator = sep;
    DrawChartProcess(canvas, state, units, texts);
    const DrawOp* dot = nullptr;
    for (const DrawOp& op : canvas.ops)
      if (op.kind == DrawOp::Dot && op.x2 == kPointDotPixels) {
        dot = &op;
        break;
      }
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->x1, c.x, 1e-9);
    EXPECT_NEAR(dot->y1, points.OA.y, 1e-9);
  }
}

}  // namespace
}  // namespace vs::test
