// The economic engine: catalogue row search, typed air volume, pressure
// limit, the two seasons against hand-computed values, savings and costs.
#include "economics/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "economics/payback.h"

namespace vs {
namespace {

// Efficiency cubic a3..a0 that is a0 + a1·q.
std::array<double, 4> Linear(double a0, double a1 = 0) { return {0, 0, a1, a0}; }

// Builds a catalogue row with flat efficiencies and type "0". Temperature efficiency is 75 % for
// heating and 70 % for cooling; enthalpy efficiency is 60 % and 55 %. FanCurveAirVolumeTest shows
// that type "0" has no pressure limit.
ModelRecord Row(std::string model, std::int32_t voltage, std::string frequency, std::string code,
                std::string speed, std::array<double, 5> curve) {
  ModelRecord r;
  r.ModelName = std::move(model);
  r.Voltage = voltage;
  r.Frequency = std::move(frequency);
  r.FanSpeedCode = std::move(code);
  r.FanSpeedName = std::move(speed);
  r.AirVolumeCurve = curve;
  r.TempEffHeat = Linear(75);
  r.TempEffCool = Linear(70);
  r.EnthEffHeat = Linear(60);
  r.EnthEffCool = Linear(55);
  r.TypeCode = "0";
  return r;
}

// Curve coefficients run from the fourth power of the pressure down to the constant, as
// FanCurveAirVolumeTest shows, so this row gives q at any pressure.
std::array<double, 5> Constant(double q) { return {0, 0, 0, 0, q}; }

PriceEntry Price(std::string model, double aerivo, double sensible, double conventional) {
  PriceEntry e;
  e.ModelName = std::move(model);
  e.AerivoPrice = aerivo;
  e.SensiblePrice = sensible;
  e.ConventionalPrice = conventional;
  return e;
}

SeasonFields Heating() {
  // Fields in order: indoor and outdoor temperature, indoor and outdoor humidity, hours a day,
  // days a month, months a year, energy cost and COP. 10 × 25 × 4 gives the 1000 operating hours
  // seen later.
  return {20, -5, 50, 80, 10, 25, 4, 3, 2};
}
SeasonFields Cooling() {
  return {26, 35, 50, 70, 10, 25, 4, 3, 2};
}

class CalculateTest : public ::testing::Test {
 protected:
  // The first three AV-250 rows each fail one test: frequency 60, voltage 220, or speed code and
  // name. The search must therefore reach the fourth row, whose "*" frequency matches the "50"
  // that Run passes.
  CalculateTest() {
    ModelRecord wrongFrequency = Row("AV-250", 230, "60", "1", "High", Constant(999));
    ModelRecord wrongVoltage = Row("AV-250", 220, "50", "1", "High", Constant(888));
    ModelRecord otherSpeed = Row("AV-250", 230, "50", "0", "Ex. High", Constant(777));
    ModelRecord any = Row("AV-250", 230, "*", "1", "High", {0, 0, 0, -0.5, 250});  // 200 at 100 Pa
    any.TempEffHeat = Linear(72, 0.01);  // 74 at 200 m3/h
    any.EnthEffCool = Linear(50, 0.02);  // 54 at 200 m3/h
    // AV-FLEX has no fan speed and a zero curve, so its air volume comes from the typed or
    // selected total.
    ModelRecord flex = Row("AV-FLEX", 230, "*", "", "", Constant(0));
    flex.TempEffHeat = Linear(70, 0.001);
    // Type 1 rows stop working above MaxStaticPressure; the type 2 row has the same limit but
    // ignores it.
    ModelRecord limited = Row("AV-500", 230, "50", "1", "High", Constant(500));
    limited.TypeCode = "1";
    limited.MaxStaticPressure = 150;
    ModelRecord unlimited = Row("AV-650", 230, "50", "1", "High", Constant(650));
    unlimited.TypeCode = "2";
    unlimited.MaxStaticPressure = 150;
    catalogue = {wrongFrequency, wrongVoltage, otherSpeed, any, flex, limited, unlimited};

    // An empty entry leads the table, and AV-650 has no entry at all. Each price is multiplied by
    // CalcUnits, so AV-250 costs 3 × 1000, 3 × 800 and 3 × 500.
    prices = {PriceEntry{}, Price("AV-250", 1000, 800, 500), Price("AV-FLEX", 2000, 1500, 900),
              Price("AV-500", 3000, 2000, 1000)};

    inputs.StaticPressure = 100;
    inputs.Heating = Heating();
    inputs.Cooling = Cooling();
    // The padded name still finds the AV-250 rows, as the first test's results show.
    state.CalcModel = " AV-250 ";
    state.CalcFanSpeed = "High";
    state.CalcUnits = 3;
  }

  void Run() { Calculate(state, inputs, catalogue, prices, units, {"230", "50"}); }

  ProductCatalogue catalogue;
  PriceTable prices;
  UnitSettings units;
  CalculationInputs inputs;
  CalculationState state;
};

// The wildcard row wins. Heating temperature efficiency 72 + 0.01 × 200 = 74 and cooling enthalpy
// efficiency 50 + 0.02 × 200 = 54 use the per-unit volume; the other two stay at Row's flat 70 and
// 60.
TEST_F(CalculateTest, FindsTheFirstRowOfModelSpeedAndPowerSupply) {
  Run();
  EXPECT_EQ(state.CalcFrequencyText, "*");
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 600);  // 200 m3/h per unit at 100 Pa, three units
  EXPECT_DOUBLE_EQ(state.HeatingResult.TempEfficiency, 74);
  EXPECT_DOUBLE_EQ(state.CoolingResult.TempEfficiency, 70);
  EXPECT_DOUBLE_EQ(state.HeatingResult.EnthalpyEfficiency, 60);
  EXPECT_DOUBLE_EQ(state.CoolingResult.EnthalpyEfficiency, 54);
  EXPECT_EQ(state.PriceAerivo, Money::FromUnits(3000));
  EXPECT_EQ(state.PriceSensible, Money::FromUnits(2400));
  EXPECT_EQ(state.PriceConventional, Money::FromUnits(1500));
  EXPECT_EQ(state.CalcFanSpeed, "High");
}

TEST_F(CalculateTest, FrequencyTextIsThatOfTheLastExaminedRow) {
  state.CalcFanSpeed = "Speed 5";  // no row has it
  Run();
  EXPECT_EQ(state.CalcFrequencyText, "*");
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 0);  // nothing found, so the start value stays
}

TEST_F(CalculateTest, NoRowFoundKeepsAirVolumeEfficienciesAndPrices) {
  Run();
  // An unknown model after a good run finds no row, so the first run's volume, efficiencies and
  // prices carry over.
  state.CalcModel = "AV-999";
  inputs.Heating.Out_Temp = 0;
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 600);
  EXPECT_DOUBLE_EQ(state.HeatingResult.TempEfficiency, 74);
  EXPECT_DOUBLE_EQ(state.CoolingResult.EnthalpyEfficiency, 54);
  EXPECT_EQ(state.PriceAerivo, Money::FromUnits(3000));
  EXPECT_EQ(state.CalcFrequencyText, "*");
  // The seasons are still recomputed with the kept values: 0 - (0 - 20) * 0.74.
  EXPECT_DOUBLE_EQ(state.HeatingResult.SupplyTemp, 14.8);
}

TEST_F(CalculateTest, ModelWithoutPriceEntryKeepsThePrices) {
  Run();
  // AV-650 is found (650 × 3 = 1950), but it has no price entry, so the AV-250 prices stay.
  state.CalcModel = "AV-650";
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 1950);
  EXPECT_EQ(state.PriceAerivo, Money::FromUnits(3000));
  EXPECT_EQ(state.PriceConventional, Money::FromUnits(1500));
}

TEST_F(CalculateTest, TypeOneRowsCannotWorkAboveTheirPressureLimit) {
  state.CalcModel = "AV-500";
  inputs.StaticPressure = 150;
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 1500);

  state.PayBackYear = 7;
  inputs.StaticPressure = 151;
  Run();
  // One pascal above the limit the volume is 0, so both loads and all annual costs are zero.
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 0);
  EXPECT_DOUBLE_EQ(state.HeatingResult.RecoveredLoad, 0);
  EXPECT_DOUBLE_EQ(state.CoolingResult.RecoveredLoad, 0);
  EXPECT_TRUE(state.AnnualCostAerivo.IsZero());
  EXPECT_TRUE(state.AnnualCostConventional.IsZero());
  // With nothing saved, the pay-back search leaves the year it was given.
  FindPayBackYear(state);
  EXPECT_EQ(state.PayBackYear, 7);

  state.CalcModel = "AV-650";  // type 2: the limit does not apply
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 1950);
}

TEST_F(CalculateTest, EmptyTypedAirVolumeTakesTheSelectionsTotal) {
  units.Airflow = 1;  // l/s
  inputs.DecimalSeparator = ',';
  // An empty AirVolumeText takes TotalSupplyAir and is written back with the ',' separator. 1234.5
  // l/s × 3.6 = 4444.2 m3/h in all, 2222.1 per unit for the efficiency, and the price is 2 × 2000.
  inputs.TotalSupplyAir = 1234.5;
  state.CalcModel = "AV-FLEX";
  state.CalcUnits = 2;
  Run();
  EXPECT_EQ(inputs.AirVolumeText, "1234,5");
  EXPECT_EQ(state.CalcFanSpeed, "");
  EXPECT_NEAR(state.CalcAirVolume, 4444.2, 1e-9);  // 1234.5 l/s in m3/h
  EXPECT_NEAR(state.HeatingResult.TempEfficiency, 70 + 0.001 * 2222.1, 1e-9);
  EXPECT_EQ(state.PriceAerivo, Money::FromUnits(4000));

  // The field now holds a text; a later calculation uses what is typed.
  inputs.AirVolumeText = "600";
  inputs.TotalSupplyAir = 9999;
  Run();
  EXPECT_EQ(inputs.AirVolumeText, "600");
  // 600 l/s × 3.6 = 2160 m3/h; TotalSupplyAir is no longer read.
  EXPECT_NEAR(state.CalcAirVolume, 2160, 1e-9);
}

// Fan-speed code "4" has no name but an air-volume curve: the code decides
// that the volume follows the curve, not the empty name.
TEST_F(CalculateTest, CodeWithoutANameStillUsesItsCurve) {
  catalogue.push_back(Row("AV-4", 230, "50", "4", "", {0, 0, 0, -0.5, 300.4}));
  state.CalcModel = "AV-4";
  state.CalcFanSpeed = "";
  state.CalcUnits = 2;
  inputs.TotalSupplyAir = 999;
  Run();
  EXPECT_EQ(inputs.AirVolumeText, "");  // not taken over as a typed volume
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 500.8);  // 250.4 m3/h per unit at 100 Pa
}

TEST_F(CalculateTest, ZeroUnitsTakeTheWholeAirVolumeAsOneUnit) {
  state.CalcModel = "AV-FLEX";
  // Zero units treat the typed 1000 m3/h as a single unit. The efficiency is 70 + 0.001 × 1000 =
  // 71, and the price times zero units is zero.
  state.CalcUnits = 0;
  inputs.AirVolumeText = "1000";
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 1000);
  EXPECT_DOUBLE_EQ(state.HeatingResult.TempEfficiency, 71);
  EXPECT_TRUE(state.PriceAerivo.IsZero());

  state.CalcModel = "AV-250";  // with a fan curve: no air volume, efficiencies at the curve's
  state.CalcFanSpeed = "High";
  Run();
  EXPECT_DOUBLE_EQ(state.CalcAirVolume, 0);
  // The efficiency is 72 + 0.01 × 200, taken at the curve's per-unit volume even though the total
  // is zero.
  EXPECT_DOUBLE_EQ(state.HeatingResult.TempEfficiency, 74);
}

TEST_F(CalculateTest, ReadsDisplayUnitsAndWholeCounts) {
  units.Temperature = 1;  // °F
  units.Pressure = 1;     // mmH2O
  inputs.StaticPressure = 10;  // 98.0665 Pa, whole-rounded
  inputs.Heating.In_Temp = 68;
  inputs.Heating.Out_Temp = 23;
  inputs.Cooling.Out_Temp = 95;
  inputs.Heating.Hour_Day = 10.5;  // halves to even
  inputs.Heating.Day_Month = 11.5;
  inputs.Heating.Month_Year = 3.4;
  Run();
  // 10 mmH2O is 98.0665 Pa, rounded to whole pascals; 68, 23 and 95 °F are 20, -5 and 35 °C.
  EXPECT_DOUBLE_EQ(state.CalcStaticPressure, 98);
  EXPECT_NEAR(state.Inp_Heating.In_Temp, 20, 1e-12);
  EXPECT_NEAR(state.Inp_Heating.Out_Temp, -5, 1e-12);
  EXPECT_NEAR(state.Inp_Cooling.Out_Temp, 35, 1e-12);
  EXPECT_EQ(state.Inp_Heating.Hour_Day, 10);
  // Counts round half to even: 10.5 gives 10, 11.5 gives 12 and 3.4 gives 3, so 10 × 12 × 3 = 360
  // hours.
  EXPECT_EQ(state.Inp_Heating.Day_Month, 12);
  EXPECT_EQ(state.Inp_Heating.Month_Year, 3);
  EXPECT_DOUBLE_EQ(state.HeatingResult.OperatingHours, 360);
  EXPECT_DOUBLE_EQ(state.Inp_Heating.In_RH, 50);
  EXPECT_DOUBLE_EQ(state.Inp_Cooling.Cop, 2);
}

TEST_F(CalculateTest, AnnualCostsRankTheThreeCasesAndMatchTheSaving) {
  Run();
  EXPECT_LT(state.AnnualCostAerivo, state.AnnualCostSensible);
  EXPECT_LT(state.AnnualCostSensible, state.AnnualCostConventional);
  // The conventional minus the Aerivo cost is the saving before the loads
  // are tenth-rounded: within 0.05 kW per season of it.
  double diff = (state.AnnualCostConventional - state.AnnualCostAerivo).ToDouble();
  double saved = TotalMoneySaved(state).ToDouble();
  // Tenth-rounding may move each season's load by up to 0.05 kW. 0.05 × 1000 h × 3 / 2 is 75 per
  // season, plus a margin of 1.
  double slack = 2 * 0.05 * 1000 * 3 / 2 + 1;  // two seasons, 1000 h, cost 3, COP 2
  EXPECT_NEAR(diff, saved, slack);
  EXPECT_GT(saved, 0);
}

TEST_F(CalculateTest, ZeroCopGivesNoCostsAndNoTotalSaving) {
  // A cooling COP of 0 zeroes all three annual costs and the total saving, though the heating
  // season alone still saves.
  inputs.Cooling.Cop = 0;
  Run();
  EXPECT_TRUE(state.AnnualCostAerivo.IsZero());
  EXPECT_TRUE(state.AnnualCostSensible.IsZero());
  EXPECT_TRUE(state.AnnualCostConventional.IsZero());
  EXPECT_TRUE(TotalMoneySaved(state).IsZero());
  EXPECT_TRUE(SeasonMoneySaved(state.Inp_Cooling, state.CoolingResult).IsZero());
  EXPECT_GT(SeasonMoneySaved(state.Inp_Heating, state.HeatingResult), Money());
}

TEST(FanCurveAirVolumeTest, CurveAndLimits) {
  ModelRecord r;
  // With limit 100, type "1" at 100 Pa gives 1 - 200 + 500 = 301; at 100.5 Pa, or at 101 Pa with "
  // 1", it gives 0. At 200 Pa the curve gives 16 - 400 + 500 = 116. At 300 Pa it gives -19, which
  // counts as 0.
  r.AirVolumeCurve = {1e-8, 0, 0, -2, 500};  // p^4 / 1e8 - 2p + 500
  r.MaxStaticPressure = 100;
  const struct {
    const char* type;
    double p;
    double q;
  } cases[] = {
      {"1", 100, 301},   // at the limit it still works
      {"1", 100.5, 0},   // above it not
      {" 1", 101, 0},    // the type is read as a number
      {"2", 200, 116},
      {"0", 200, 116},
      {"x", 200, 116},   // not a number: 0
      {"0", 0, 500},
      {"0", 300, 0},     // 81 - 600 + 500 < 0
  };
  for (const auto& c : cases) {
    r.TypeCode = c.type;
    EXPECT_NEAR(FanCurveAirVolume(r, c.p), c.q, 1e-9) << c.type << " " << c.p;
  }
}

// Values worked by hand: x(20 °C, 50 %) = 7.2555 g/kg -> 7.3,
// x(-5 °C, 80 %) over ice = 1.979 g/kg -> 2.0.
TEST(ComputeSeasonTest, HeatingByHand) {
  SeasonInput s{20, -5, 50, 80, 10, 25, 4, 3, 2};
  SeasonResult r;
  r.TempEfficiency = 75.4;
  r.EnthalpyEfficiency = 60;
  // Efficiencies are in percent and the volume is 500 m3/h. Enthalpy is 1.006 t + x (2501 + 1.805
  // t), with x in kg/kg taken from humidity rounded to a tenth of a g/kg.
  ComputeSeason(s, r, 500, Season::Heating);
  EXPECT_NEAR(r.IndoorEnthalpy, 20.12 + 2537.1 * 0.0073, 1e-9);
  EXPECT_NEAR(r.OutdoorEnthalpy, -5.03 + 2491.975 * 0.002, 1e-9);
  EXPECT_DOUBLE_EQ(r.SupplyTemp, 13.9);  // -5 + 25 * 0.754 = 13.85
  // Supply enthalpy is outdoor plus 60 % of the indoor-outdoor difference: -0.046 + 0.6 × 38.687 =
  // 23.166, rounded to a tenth.
  EXPECT_DOUBLE_EQ(r.SupplyEnthalpy, 23.2);  // 23.166
  EXPECT_NEAR(r.SupplyRH, 37.3, 0.2);
  // The sensible exchanger keeps the outdoor 0.002 kg/kg at the rounded supply temperature 13.9,
  // while the conventional ventilator supplies outdoor air unchanged.
  EXPECT_NEAR(r.SensibleSupplyEnthalpy, 13.9834 + 2526.0895 * 0.002, 1e-9);
  EXPECT_DOUBLE_EQ(r.ConventionalSupplyEnthalpy, r.OutdoorEnthalpy);
  EXPECT_DOUBLE_EQ(r.RecoveredLoad, 3.9);  // 23.246 * 1.2 * 500 / 3600 = 3.874
  EXPECT_DOUBLE_EQ(r.OperatingHours, 1000);
}

TEST(ComputeSeasonTest, CoolingSupplyTemperatureAndLoadSign) {
  SeasonInput s{26, 35, 50, 70, 10, 25, 4, 3, 2};
  SeasonResult r;
  r.TempEfficiency = 70;
  r.EnthalpyEfficiency = 60;
  ComputeSeason(s, r, 500, Season::Cooling);
  EXPECT_DOUBLE_EQ(r.SupplyTemp, 28.7);  // 35 - 9 * 0.7
  // In cooling the load is outdoor minus supply enthalpy, so it stays positive when the supply is
  // the cooler air.
  EXPECT_GT(r.OutdoorEnthalpy, r.SupplyEnthalpy);
  EXPECT_GT(r.RecoveredLoad, 0);
  // trunc(x × 10 + 0.5) / 10 rounds the positive load half up to a tenth.
  EXPECT_DOUBLE_EQ(r.RecoveredLoad,
                   std::trunc((r.OutdoorEnthalpy - r.SupplyEnthalpy) * 1.2 * 500 / 3600 * 10 + 0.5) / 10);
}

// Dry outdoor air at 0 °C has an enthalpy of 0; an efficiency that brings
// the supply to 31.0 kJ/kg recovers 31 * 1.2 * 500 / 3600 = 5.1667 kW.
TEST(ComputeSeasonTest, RecoveredLoadAndSavingOfTheWorkedExample) {
  SeasonInput s{20, 0, 50, 0, 10, 25, 4, 3, 2};
  SeasonResult r;
  // The efficiency is the fraction of the indoor enthalpy of 38.64 kJ/kg that gives exactly 31,
  // since the outdoor air is 0.
  r.EnthalpyEfficiency = 31.0 / (20.12 + 2537.1 * 0.0073) * 100;
  ComputeSeason(s, r, 500, Season::Heating);
  EXPECT_DOUBLE_EQ(r.OutdoorEnthalpy, 0);
  EXPECT_DOUBLE_EQ(r.SupplyEnthalpy, 31);
  EXPECT_DOUBLE_EQ(r.RecoveredLoad, 5.2);
  EXPECT_EQ(SeasonMoneySaved(s, r), Money::FromUnits(7800));  // 3 * 2.6 * 1000
}

TEST(SeasonMoneySavedTest, WholeRoundingAndZeroCop) {
  SeasonInput s;
  SeasonResult r;
  s.Energy_Cost = 0.25;
  s.Cop = 2;
  // The saving is load × hours × cost / COP, rounded to whole units with halves away from zero.
  r.OperatingHours = 3;
  const struct {
    double load;
    std::int64_t saved;
  } cases[] = {{4, 2}, {6.6, 2}, {-4, -2}, {-6.6, -2}, {0, 0}};  // 1.5 -> 2, 2.475 -> 2, mirrored
  for (const auto& c : cases) {
    r.RecoveredLoad = c.load;
    EXPECT_EQ(SeasonMoneySaved(s, r), Money::FromUnits(c.saved)) << c.load;
  }
  // A zero COP gives a zero saving.
  s.Cop = 0;
  r.RecoveredLoad = 4;
  EXPECT_TRUE(SeasonMoneySaved(s, r).IsZero());
}

}  // namespace
}  // namespace vs
