// Air volume of a row at an operating point, efficiencies, heater power and
// rise, the exhaust saturation limit and the power-supply lookups.
#include "selection/model_performance.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/psychrometrics.h"
#include "selection_fixture.h"

namespace vs::test {
namespace {

// One table row: the catalogue row, the operating point, unit codes, the air side, the rounding
// and the "N/A" handling, along with the expected result.
struct AirVolumeCase {
  const char* name;
  RowDef row;
  OperatingPoint point;
  // 0 is Pa, 1 is mmH2O and 2 is InH2O, as the table rows show.
  std::int16_t pressureUnit;
  // 0 is m3/h and 1 is l/s.
  std::int16_t airflowUnit;
  AirSide side;
  VolumeRounding rounding;
  NotApplicablePressure notApplicable;
  double expected;
};

TEST(RealAirVolume, Table) {
  // c1 = 1 and c0 = 0 make the curve return the pressure it saw, in Pa.
  const RowDef identity{.c0 = 0, .c1 = 1};
  // The short names keep each table row on a line or two.
  constexpr auto kWhole = VolumeRounding::Whole;
  constexpr auto kExact = VolumeRounding::Exact;
  constexpr auto kZero = NotApplicablePressure::Zero;
  constexpr auto kStored = NotApplicablePressure::Stored;
  // The point fields are, in order, the total supply air, the supply pressure text, the stored
  // supply pressure and the extract pressure; e.g. 10 mmH2O x 9.8 = 98 Pa, 0.4 InH2O x 250 = 100
  // Pa, and 250 m3/h = 69.44 l/s, which rounds to 69.
  const AirVolumeCase cases[] = {
      {"curve beyond its end gives 0", {.c0 = 300, .c1 = -1}, {"500", "400", 0, "0"}, 0, 0, AirSide::Supply, kWhole,
       kZero, 0},
      {"row without fan speed gives the typed air unrounded", {.fanCode = "", .c0 = 10}, {"123.4", "400", 0, "0"}, 0,
       0, AirSide::Supply, kWhole, kZero, 123.4},
      {"10 mmH2O enters as 98 Pa", identity, {"500", "10", 0, "0"}, 1, 0, AirSide::Supply, kExact, kZero, 98},
      {"0.4 InH2O enters as 100 Pa", identity, {"500", "0.4", 0, "0"}, 2, 0, AirSide::Supply, kExact, kZero, 100},
      {"250 m3/h rounded in l/s", {.c0 = 250}, {"500", "0", 0, "0"}, 0, 1, AirSide::Supply, kWhole, kZero, 69},
      {"250 m3/h unrounded in l/s", {.c0 = 250}, {"500", "0", 0, "0"}, 0, 1, AirSide::Supply, kExact, kZero,
       250.0 / 3600 * 1000},
      {"whole-rounding of m3/h", {.c0 = 249.5}, {"500", "0", 0, "0"}, 0, 0, AirSide::Supply, kWhole, kZero, 250},
      {"N/A without stored value uses 0 Pa", identity, {"500", "N/A", 120, "0"}, 0, 0, AirSide::Supply, kExact,
       kZero, 0},
      {"N/A with stored value", identity, {"500", "N/A", 120, "0"}, 0, 0, AirSide::Supply, kExact, kStored, 120},
      {"exhaust side reads the extract pressure", identity, {"500", "50", 0, "80"}, 0, 0, AirSide::Exhaust, kExact,
       kZero, 80},
      {"exhaust side: N/A supply still reads the extract", identity, {"500", "N/A", 50, "80"}, 0, 0,
       AirSide::Exhaust, kExact, kZero, 80},
      {"empty supply text makes both sides 0 Pa", identity, {"500", " ", 0, "80"}, 0, 0, AirSide::Exhaust, kExact,
       kZero, 0},
  };
  // Each case gets fresh unit settings, so no unit code carries over from the case before.
  for (const auto& c : cases) {
    UnitSettings units;
    units.Pressure = c.pressureUnit;
    units.Airflow = c.airflowUnit;
    const ModelRecord row = MakeRow(c.row);
    // Every table case reads its numbers with '.' as the decimal separator.
    EXPECT_DOUBLE_EQ(RealAirVolume(row, c.point, c.side, c.rounding, c.notApplicable, units, '.'), c.expected)
        << c.name;
  }
}

// "0,4" InH2O is read with the user's ',' separator and gives 0.4 x 250 = 100 Pa on the identity
// curve.
TEST(RealAirVolume, ReadsTheUsersDecimalSeparator) {
  UnitSettings units;
  units.Pressure = 2;
  const ModelRecord row = MakeRow({.c0 = 0, .c1 = 1});
  EXPECT_DOUBLE_EQ(RealAirVolume(row, {"500", "0,4", 0, "0"}, AirSide::Supply, VolumeRounding::Exact,
                                  NotApplicablePressure::Zero, units, ','),
                   100);
}

// Each set is a cubic in q, highest power first: at q = 100 heating temperature is 1 - 2 + 1 + 50
// = 50, cooling temperature 10 + 40 = 50, and heating enthalpy 1 + 30 = 31.
TEST(ExchangeEfficiency, PicksTheCoefficientSetOfTheCurve) {
  ModelRecord row;
  row.TempEffHeat = {1e-6, -2e-4, 0.01, 50};
  row.TempEffCool = {0, 0, 0.1, 40};
  row.EnthEffHeat = {0, 1e-4, 0, 30};
  row.EnthEffCool = {0, 0, 0, 20};
  const double q = 100;
  EXPECT_DOUBLE_EQ(ExchangeEfficiency(EfficiencyCurve::HeatingTemperature, row, q), 1 - 2 + 1 + 50);
  EXPECT_DOUBLE_EQ(ExchangeEfficiency(EfficiencyCurve::CoolingTemperature, row, q), 50);
  EXPECT_DOUBLE_EQ(ExchangeEfficiency(EfficiencyCurve::HeatingEnthalpy, row, q), 31);
  EXPECT_DOUBLE_EQ(ExchangeEfficiency(EfficiencyCurve::CoolingEnthalpy, row, q), 20);
}

// The model name is matched after trimming; with the fixture's supply, row 2 (frequency "*")
// matches before row 3, and row 0 matches only once both voltage and frequency are 115 and 60.
TEST(FindSelectedRecord, MatchesSupplyModelAndFanSpeed) {
  SelectionEnv env;
  env.catalogue.push_back(MakeRow({.name = "A", .fanCode = "1", .voltage = 115, .frequency = "60"}));
  env.catalogue.push_back(MakeRow({.name = "A", .fanCode = "2"}));
  env.catalogue.push_back(MakeRow({.name = "A", .fanCode = "1", .frequency = "*"}));
  env.catalogue.push_back(MakeRow({.name = "A", .fanCode = "1"}));
  env.state.SelectedModel = "  A ";
  env.state.SelectedFanSpeed = "High";
  EXPECT_EQ(FindSelectedRecord(env.catalogue, env.state), std::optional<std::size_t>(2));
  env.state.SelectedFanSpeed = "Low";
  EXPECT_EQ(FindSelectedRecord(env.catalogue, env.state), std::optional<std::size_t>(1));
  env.state.CurrentVoltage = "240";
  // No row has 240 V, so no record is found.
  EXPECT_EQ(FindSelectedRecord(env.catalogue, env.state), std::nullopt);
  env.state.CurrentVoltage = "115";
  env.state.CurrentFrequency = "60";
  env.state.SelectedFanSpeed = "High";
  EXPECT_EQ(FindSelectedRecord(env.catalogue, env.state), std::optional<std::size_t>(0));
}

// A selection of one row delivering `airVolume` m3/h per unit at any pressure.
SelectionEnv SelectedEnv(double airVolume, std::string type = "1", std::int16_t units = 1) {
  SelectionEnv env;
  env.catalogue.push_back(MakeRow({.c0 = airVolume, .type = type}));
  env.state.SelectedModel = "QV-100T2";
  env.state.SelectedFanSpeed = "High";
  env.state.UnitCount = units;
  return env;
}

// Type "1" multiplies by the unit count (150 x 2 = 300), type "2" returns the curve value alone,
// and a model matching no row gives 0.
TEST(SelectedAirVolume, CountsUnitsExceptForTypeTwo) {
  const OperatingPoint point{"300", "0", 0, "0"};
  auto typeOne = SelectedEnv(150, "1", 2);
  EXPECT_DOUBLE_EQ(SelectedAirVolume(typeOne.Context(), point), 300);
  auto typeTwo = SelectedEnv(150, "2", 2);
  EXPECT_DOUBLE_EQ(SelectedAirVolume(typeTwo.Context(), point), 150);
  auto none = SelectedEnv(150);
  none.state.SelectedModel = "other";
  EXPECT_EQ(SelectedAirVolume(none.Context(), point), 0);
}

// The 250 m3/h row shows as 69 l/s, and the selected volume is converted back from those 69, not
// taken from 250.
TEST(SelectedAirVolume, RoundsInTheDisplayUnitFirst) {
  auto env = SelectedEnv(250);
  env.units.Airflow = 1;  // 250 m3/h shows as 69 l/s, which is 248.4 m3/h
  EXPECT_NEAR(SelectedAirVolume(env.Context(), {"69", "0", 0, "0"}), 248.4, 1e-9);
}

// The rise goes from the second temperature to the first: -10 to -5 is 5 K at 300 m3/h, giving 502
// W; a fall or no change gives 0, and so does no selection.
TEST(HeaterPower, WarmsTheSelectedAirVolume) {
  const OperatingPoint point{"300", "0", 0, "0"};
  auto env = SelectedEnv(300);
  EXPECT_EQ(HeaterPower(env.Context(), point, -5, -10), 502);  // Fix(5 * 300 * 0.3348837 + 0.5)
  EXPECT_EQ(HeaterPower(env.Context(), point, -10, -5), 0);
  EXPECT_EQ(HeaterPower(env.Context(), point, -5, -5), 0);
  auto none = SelectedEnv(300);
  none.state.SelectedModel.clear();
  EXPECT_EQ(HeaterPower(none.Context(), point, -5, -10), 0);
}

// 500 W at 300 m3/h gives 4.977 K, which rounds to 5; at 340 m3/h it gives 4.391, which rounds to
// 4; with a fan speed matching no row the result is 0.
TEST(HeaterTemperatureRise, IsAWholeNumberOfKelvins) {
  const OperatingPoint point{"300", "0", 0, "0"};
  auto at300 = SelectedEnv(300);
  EXPECT_EQ(HeaterTemperatureRise(at300.Context(), point, 500), 5);  // Fix(4.977 + 0.5)
  auto at340 = SelectedEnv(340);
  EXPECT_EQ(HeaterTemperatureRise(at340.Context(), point, 500), 4);  // Fix(4.391 + 0.5)
  auto none = SelectedEnv(300);
  none.state.SelectedFanSpeed = "Low";
  EXPECT_EQ(HeaterTemperatureRise(none.Context(), point, 500), 0);
}

// The exhaust RH at outdoor temperature t as the search sees it.
double ExhaustRH(const SelectionState& s, double t) {
  const double h = AirEnthalpy(t, s.PreheatedAir.x);
  const double tEA = RoundTenth(s.RoomAir.t - (s.RoomAir.t - t) * s.TempEfficiency / 100);
  const double hEA = s.RoomAir.h - (s.RoomAir.h - h) * s.EnthalpyEfficiency / 100;
  return RelativeHumidity(tEA, HumidityFromEnthalpy(tEA, hEA));
}

// The room is at 20 °C with the given RH and the pre-heated air at -15 °C and 80 %; the humidity
// ratios are held in g/kg, hence the factor of 1000.
SelectionState SaturationState(double roomRH, double etaT, double etaH) {
  SelectionState s;
  s.RoomAir.t = 20;
  s.RoomAir.x = 1000 * HumidityRatio(20, roomRH / 100);
  s.RoomAir.h = AirEnthalpy(20, s.RoomAir.x);
  s.PreheatedAir.x = 1000 * HumidityRatio(-15, 0.8);
  s.TempEfficiency = etaT;
  s.EnthalpyEfficiency = etaH;
  return s;
}

// The limit lies in (-9.95, 20); the exhaust is not saturated at the limit but is 0.1 K below it,
// so the limit is the first unsaturated step.
TEST(ExhaustSaturationLimit, FindsTheFirstTemperatureWithoutCondensation) {
  const SelectionState s = SaturationState(50, 70, 60);
  const double limit = ExhaustSaturationLimit(s);
  EXPECT_GT(limit, -9.95);
  EXPECT_LT(limit, 20);
  EXPECT_LE(ExhaustRH(s, limit), 100);
  EXPECT_GT(ExhaustRH(s, limit - 0.1), 100);
}

// With a dry room the exhaust never saturates, and the result is the bottom of the search at -10.
TEST(ExhaustSaturationLimit, DryRoomGivesMinusTen) {
  EXPECT_DOUBLE_EQ(ExhaustSaturationLimit(SaturationState(20, 70, 60)), -10);
}

TEST(ExhaustSaturationLimit, StopsAtItsBoundWhenTheExhaustIsAlwaysSaturated) {
  // No efficiency: the exhaust is the saturated room air whatever the outdoor
  // temperature, and the enthalpy round trip keeps it just above 100 %.
  const SelectionState s = SaturationState(100, 0, 0);
  ASSERT_GT(ExhaustRH(s, 0), 100);
  // kSaturationSearchBound is where the search ends when every step is saturated.
  EXPECT_DOUBLE_EQ(ExhaustSaturationLimit(s), kSaturationSearchBound);
}

// Each of the four flags yields its class's fan codes as comma-separated text, or an empty string
// when the flag is not set.
TEST(BuildFanSpeedGroups, GivesTheGroupOfEachCheckedClass) {
  EXPECT_EQ(BuildFanSpeedGroups({1, 1, 1, 1}), (FanSpeedGroups{"0,10", "1,11", "2,12", "3,13,14"}));
  EXPECT_EQ(BuildFanSpeedGroups({0, 1, 0, 1}), (FanSpeedGroups{"", "1,11", "", "3,13,14"}));
  EXPECT_EQ(BuildFanSpeedGroups({0, 0, 0, 0}), (FanSpeedGroups{"", "", "", ""}));
  // Only 1 counts as checked.
  EXPECT_EQ(BuildFanSpeedGroups({2, -1, 0, 0}), (FanSpeedGroups{"", "", "", ""}));
}

// Positions are zero-based; a negative or past-the-end position, or an empty list, gives empty
// text.
TEST(PowerSupplyLookup, ByZeroBasedPosition) {
  const PowerSupplyList supplies{{"230", "50", "230V 50Hz"}, {"115", "60", "115V 60Hz"}};
  EXPECT_EQ(PowerSupplyVoltage(supplies, 0), "230");
  EXPECT_EQ(PowerSupplyFrequency(supplies, 0), "50");
  EXPECT_EQ(PowerSupplyVoltage(supplies, 1), "115");
  EXPECT_EQ(PowerSupplyFrequency(supplies, 1), "60");
  EXPECT_EQ(PowerSupplyVoltage(supplies, -1), "");
  EXPECT_EQ(PowerSupplyFrequency(supplies, -1), "");
  EXPECT_EQ(PowerSupplyVoltage(supplies, 2), "");
  EXPECT_EQ(PowerSupplyFrequency(supplies, 2), "");
  EXPECT_EQ(PowerSupplyVoltage({}, 0), "");
}

}  // namespace
}  // namespace vs::test
