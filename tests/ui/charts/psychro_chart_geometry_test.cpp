// The chart's geometry: bounds per temperature unit, where the humidity
// curves leave the plot, where the humidity grid lines start, the process
// points and the load markers.
#include "ui/charts/psychro_chart_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/psychrometrics.h"
#include "support/winter_selection.h"

namespace vs {
namespace {

UnitSettings Units(std::int16_t temperature, std::int16_t enthalpy = 0) {
  UnitSettings u;
  u.Temperature = temperature;
  u.Enthalpy = enthalpy;
  return u;
}

// The display temperature at which phi's humidity reaches `gramsPerKg`,
// found by bisection (the chart itself scans in steps).
double Crossing(const UnitSettings& u, double phi, double gramsPerKg) {
  double lo = TemperatureToDisplay(u, -40), hi = TemperatureToDisplay(u, 50);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (HumidityRatio(TemperatureToInternal(u, mid), phi) * 1000 > gramsPerKg ? hi : lo) = mid;
  }
  return hi;
}

TEST(ChartGeometry, BoundsPerTemperatureUnit) {
  const struct {
    std::int16_t unit;
    double left, top, right, bottom, scaleWidth;
  } cases[] = {
      {0, -450, 420, 600, -100, 1050},
      {1, -450, 470, 1320, -200, 1770},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    const UnitSettings u = Units(c.unit);
    const ChartBounds b = ChartBoundsFor(u);
    // The plot spans -40 to 50 °C in the display unit, 0 to 37 g/kg.
    EXPECT_NEAR(b.xMin, 10 * TemperatureToDisplay(u, -40), 1e-9);
    EXPECT_NEAR(b.xMax, 10 * TemperatureToDisplay(u, 50), 1e-9);
    EXPECT_EQ(b.yMin, 0);
    EXPECT_EQ(b.yMax, 370);
    EXPECT_EQ(b.Left(), c.left);
    EXPECT_EQ(b.Top(), c.top);
    EXPECT_EQ(b.Right(), c.right);
    EXPECT_EQ(b.Bottom(), c.bottom);
    EXPECT_EQ(b.ScaleWidth(), c.scaleWidth);
  }
}

TEST(ChartGeometry, CurvesEndAtTheTopOrTheHumidityAxis) {
  for (std::int16_t unit : {0, 1}) {
    const UnitSettings u = Units(unit);
    const ChartBounds b = ChartBoundsFor(u);
    const int firstT = static_cast<int>(b.xMin / 10);
    for (int percent = 10; percent <= 100; percent += 10) {
      SCOPED_TRACE(testing::Message() << "unit " << unit << ", " << percent << " %");
      const double phi = percent / 100.0;
      const HumidityCurve curve = RelativeHumidityCurve(b, u, percent);
      EXPECT_EQ(curve.label, std::to_string(percent));
      ASSERT_FALSE(curve.points.empty());
      // Every point before the last is on a whole display degree.
      for (std::size_t i = 0; i + 1 < curve.points.size(); ++i) {
        EXPECT_EQ(curve.points[i].x, 10.0 * (firstT + static_cast<int>(i)));
        EXPECT_LE(curve.points[i].y, b.yMax);
      }
      const double atAxis = HumidityRatio(TemperatureToInternal(u, b.xMax / 10), phi) * 10000;
      const ChartPoint end = curve.points.back();
      if (atAxis <= b.yMax) {
        EXPECT_EQ(end, (ChartPoint{b.xMax, atAxis}));
        EXPECT_EQ(curve.points.size(), static_cast<std::size_t>((b.xMax - b.xMin) / 10 + 1));
      } else {
        // The exit is the first tenth of a display degree above 37 g/kg,
        // and the curve stops at the first whole degree above it.
        const double tc = Crossing(u, phi, 37);
        EXPECT_EQ(end, (ChartPoint{std::floor(10 * tc) + 1, b.yMax}));
        EXPECT_EQ(curve.points.size(), static_cast<std::size_t>(std::ceil(tc) - firstT + 1));
      }
    }
  }
}

// Reference: saturated air holds 36.6 g/kg at 35 °C and 38.7 g/kg at 36 °C,
// so the 100 % curve leaves the top between them.
TEST(ChartGeometry, SaturationCurveLeavesTheTopNear35Celsius) {
  const HumidityCurve c = RelativeHumidityCurve(ChartBoundsFor(Units(0)), Units(0), 100);
  EXPECT_GT(c.points.back().x, 350);
  EXPECT_LT(c.points.back().x, 360);
  // The same temperature in °F: 95 to 96.8 °F.
  const HumidityCurve f = RelativeHumidityCurve(ChartBoundsFor(Units(1)), Units(1), 100);
  EXPECT_GT(f.points.back().x, 950);
  EXPECT_LT(f.points.back().x, 968);
}

TEST(ChartGeometry, HumidityGridLinesStartRightOfSaturation) {
  for (std::int16_t unit : {0, 1}) {
    const UnitSettings u = Units(unit);
    const ChartBounds b = ChartBoundsFor(u);
    for (int v : {1, 2, 10, 20, 37}) {
      SCOPED_TRACE(testing::Message() << "unit " << unit << ", " << v << " g/kg");
      const double tc = Crossing(u, 1, v);
      const double firstT = b.xMin / 10;
      const double expected = firstT + 0.2 * (std::floor((tc - firstT) / 0.2) + 1);
      const std::optional<double> start = HumidityLineStart(b, u, v);
      ASSERT_TRUE(start.has_value());
      EXPECT_NEAR(*start, expected, 1e-9);
    }
  }
  // Reference: 10 g/kg saturates at 14.0 °C (9.98 g/kg), so the line starts at 14.2.
  EXPECT_NEAR(*HumidityLineStart(ChartBoundsFor(Units(0)), Units(0), 10), 14.2, 1e-9);
}

void ExpectPoint(const ChartPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(ChartGeometry, ProcessPointsInChartUnits) {
  const ProcessPoints p = ProcessPointsOf(test::WinterWithHeaters());
  ExpectPoint(p.OA, -50, 20);
  ExpectPoint(p.OA2, 50, 20);
  ExpectPoint(p.RA, 200, 73);
  ExpectPoint(p.EA, 30, 45);  // 4.46 g/kg shows as 4.5
  ExpectPoint(p.SA, 140, 58);
  ExpectPoint(p.SA2, 220, 58);
}

TEST(ChartGeometry, LoadMarkersInWinter) {
  const LoadMarkers m = LoadMarkersOf(ProcessPointsOf(test::WinterWithHeaters()), ChartBoundsFor(Units(0)));
  EXPECT_DOUBLE_EQ(m.length, 210);  // 1050 / 5: outdoor colder than room
  ExpectPoint(m.P1, -10, 283);
  // Slope +1 through P1: y = x + 293; slope -1 through OA2: y = 70 - x.
  ExpectPoint(m.Q, -111.5, 181.5);
  ExpectPoint(m.P2, 0, 198);  // B / 1.5 = 140 from SA
  // y = x + 198 meets y = 70 - x.
  ExpectPoint(m.Q2, -64, 134);
}

TEST(ChartGeometry, ShorterMarkersInSummer) {
  SelectionState s;
  s.OutdoorTempDisplay = 32;
  s.OutdoorAir.x = 19;
  s.PreheatedTempDisplay = 32;
  s.PreheatedAir.x = 19;
  s.RoomTempDisplay = 26;
  s.RoomAir.x = 10.5;
  s.SupplyTempDisplay = 28;
  s.SupplyAir.x = 13;
  const LoadMarkers m = LoadMarkersOf(ProcessPointsOf(s), ChartBoundsFor(Units(0)));
  EXPECT_DOUBLE_EQ(m.length, 131.25);  // 1050 / 8
  ExpectPoint(m.P1, 260 - 131.25, 105 + 131.25);
  ExpectPoint(m.P2, 280 - 87.5, 130 + 87.5);
  // Q lies on both lines.
  EXPECT_NEAR(m.Q.y - m.Q.x, m.P1.y - m.P1.x, 1e-9);
  EXPECT_NEAR(m.Q.x + m.Q.y, 320 + 190, 1e-9);
  // In °F the picture is wider, and so is the marker: 1770 / 8.
  EXPECT_DOUBLE_EQ(LoadMarkersOf(ProcessPointsOf(s), ChartBoundsFor(Units(1))).length, 221.25);
}

TEST(ChartGeometry, MarkerTextCorner) {
  const ChartBounds b = ChartBoundsFor(Units(0));
  const struct {
    const char* what;
    ChartPoint a, b;
    double fraction, width;
    ChartPoint corner;
  } cases[] = {
      {"three quarters up", {-10, 283}, {-111.5, 181.5}, 0.75, 40, {-111.5 + 76.125 - 40, 181.5 + 76.125}},
      {"half way", {0, 198}, {-64, 134}, 0.5, 20, {-32 - 20, 166}},
      {"would start left of xMin", {-300, 100}, {-380, 20}, 0.5, 200, {-400, 60}},
      {"ends exactly at xMin plus its width", {-300, 100}, {-380, 20}, 0.5, 60, {-400, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartPoint p = MarkerTextCorner(c.a, c.b, c.fraction, c.width, b);
    ExpectPoint(p, c.corner.x, c.corner.y);
  }
}

}  // namespace
}  // namespace vs
