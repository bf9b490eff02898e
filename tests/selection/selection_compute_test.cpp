// Reading the inputs and computing the results of a chosen entry: a worked
// heating case with figures derived by hand from the moist-air formulas,
// heaters, units, the "N/A" pressure and the no-selection table.
#include "selection/selection_compute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/numbers.h"
#include "core/psychrometrics.h"
#include "selection_fixture.h"

namespace vs::test {
namespace {

using Texts = std::map<std::string, std::string>;

// Collects every named result text by dereferencing the pointers that ResultFields hands out.
Texts AllTexts(const SelectionResults& r) {
  Texts out;
  for (const auto& [name, text] : ResultFields(r)) out[std::string(name)] = *text;
  return out;
}

// Checks the listed texts; names not listed are not looked at.
void ExpectTexts(const SelectionResults& r, const Texts& expected) {
  const Texts all = AllTexts(r);
  for (const auto& [name, text] : expected) {
    auto it = all.find(name);
    // ASSERT stops at a name with no result text, before the text is compared.
    ASSERT_NE(it, all.end()) << name;
    EXPECT_EQ(it->second, text) << name;
  }
}

// Each test changes the row, the fields or the units, then calls Run.
class ComputeTest : public ::testing::Test {
 protected:
  // One row QV-100T2 "High" delivering 300 m3/h per unit at any pressure,
  // chosen with one unit.
  void SetUp() override {
    env.catalogue.push_back(MakeRow({}));
    // The choice is the model, the unit count and the fan speed name, in that order.
    ChooseModelListEntry(env.state, {"QV-100T2", 1, "High"});
  }
  // The inputs must be read before the computation: reading parses the fields into the state, and
  // the computation then rewrites some fields, such as the supply pressure and the heater outlets.
  void Run(SelectionToCompute what = SelectionToCompute::ChosenEntry) {
    ReadSelectionInputs(env.Context(), fields, results);
    ComputeSelection(env.Context(), fields, results, what);
  }
  SelectionEnv env;
  // These are the inputs of the worked case below.
  SelectionFields fields = HeatingFields();
  SelectionResults results;
};

// Room 20 °C 50 %, outdoor -5 °C 80 %, 300 m3/h, efficiencies 70 % and 60 %.
// Room x = 7.33 g/kg, h = 38.54; outdoor x = 1.98, h = -0.05; supply
// t = -5 + 25 * 0.7 = 12.5, h = -0.05 + 38.59 * 0.6 = 23.10, x = 4.18;
// recovered (23.10 + 0.05) * 1.2 * 300 = 8335 kJ/h = 2.3 kW.
TEST_F(ComputeTest, WorkedHeatingCase) {
  // The exhaust dry bulb is 20 - (20 + 5) x 0.7 = 2.5 °C, and its RH above 100 is shown as it is;
  // the conventional column is the pre-heated air, with nothing recovered.
  Run();
  ExpectTexts(results, {
                           {"room.absoluteHumidity", "7.3"},
                           {"room.enthalpy", "38.5"},
                           {"outdoor.absoluteHumidity", "2"},
                           {"outdoor.enthalpy", "-0.1"},
                           {"preheated.relativeHumidity", "80"},
                           {"preheated.enthalpy", "-0.1"},
                           {"efficiency.heatExchange", "70"},
                           {"efficiency.enthalpyExchange", "60"},
                           {"soundLevel", "25.5"},
                           {"aerivo.dryBulb", "12.5"},
                           {"aerivo.absoluteHumidity", "4.2"},
                           {"aerivo.relativeHumidity", "47"},
                           {"aerivo.enthalpy", "23.1"},
                           {"aerivo.enthalpyKcal", "5.5"},
                           {"aerivo.heatRecoveredKW", "2.3"},
                           {"aerivo.heatRecoveredKcalH", "1992.7"},
                           {"aerivo.outdoorLoadKW", "1.5"},
                           {"aerivo.outdoorLoadKcalH", "1328.4"},
                           {"aerivo.outdoorLoadRatio", "38"},
                           {"aerivo.realAirVolume", "300"},
                           {"sensible.dryBulb", "12.5"},
                           {"sensible.absoluteHumidity", "2"},
                           {"sensible.relativeHumidity", "22"},
                           {"sensible.enthalpy", "17.6"},
                           {"sensible.enthalpyKcal", "4.2"},
                           {"sensible.heatRecoveredKW", "1.8"},
                           {"sensible.heatRecoveredKcalH", "1523.6"},
                           {"sensible.outdoorLoadKW", "2.1"},
                           {"sensible.outdoorLoadKcalH", "1797.5"},
                           {"sensible.outdoorLoadRatio", "54"},
                           {"sensible.realAirVolume", "------"},
                           {"conventional.dryBulb", "-5"},
                           {"conventional.absoluteHumidity", "2"},
                           {"conventional.relativeHumidity", "80"},
                           {"conventional.enthalpy", "-0.1"},
                           {"conventional.enthalpyKcal", "0"},
                           {"conventional.heatRecoveredKW", "0"},
                           {"conventional.heatRecoveredKcalH", "0"},
                           {"conventional.outdoorLoadKW", "3.9"},
                           {"conventional.outdoorLoadKcalH", "3321.1"},
                           {"conventional.outdoorLoadRatio", "100"},
                           {"conventional.realAirVolume", "------"},
                           {"reheated.relativeHumidity", "47"},
                           {"reheated.enthalpy", "23.1"},
                           {"exhaust.dryBulb", "2.5"},
                           {"exhaust.absoluteHumidity", "5.1"},
                           {"exhaust.relativeHumidity", "113"},
                           {"exhaust.enthalpy", "15.4"},
                           {"exhaust.realAirVolume", "300"},
                       });
  const SelectionState& s = env.state;
  EXPECT_DOUBLE_EQ(s.SupplyAir.t, 12.5);
  EXPECT_DOUBLE_EQ(s.ExhaustAir.t, 2.5);
  EXPECT_DOUBLE_EQ(s.TempEfficiency, 70);
  // The index of the only catalogue row.
  EXPECT_EQ(s.SelectedRecord, 0);
  EXPECT_EQ(s.SelectedFrequencyText, "50");
  EXPECT_TRUE(results.supplyPressureApplies);
  // The row's type lets the pressure apply, so the field keeps its number.
  EXPECT_EQ(fields.point.supplyPressure, "50");
  // The heater fields not typed: the outlet temperatures.
  EXPECT_EQ(fields.preHeater.outletTemp, "-5");
  EXPECT_EQ(fields.afterHeater.outletTemp, "12.5");
  // With 0 W the pre-heated air is the outdoor air.
  EXPECT_DOUBLE_EQ(s.PreheatedAir.t, s.OutdoorAir.t);
  EXPECT_DOUBLE_EQ(s.PreheatedAir.x, s.OutdoorAir.x);
  EXPECT_DOUBLE_EQ(s.PreheatedTempDisplay, -5);
  // The sensible column keeps the outdoor humidity ratio, 1.98 g/kg, held to a tenth.
  EXPECT_DOUBLE_EQ(s.SensibleSupplyAir.x, 2.0);  // the outdoor x to a tenth
}

// The ',' separator serves both for reading the fields and for writing the results.
TEST_F(ComputeTest, CommaSeparator) {
  env.sep = ',';
  fields.roomHumidity = "50,0";
  Run();
  ExpectTexts(results, {{"aerivo.dryBulb", "12,5"}, {"room.absoluteHumidity", "7,3"}, {"aerivo.heatRecoveredKW", "2,3"}});
}

// Equal room and outdoor temperatures select the cooling coefficients of the default row (65 and
// 55); 0.1 K below brings back the heating ones (70 and 60).
TEST_F(ComputeTest, EqualTemperaturesUseTheCoolingCoefficients) {
  fields.roomTemp = "25";
  fields.outdoorTemp = "25";
  Run();
  ExpectTexts(results, {{"efficiency.heatExchange", "65"}, {"efficiency.enthalpyExchange", "55"}});
  fields.outdoorTemp = "24.9";
  Run();
  ExpectTexts(results, {{"efficiency.heatExchange", "70"}, {"efficiency.enthalpyExchange", "60"}});
}

// Only the load ratios of the Aerivo and sensible columns become "-----"; the conventional ratio
// stays 100.
TEST_F(ComputeTest, NegativeFlowsShowZeroAndNoConventionalLoadHidesTheRatios) {
  // Cooling with drier outdoor air: nothing recovered, no load.
  fields.roomTemp = "25";
  fields.outdoorTemp = "25";
  fields.outdoorHumidity = "30";
  Run();
  ExpectTexts(results, {{"aerivo.heatRecoveredKW", "0"},
                        {"aerivo.heatRecoveredKcalH", "0"},
                        {"aerivo.outdoorLoadKW", "0"},
                        {"conventional.outdoorLoadKW", "0"},
                        {"aerivo.outdoorLoadRatio", "-----"},
                        {"sensible.outdoorLoadRatio", "-----"},
                        {"conventional.outdoorLoadRatio", "100"}});
}

TEST_F(ComputeTest, NegativeSupplyTemperatureRoundsAsItsMirror) {
  // -10 + (10 + 10) * 0.328 = -3.44 is kept as -3.4; the exhaust 3.44 as 3.4.
  env.catalogue[0].TempEffHeat = {0, 0, 0, 32.8};
  fields.roomTemp = "10";
  fields.outdoorTemp = "-10";
  Run();
  EXPECT_DOUBLE_EQ(env.state.SupplyAir.t, -3.4);
  EXPECT_DOUBLE_EQ(env.state.ExhaustAir.t, 3.4);
  ExpectTexts(results, {{"aerivo.dryBulb", "-3.4"}, {"sensible.dryBulb", "-3.4"}, {"exhaust.dryBulb", "3.4"}});
}

// In temperature mode, the typed outlet gives the power, which is written back into the power
// field and the state; the humidity ratio is kept.
TEST_F(ComputeTest, PreHeaterOutletTypedGivesItsPower) {
  fields.outdoorTemp = "-10";
  fields.preHeater = {HeaterMode::Temperature, "", "-5"};
  Run();
  EXPECT_EQ(fields.preHeater.power, "502");  // Fix(5 * 300 * 0.3348837 + 0.5)
  EXPECT_EQ(env.state.PreHeaterPower, 502);
  EXPECT_DOUBLE_EQ(env.state.PreheatedAir.t, -5);
  EXPECT_DOUBLE_EQ(env.state.PreheatedAir.x, env.state.OutdoorAir.x);
  ExpectTexts(results, {{"conventional.dryBulb", "-5"}});
}

// In power mode, 500 W at 300 m3/h gives a 4.98 K rise, rounded to 5, from -10 to -5.
TEST_F(ComputeTest, PreHeaterPowerTypedGivesItsOutletTemperature) {
  fields.outdoorTemp = "-10";
  fields.preHeater = {HeaterMode::Power, "500", ""};
  Run();
  EXPECT_EQ(fields.preHeater.outletTemp, "-5");  // a rise of 5 K at 300 m3/h
  EXPECT_DOUBLE_EQ(env.state.PreheatedAir.t, -5);
  EXPECT_EQ(env.state.PreHeaterPower, 500);
}

// The fields are in °F (68 °F = 20 °C), while the state keeps °C; the outlet is written back in
// °F.
TEST_F(ComputeTest, PreHeaterInFahrenheit) {
  env.units.Temperature = 1;
  fields.roomTemp = "68";
  fields.outdoorTemp = "14";  // -10 °C
  fields.preHeater = {HeaterMode::Power, "500", ""};
  Run();
  EXPECT_EQ(fields.preHeater.outletTemp, "23");  // -5 °C
  EXPECT_NEAR(env.state.PreheatedAir.t, -5, 1e-9);
}

// Only the inputs are read: with no matching row the heater adds no heat, and the outlet shows the
// outdoor temperature.
TEST_F(ComputeTest, PreHeaterWithoutSelectionRaisesNothing) {
  env.state.SelectedModel = "GONE";
  fields.outdoorTemp = "-10";
  fields.preHeater = {HeaterMode::Power, "500", ""};
  ReadSelectionInputs(env.Context(), fields, results);
  EXPECT_EQ(fields.preHeater.outletTemp, "-10");
}

TEST_F(ComputeTest, AfterHeaterPowerTyped) {
  fields.afterHeater = {HeaterMode::Power, "1000", ""};  // Fix(1000 * 0.86 / 86.4 + 0.5) = 10 K
  Run();
  // The supply air at 12.5 plus the 10 K rise.
  EXPECT_EQ(fields.afterHeater.outletTemp, "22.5");
  EXPECT_DOUBLE_EQ(env.state.ReheatedAir.t, 22.5);
  EXPECT_DOUBLE_EQ(env.state.ReheatedAir.x, env.state.SupplyAir.x);
  EXPECT_EQ(env.state.AfterHeaterPower, 1000);
}

// Typed powers beyond the 32-bit range are held at its nearest end, whether they are too large, in
// exponent form, or too negative.
TEST_F(ComputeTest, HeaterPowersBeyond32BitsStopAtTheLimit) {
  // 3e9 W wrapped to -1294967296; 1E19 W was beyond any integer.
  const struct {
    const char* text;
    std::int32_t stored;
  } cases[] = {{"3000000000", 2147483647}, {"1E19", 2147483647}, {"-3000000000", -2147483647 - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fields.afterHeater = {HeaterMode::Power, c.text, ""};
    Run();
    // Run is repeated for each case on the same fixture, so each case reads its own typed power.
    EXPECT_EQ(env.state.AfterHeaterPower, c.stored);
  }
}

TEST_F(ComputeTest, PercentRoundsThePlainTextDigits) {
  // At -8 °C the pre-heated humidity at 0 W comes back as 79.499999999999986 %,
  // whose plain text is 79.5: shown as 80, not 79.
  fields.outdoorTemp = "-8";
  fields.outdoorHumidity = "79.5";
  Run();
  EXPECT_EQ(results.preheatedRelativeHumidity, "80");
}

// The rise from the 12.5 °C supply to 20 is 7.5 K; the power is written back into the power field.
TEST_F(ComputeTest, AfterHeaterOutletTyped) {
  fields.afterHeater = {HeaterMode::Temperature, "", "20"};
  Run();
  EXPECT_EQ(fields.afterHeater.power, "753");  // Fix(7.5 * 300 * 0.288 / 0.86 + 0.5)
  EXPECT_EQ(env.state.AfterHeaterPower, 753);
  ExpectTexts(results, {{"reheated.relativeHumidity", "29"}, {"reheated.enthalpy", "30.7"}});
}

// Air states show kcal/kg: 38.54 / 4.186 = 9.2 for the room and 23.1 / 4.186 = 5.5 for the
// reheated air.
TEST_F(ComputeTest, KilocaloriesPerKilogram) {
  env.units.Enthalpy = 1;
  Run();
  // The comparison table keeps kJ/kg beside kcal/kg; the air states show kcal/kg.
  ExpectTexts(results, {{"aerivo.enthalpy", "23.1"},
                        {"aerivo.enthalpyKcal", "5.5"},
                        {"sensible.enthalpy", "17.6"},
                        {"conventional.enthalpy", "-0.1"},
                        {"room.enthalpy", "9.2"},
                        {"outdoor.enthalpy", "0"},
                        {"preheated.enthalpy", "0"},
                        {"reheated.enthalpy", "5.5"},
                        {"exhaust.enthalpy", "3.7"},
                        {"aerivo.absoluteHumidity", "4.2"}});
}

// Enthalpies are in Btu/lb (23.1 kJ/kg x 0.43 = 9.9) and humidities in kg/kg (7.3 g/kg shows as
// 0.0073), except on the exhaust row.
TEST_F(ComputeTest, BritishThermalUnitsPerPound) {
  env.units.Enthalpy = 2;
  Run();
  ExpectTexts(results, {{"aerivo.enthalpy", "9.9"},
                        {"aerivo.enthalpyKcal", "5.5"},
                        {"sensible.enthalpy", "7.6"},
                        {"room.enthalpy", "16.6"},
                        {"room.absoluteHumidity", "0.0073"},
                        {"outdoor.absoluteHumidity", "0.002"},
                        {"aerivo.absoluteHumidity", "0.0042"},
                        {"sensible.absoluteHumidity", "0.002"},
                        {"exhaust.absoluteHumidity", "5.1"},  // stays g/kg
                        {"exhaust.enthalpy", "6.6"}});
}

// Two units of 150 m3/h show 300, and the efficiency is read at the per-unit 150: 0.1 x 150 + 40 =
// 55.
TEST_F(ComputeTest, UnitCountMultipliesTheAirVolumeExceptForTypeTwo) {
  env.catalogue[0].AirVolumeCurve = {0, 0, 0, 0, 150};
  env.catalogue[0].TempEffHeat = {0, 0, 0.1, 40};  // 55 % at 150 m3/h
  env.state.UnitCount = 2;
  Run();
  ExpectTexts(results, {{"aerivo.realAirVolume", "300"}, {"exhaust.realAirVolume", "300"},
                        {"efficiency.heatExchange", "55"}});
  // Type "2": the curve is the whole installation; q is shared by the units.
  env.catalogue[0].AirVolumeCurve = {0, 0, 0, 0, 300};
  env.catalogue[0].TypeCode = "2";
  // DeriveRowKeys is needed after the type code changes, so that the derived keys follow the new
  // type.
  DeriveRowKeys(env.catalogue[0]);
  Run();
  ExpectTexts(results, {{"aerivo.realAirVolume", "300"}, {"exhaust.realAirVolume", "600"},
                        {"efficiency.heatExchange", "55"}});
}

// Each unit's 250 m3/h shows as 69 l/s, so two units show 138.
TEST_F(ComputeTest, AirVolumeInLitresPerSecond) {
  env.units.Airflow = 1;
  env.catalogue[0].AirVolumeCurve = {0, 0, 0, 0, 250};  // 69 l/s shown
  env.state.UnitCount = 2;
  fields.point.totalSupplyAir = "139";
  Run();
  // The loads follow the shown 138 l/s = 496.8 m3/h.
  const double a = 138.0 / 1000 * 3600;
  const double conventionalLoad = (env.state.RoomAir.h - env.state.PreheatedAir.h) * 1.2 * a / 3600;
  ExpectTexts(results, {{"aerivo.realAirVolume", "138"},
                        {"conventional.outdoorLoadKW", PlainText(RoundTenth(conventionalLoad))}});
}

// For type "0", the pressure field shows "N/A" while its number is kept in storedSupplyPressure,
// and the curve is read at 0 Pa.
TEST_F(ComputeTest, StaticPressureDoesNotApplyToTypesZeroAndTwo) {
  env.catalogue[0].TypeCode = "0";
  DeriveRowKeys(env.catalogue[0]);
  env.catalogue[0].AirVolumeCurve = {0, 0, 0, -1, 300};  // 250 m3/h at 50 Pa
  Run();
  EXPECT_EQ(fields.point.supplyPressure, "N/A");
  EXPECT_DOUBLE_EQ(fields.point.storedSupplyPressure, 50);
  EXPECT_FALSE(results.supplyPressureApplies);
  ExpectTexts(results, {{"aerivo.realAirVolume", "300"}});  // the curve at 0 Pa
  // Reading the inputs again puts the number back; the computation hides it again.
  ReadSelectionInputs(env.Context(), fields, results);
  EXPECT_EQ(fields.point.supplyPressure, "50");
  EXPECT_DOUBLE_EQ(env.state.SupplyPressure, 50);
  ComputeSelection(env.Context(), fields, results, SelectionToCompute::ChosenEntry);
  EXPECT_EQ(fields.point.supplyPressure, "N/A");
  // A type "1" row gets the stored number back.
  env.catalogue[0].TypeCode = "1";
  DeriveRowKeys(env.catalogue[0]);
  // Computing again, without reading the inputs, puts the stored 50 back; the curve then gives 300
  // - 50 = 250.
  ComputeSelection(env.Context(), fields, results, SelectionToCompute::ChosenEntry);
  EXPECT_EQ(fields.point.supplyPressure, "50");
  EXPECT_TRUE(results.supplyPressureApplies);
  ExpectTexts(results, {{"aerivo.realAirVolume", "250"}});
}

// NoEntry clears the selection and zeroes the result table, but keeps the air states, the reheated
// RH and the heater outlet fields.
TEST_F(ComputeTest, NoSelectionTable) {
  Run();  // a full computation first, so every text is set
  const AirState supplyBefore = env.state.SupplyAir;
  const std::string reheatedRH = results.reheatedRelativeHumidity;
  const std::string afterOutlet = fields.afterHeater.outletTemp;
  ComputeSelection(env.Context(), fields, results, SelectionToCompute::NoEntry);
  const SelectionState& s = env.state;
  EXPECT_EQ(s.SelectedModel, "");
  EXPECT_EQ(s.SelectedFanSpeed, "");
  EXPECT_EQ(s.UnitCount, 0);
  EXPECT_EQ(s.TempEfficiency, 0);
  EXPECT_EQ(s.EnthalpyEfficiency, 0);
  EXPECT_DOUBLE_EQ(s.SupplyAir.t, supplyBefore.t);  // air states are kept
  EXPECT_EQ(results.reheatedRelativeHumidity, reheatedRH);
  EXPECT_EQ(fields.afterHeater.outletTemp, afterOutlet);

  // The zero texts of the comparison columns; the exceptions follow below.
  Texts expected;
  for (const char* col : {"aerivo", "sensible", "conventional"})
    for (const char* row : {"dryBulb", "absoluteHumidity", "relativeHumidity", "enthalpy", "enthalpyKcal",
                            "heatRecoveredKW", "heatRecoveredKcalH", "outdoorLoadKW", "outdoorLoadKcalH"})
      expected[std::string(col) + "." + row] = "0";
  expected["efficiency.heatExchange"] = "";
  expected["efficiency.enthalpyExchange"] = "";
  expected["soundLevel"] = "";
  expected["aerivo.realAirVolume"] = "0";
  expected["exhaust.realAirVolume"] = "0";
  for (const char* row : {"dryBulb", "absoluteHumidity", "relativeHumidity", "enthalpy"})
    expected[std::string("exhaust.") + row] = "0";
  expected["sensible.absoluteHumidity"] = "2";  // the outdoor text
  expected["sensible.realAirVolume"] = "------";
  expected["conventional.realAirVolume"] = "------";
  expected["conventional.dryBulb"] = "-5";  // the pre-heater outlet field
  expected["conventional.absoluteHumidity"] = "2";
  expected["conventional.relativeHumidity"] = "80";  // the pre-heated RH
  expected["conventional.outdoorLoadRatio"] = "100";
  expected["aerivo.outdoorLoadRatio"] = "-----";
  expected["sensible.outdoorLoadRatio"] = "-----";
  ExpectTexts(results, expected);
}

// The ternary picks NoEntry whenever the list is empty.
TEST_F(ComputeTest, EmptyListLeadsToNoSelection) {
  fields.point.totalSupplyAir = "";
  ReadSelectionInputs(env.Context(), fields, results);
  const auto list = BuildModelList(env.Context(), fields.point);
  ASSERT_TRUE(list.empty());
  ComputeSelection(env.Context(), fields, results,
                   list.empty() ? SelectionToCompute::NoEntry : SelectionToCompute::ChosenEntry);
  ExpectTexts(results, {{"aerivo.realAirVolume", "0"}, {"aerivo.outdoorLoadRatio", "-----"}});
}

// When the chosen entry no longer matches a row, the computation leaves every result, the state
// and the fields as the previous run set them.
TEST_F(ComputeTest, EntryNoLongerMatchingChangesNothing) {
  Run();
  const Texts before = AllTexts(results);
  const SelectionState stateBefore = env.state;
  const SelectionFields fieldsBefore = fields;
  env.state.CurrentVoltage = "115";  // another power supply: the row no longer matches
  ComputeSelection(env.Context(), fields, results, SelectionToCompute::ChosenEntry);
  EXPECT_EQ(AllTexts(results), before);
  EXPECT_EQ(env.state.SelectedRecord, stateBefore.SelectedRecord);
  EXPECT_EQ(env.state.TempEfficiency, stateBefore.TempEfficiency);
  EXPECT_EQ(env.state.UnitCount, stateBefore.UnitCount);
  EXPECT_DOUBLE_EQ(env.state.SupplyAir.t, stateBefore.SupplyAir.t);
  EXPECT_EQ(fields.point.supplyPressure, fieldsBefore.point.supplyPressure);
  EXPECT_EQ(fields.afterHeater.outletTemp, fieldsBefore.afterHeater.outletTemp);
}

// Each name is used only once and points at a text, and the list runs from the room humidity to
// the exhaust air volume.
TEST(ResultFields, NamesAreUniqueAndCoverEveryText) {
  SelectionResults r;
  const auto list = ResultFields(r);
  std::map<std::string_view, int> seen;
  for (const auto& [name, text] : list) {
    EXPECT_EQ(++seen[name], 1) << name;
    EXPECT_NE(text, nullptr);
  }
  // 9 single texts before the table, 3 columns of 11, 7 after it.
  EXPECT_EQ(list.size(), 9u + 33u + 7u);
  EXPECT_EQ(list.front().first, "room.absoluteHumidity");
  EXPECT_EQ(list.back().first, "exhaust.realAirVolume");
}

}  // namespace
}  // namespace vs::test
