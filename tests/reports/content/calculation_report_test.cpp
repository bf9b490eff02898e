// The calculation report's cells for a fixed calculation state.
#include <gtest/gtest.h>

#include <string>

#include "economics/calculation.h"
#include "reports/content/calculation_report.h"
#include "reports/content/report_cells.h"
#include "ui/calculation/calculation_fixture.h"

namespace vs::test {
namespace {

// Report calls Open and then overwrites the state with fixed inputs and results before it builds
// the report from the screen. Tests change units or separators before they call it.
class CalculationReportTest : public CalcScreenTest {
 protected:
  ReportContent Report() {
    Open();
    CalculationState& c = env.calculation;
    c.CalcModel = "AV-150";
    c.CalcFanSpeed = "Ex. High";
    c.CalcUnits = 3;
    c.CalcAirVolume = 600;
    // The nine inputs each map to one cell: here 20, 0, 50.5, 10, 0.25 and 3 appear in C19, C15,
    // C16, C23, C28 and C29.
    c.Inp_Heating = {20, 0, 40, 50.5, 10, 22, 5, 0.25, 3};
    c.Inp_Cooling = {26, 33, 50, 65, 8, 20, 4, 0.3, 0};
    c.HeatingResult.OutdoorEnthalpy = 9.4;
    c.HeatingResult.IndoorEnthalpy = 34.9;
    c.HeatingResult.SupplyEnthalpy = 27.6;
    c.HeatingResult.SupplyTemp = 14.5;
    c.HeatingResult.SupplyRH = 47.36;
    c.HeatingResult.RecoveredLoad = 3.7;
    c.HeatingResult.TempEfficiency = 72.36;
    // A value above a thousand makes the heating column show grouping: G10 reads "1,234.6".
    c.HeatingResult.EnthalpyEfficiency = 1234.56;
    c.CoolingResult.OutdoorEnthalpy = 81.2;
    c.CoolingResult.IndoorEnthalpy = 52.9;
    c.CoolingResult.SupplyEnthalpy = 60.1;
    c.CoolingResult.SupplyTemp = 28.2;
    c.CoolingResult.SupplyRH = 61.04;
    c.CoolingResult.RecoveredLoad = 4.2;
    c.CoolingResult.TempEfficiency = 72.36;
    c.CoolingResult.EnthalpyEfficiency = 60;
    c.PriceAerivo = *Money::FromDouble(1234.56);
    c.PriceSensible = *Money::FromDouble(700);
    c.PriceConventional = *Money::FromDouble(400);
    c.AnnualCostAerivo = *Money::FromDouble(1234.56);
    // A negative annual cost shows that the cut to whole units goes toward zero: -99.99 shows as
    // -99 in D40.
    c.AnnualCostSensible = *Money::FromDouble(-99.99);
    c.AnnualCostConventional = *Money::FromDouble(2000);
    return BuildCalculationReport(*screen);
  }
};

// The heating efficiencies are preformatted texts with grouping. The cooling ones are numbers
// shown through the cell's one-decimal format, so H10 holds 60 but reads "60.0".
TEST_F(CalculationReportTest, EfficienciesAsTextsInHeatingAndNumbersInCooling) {
  const ReportContent r = Report();
  EXPECT_EQ(r.templateName, "Calculation.xltx");
  EXPECT_FALSE(r.tidySheets);
  EXPECT_EQ(TextAt(r, "B7"), "1.Selected Aerivo model & Fan Speed");
  EXPECT_EQ(TextAt(r, "B8"), "AV-150 x 3 unit");
  EXPECT_EQ(TextAt(r, "C8"), "Ex. High");
  EXPECT_EQ(TextAt(r, "G8"), "Heating (Winter)");
  EXPECT_EQ(TextAt(r, "H8"), "Cooling (Summer)");
  EXPECT_EQ(TextAt(r, "G9"), "72.4");
  EXPECT_EQ(TextAt(r, "G10"), "1,234.6");
  EXPECT_EQ(NumberAt(r, "H9"), 72.4);
  EXPECT_EQ(NumberAt(r, "H10"), 60);
  EXPECT_EQ(ShownAt(r, "H10"), "60.0");
}

// The load cells are not the stored RecoveredLoad figures. They come from enthalpy differences and
// the air volume, to two decimals. Humidities keep one decimal: 47.36 gives 47.4 and 61.04 gives
// 61.
TEST_F(CalculationReportTest, ConditionsAndLoads) {
  const ReportContent r = Report();
  EXPECT_EQ(NumberAt(r, "C15"), 0);
  EXPECT_EQ(NumberAt(r, "D15"), 33);
  EXPECT_EQ(NumberAt(r, "C16"), 50.5);
  EXPECT_EQ(NumberAt(r, "G15"), 14.5);
  EXPECT_EQ(NumberAt(r, "G16"), 47.4);
  EXPECT_EQ(NumberAt(r, "H16"), 61);
  EXPECT_EQ(NumberAt(r, "C19"), 20);
  EXPECT_EQ(NumberAt(r, "D20"), 50);
  // (34.9 - 27.6) × 1.2 × 600 / 3600 = 1.46; (60.1 - 52.9) → 1.44;
  // (27.6 - 9.4) → 3.64; (81.2 - 60.1) → 4.22.
  EXPECT_EQ(NumberAt(r, "G19"), 1.46);
  EXPECT_EQ(NumberAt(r, "H19"), 1.44);
  EXPECT_EQ(NumberAt(r, "G20"), 3.64);
  EXPECT_EQ(NumberAt(r, "H20"), 4.22);
  EXPECT_EQ(NumberAt(r, "C23"), 10);
  EXPECT_EQ(NumberAt(r, "D25"), 4);
  EXPECT_EQ(NumberAt(r, "C28"), 0.25);
  EXPECT_EQ(NumberAt(r, "C29"), 3);
  EXPECT_EQ(NumberAt(r, "D29"), 0);
  EXPECT_EQ(TextAt(r, "B15"), "Dry bulb temperature(°C)");
  EXPECT_EQ(TextAt(r, "F19"), "Aerivo(kW)");
}

// °F: every temperature converted, none rounded.
TEST_F(CalculationReportTest, FahrenheitTemperaturesUnrounded) {
  // Setting 1 selects °F before the cells are built. For example 14.5 × 9/5 + 32 = 58.1 and 28.2
  // gives 82.76, compared within a tolerance because the products carry binary error.
  env.units.Temperature = 1;
  const ReportContent r = Report();
  EXPECT_EQ(NumberAt(r, "C19"), 68);
  EXPECT_EQ(NumberAt(r, "C15"), 32);
  EXPECT_NEAR(NumberAt(r, "G15"), 58.1, 1e-12);
  EXPECT_NEAR(NumberAt(r, "H15"), 82.76, 1e-12);
  EXPECT_EQ(TextAt(r, "B19"), "Dry bulb temperature(°F)");
}

TEST_F(CalculationReportTest, PayBackFigures) {
  const ReportContent r = Report();
  const CalculationState& c = env.calculation;
  EXPECT_EQ(TextAt(r, "B31"), "3.Pay Back");
  // C34 is checked against SeasonMoneySaved itself, so the test follows that function rather than
  // a fixed sum.
  EXPECT_EQ(NumberAt(r, "C34"), SeasonMoneySaved(c.Inp_Heating, c.HeatingResult).ToDouble());
  EXPECT_GT(NumberAt(r, "C34"), 0);
  EXPECT_EQ(NumberAt(r, "D34"), 0);  // the cooling COP is 0
  EXPECT_EQ(TextAt(r, "C35"), "3.7");
  EXPECT_EQ(TextAt(r, "D35"), "4.2");
  // A price keeps its cents; an annual cost is cut to whole units first.
  EXPECT_EQ(TextAt(r, "C39"), MoneyText(*Money::FromDouble(1234.56), env.currency));
  EXPECT_EQ(TextAt(r, "D39"), MoneyText(*Money::FromDouble(1234), env.currency));
  EXPECT_EQ(TextAt(r, "D40"), MoneyText(*Money::FromDouble(-99), env.currency));
  EXPECT_EQ(TextAt(r, "C39"), "1,234.56");
  // With the default currency, the price keeps "1,234.56", while the annual cost reads "1,234.00"
  // after the cut.
  EXPECT_EQ(TextAt(r, "D39"), "1,234.00");
  EXPECT_EQ(TextAt(r, "C38"), "$");
  // The symbol stands bare above the prices and in parentheses above the annual costs.
  EXPECT_EQ(TextAt(r, "D38"), "($)");
  EXPECT_EQ(TextAt(r, "B34"), "Money saved($)");
  EXPECT_EQ(TextAt(r, "B39"), "Aerivo");
  // rfind at offset 0 checks only that the note starts with this text, so the rest of it may vary.
  EXPECT_EQ(TextAt(r, "B59").rfind("This calculated value is an approximate value", 0), 0u);
}

// The general separator and the currency's own pair are both set. Texts and shown numbers take the
// comma, grouping takes the dot, and stored numbers stay 72.4.
TEST_F(CalculationReportTest, GermanSeparators) {
  env.separator = ',';
  env.currency.decimalSeparator = ",";
  env.currency.groupSeparator = ".";
  const ReportContent r = Report();
  EXPECT_EQ(TextAt(r, "G9"), "72,4");
  EXPECT_EQ(TextAt(r, "G10"), "1.234,6");
  EXPECT_EQ(NumberAt(r, "H9"), 72.4);
  EXPECT_EQ(ShownAt(r, "H9"), "72,4");
  EXPECT_EQ(TextAt(r, "C35"), "3,7");
}

// Three pictures: the heating one at F22, and the cooling one placed exactly 5 past the heating
// picture's width so the two sit side by side. The third is anchored at B43 with its own width.
TEST_F(CalculationReportTest, PicturesSideBySide) {
  const ReportContent r = Report();
  ASSERT_EQ(r.pictures.size(), 3u);
  const ReportPicture& heating = r.pictures[0];
  const ReportPicture& cooling = r.pictures[1];
  EXPECT_EQ(CellName(heating.anchor), "F22");
  EXPECT_DOUBLE_EQ(heating.width, 216 * 0.75 * 0.8);
  EXPECT_EQ(cooling.kind, ReportPictureKind::CoolingLoadChart);
  EXPECT_DOUBLE_EQ(cooling.left, heating.width + 5);
  EXPECT_EQ(CellName(r.pictures[2].anchor), "B43");
  EXPECT_DOUBLE_EQ(r.pictures[2].width, 457 * 0.75 * 1.3);
}

// Rounding to one decimal happens before grouping. So 999.96 becomes "1,000.0" and gains a
// separator, and a negative keeps its sign ahead of the groups.
TEST(GroupedTenthText, Table) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{72.36, "72.4"}, {0, "0.0"}, {999.96, "1,000.0"}, {1234567.84, "1,234,567.8"}, {-1234.56, "-1,234.6"}};
  for (const Case& c : cases) EXPECT_EQ(GroupedTenthText(c.v, '.', ","), c.text) << c.v;
}

}  // namespace
}  // namespace vs::test
