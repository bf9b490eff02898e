// The chart's mouse read-out: the air state inside the plot, nothing in the
// margins or above saturation, the units and the decimal separator.
#include "ui/charts/chart_readout.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace vs {
namespace {

UnitSettings Units(std::int16_t temperature, std::int16_t enthalpy = 0) {
  UnitSettings u;
  u.Temperature = temperature;
  u.Enthalpy = enthalpy;
  return u;
}

double Number(const std::string& text, char sep = '.') {
  const std::optional<double> v = ParseNumber(text, sep);
  EXPECT_TRUE(v.has_value()) << text;
  return v.value_or(0);
}

// 20 °C and 7.3 g/kg. Reference values from the psychrometric tables at
// 101.325 kPa: about 50 % RH, dew point 9.3 °C, wet bulb 13.8 °C; enthalpy by
// hand 1.006·20 + (1.805·20 + 2501)·0.0073 = 38.64 kJ/kg.
TEST(ChartReadout, AirStateInsideThePlot) {
  const ChartReadoutValues v = ShowChartReadout(200, 73, Units(0), '.');
  EXPECT_EQ(v[0], "20");
  EXPECT_NEAR(Number(v[1]), 13.8, 0.2);
  EXPECT_NEAR(Number(v[2]), 9.3, 0.2);
  EXPECT_NEAR(Number(v[3]), 50.3, 0.5);
  EXPECT_EQ(v[4], "7.3");
  EXPECT_EQ(v[5], "38.6");
  // Each shows at most one decimal.
  for (const std::string& s : v) {
    const std::size_t dot = s.find('.');
    EXPECT_TRUE(dot == std::string::npos || s.size() - dot - 1 == 1) << s;
  }
}

TEST(ChartReadout, OtherUnitsAndSeparator) {
  // The same air in °F and kcal/kg, with a decimal comma.
  const ChartReadoutValues f = ShowChartReadout(680, 73, Units(1, 1), ',');
  EXPECT_EQ(f[0], "68");
  EXPECT_NEAR(Number(f[2], ','), 9.3 * 1.8 + 32, 0.4);
  EXPECT_EQ(f[4], "7,3");
  EXPECT_NEAR(Number(f[5], ','), 38.64 / 4.18689, 0.05);

  const ChartReadoutValues c = ShowChartReadout(215, 84.6, Units(0), ',');
  EXPECT_EQ(c[0], "21,5");
  EXPECT_EQ(c[4], "8,5");  // 8.46 g/kg
}

TEST(ChartReadout, PoundsPerPoundToThreeDecimals) {
  const struct {
    double y;
    char sep;
    const char* humidity;
  } cases[] = {
      {84.6, '.', "0.008"},  // 8.46 g/kg
      {84.6, ',', "0,008"},
      {85.0, '.', "0.009"},  // a half rounds up
      {4.9, '.', "0"},       // below half a gram
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.humidity);
    const ChartReadoutValues v = ShowChartReadout(250, c.y, Units(0, 2), c.sep);
    EXPECT_EQ(v[4], c.humidity);
  }
  // The enthalpy in Btu/lb: 25 °C, 8.46 g/kg is 46.69 kJ/kg, 20.08 Btu/lb.
  EXPECT_NEAR(Number(ShowChartReadout(250, 84.6, Units(0, 2), '.')[5]), 20.08, 0.06);
}

TEST(ChartReadout, EmptyOutsideThePlotAndAboveSaturation) {
  const struct {
    const char* what;
    std::int16_t unit;
    double x, y;
  } cases[] = {
      {"left margin", 0, -401, 10},
      {"right margin", 0, 501, 10},
      {"below the temperature axis", 0, 200, -1},
      {"above the top", 0, 200, 371},
      {"right margin in °F", 1, 1221, 10},
      {"above saturation at 20 °C (14.7 g/kg)", 0, 200, 150},
      {"above saturation at -40", 0, -400, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShowChartReadout(c.x, c.y, Units(c.unit), '.'), ChartReadoutValues{});
  }
  // The edges of the plot still belong to it.
  EXPECT_EQ(ShowChartReadout(500, 0, Units(0), '.')[0], "50");
  EXPECT_EQ(ShowChartReadout(1220, 370, Units(1), '.')[0], "122");
  EXPECT_EQ(ShowChartReadout(-400, 0, Units(0), '.')[0], "-40");
  // Between saturation and the 20 °C margin case: 14.5 g/kg is still air.
  EXPECT_NE(ShowChartReadout(200, 145, Units(0), '.')[3], "");
}

// Negative values round as the mirror image of positive ones.
TEST(ChartReadout, NegativeTemperaturesRoundSymmetrically) {
  EXPECT_EQ(ShowChartReadout(-34.6, 1, Units(0), '.')[0], "-3.5");
  EXPECT_EQ(ShowChartReadout(-34.4, 1, Units(0), '.')[0], "-3.4");
}

TEST(ChartReadout, UnitTexts) {
  const struct {
    std::int16_t temperature, enthalpy;
    std::array<std::string, 6> texts;
  } cases[] = {
      {0, 0, {"°C", "°C", "°C", "%", "g/kg'", "kj/kg"}},
      {1, 1, {"°F", "°F", "°F", "%", "g/kg'", "kcal/kg"}},
      {0, 2, {"°C", "°C", "°C", "%", "lb/lb'", "Btu/lb"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ChartReadoutUnitTexts(Units(c.temperature, c.enthalpy)), c.texts);
}

}  // namespace
}  // namespace vs
