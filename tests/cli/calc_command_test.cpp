// The calc command end to end on the shipped catalogue and price list: its
// JSON against the economic engine called directly, figures checked by
// hand, and refusals of out-of-range values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/json_text.h"
#include "cli/calc_command.h"
#include "cli/calc_output.h"
#include "cli_test_support.h"
#include "core/numbers.h"
#include "economics/calculation.h"
#include "economics/payback.h"
#include "ui/calculation/calculation_fixture.h"

namespace vs::cli::test {
namespace {

// The engine run as the calculation screen runs it for the same inputs.
CalculationState Direct(const UnitSettings& units, const std::string& model, const std::string& fanSpeed,
                        std::int16_t count, double pressure, SeasonFields heating, SeasonFields cooling) {
  CliData data = ShippedData(true);
  CalculationState st;
  st.CalcModel = model;
  st.CalcFanSpeed = fanSpeed;
  st.CalcUnits = count;
  CalculationInputs in;
  in.StaticPressure = pressure;
  in.Heating = heating;
  in.Cooling = cooling;
  Calculate(st, in, data.product.Catalogue, data.product.Prices, units,
            PowerSupplyTexts{data.product.Supplies[0].Voltage, data.product.Supplies[0].Frequency});
  FindPayBackYear(st);
  return st;
}

SeasonFields Season(double in, double out, double inRh, double outRh, double h, double d, double m, double cost,
                    double cop) {
  SeasonFields s;
  s.In_Temp = in;
  s.Out_Temp = out;
  s.In_RH = inRh;
  s.Out_RH = outRh;
  s.Hour_Day = h;
  s.Day_Month = d;
  s.Month_Year = m;
  s.Energy_Cost = cost;
  s.Cop = cop;
  return s;
}

TEST(CalcCommand, JsonEqualsTheEngineCalledDirectly) {
  CliOutcome o = RunCommand({"calc", "--json", "--model", "AV-500", "--fan-speed", "High", "--unit-count", "2",
                             "--static-pressure", "120", "--heating-outdoor-temp", "-8", "--heating-cop", "3.2",
                             "--cooling-hours", "12", "--cooling-energy-cost", "0.25", "--cooling-outdoor-rh", "65"});
  ASSERT_EQ(o.status, 0) << o.err;
  CalculationState st = Direct(UnitSettings{}, "AV-500", "High", 2, 120, Season(20, -8, 50, 80, 10, 25, 4, 3, 3.2),
                               Season(26, 35, 50, 65, 12, 25, 4, 0.25, 2));
  const Json doc = Json::parse(o.out);
  const Json& state = doc.at("state");
  const Json& heating = state.at("HeatingResult");
  const Json& cooling = state.at("CoolingResult");
  // Numbers read back exactly.
  const struct {
    const char* name;
    const Json& json;
    double value;
  } numbers[] = {
      {"CalcAirVolume", state.at("CalcAirVolume"), st.CalcAirVolume},
      {"CalcStaticPressure", state.at("CalcStaticPressure"), st.CalcStaticPressure},
      {"SupplyTemp", heating.at("SupplyTemp"), st.HeatingResult.SupplyTemp},
      {"SupplyRH", heating.at("SupplyRH"), st.HeatingResult.SupplyRH},
      {"SensibleSupplyEnthalpy", heating.at("SensibleSupplyEnthalpy"), st.HeatingResult.SensibleSupplyEnthalpy},
      {"RecoveredLoad", heating.at("RecoveredLoad"), st.HeatingResult.RecoveredLoad},
      {"TempEfficiency", heating.at("TempEfficiency"), st.HeatingResult.TempEfficiency},
      {"cooling SupplyEnthalpy", cooling.at("SupplyEnthalpy"), st.CoolingResult.SupplyEnthalpy},
      {"cooling OperatingHours", cooling.at("OperatingHours"), st.CoolingResult.OperatingHours},
      {"PriceAerivo", state.at("PriceAerivo"), st.PriceAerivo.ToDouble()},
      {"PriceConventional", state.at("PriceConventional"), st.PriceConventional.ToDouble()},
      {"AnnualCostAerivo", state.at("AnnualCostAerivo"), st.AnnualCostAerivo.ToDouble()},
      {"AnnualCostSensible", state.at("AnnualCostSensible"), st.AnnualCostSensible.ToDouble()},
      {"AnnualCostConventional", state.at("AnnualCostConventional"), st.AnnualCostConventional.ToDouble()},
  };
  for (const auto& n : numbers) EXPECT_EQ(n.json.get<double>(), n.value) << n.name;
  EXPECT_EQ(state.at("PayBackYear"), st.PayBackYear);
}

TEST(CalcCommand, FiguresCheckedByHand) {
  CliOutcome o = RunCommand({"calc", "--json", "--model", "AV-500", "--fan-speed", "High", "--unit-count", "2"});
  ASSERT_EQ(o.status, 0) << o.err;
  CalculationState st = Direct(UnitSettings{}, "AV-500", "High", 2, 100, Season(20, -5, 50, 80, 10, 25, 4, 3, 2),
                               Season(26, 35, 50, 70, 10, 25, 4, 3, 2));
  const Json doc = Json::parse(o.out);
  const Json& payBack = doc.at("payBack");
  // Price list: AV-500 at 3400 (Aerivo), 2380 (sensible), 1180 (conventional) per unit.
  EXPECT_EQ(doc.at("state").at("PriceAerivo"), 6800);
  EXPECT_EQ(payBack.at("price").at("aerivo"), "6,800.00");
  EXPECT_EQ(payBack.at("price").at("conventional"), "2,360.00");
  // 10 h × 25 days × 4 months.
  EXPECT_EQ(doc.at("state").at("HeatingResult").at("OperatingHours"), 1000);
  // Heating: -5 °C outdoors, 20 °C indoors: supply at -5 + 25 K × efficiency.
  EXPECT_EQ(st.HeatingResult.SupplyTemp, RoundTenth(-5 + 25 * st.HeatingResult.TempEfficiency / 100));
  EXPECT_EQ(doc.at("screen").at("heating").at("supplyTemp"), PlainText(st.HeatingResult.SupplyTemp));
  // Money saved in winter: 3 per kWh × recovered kW / COP 2 × 1000 h.
  const double saved = RoundWhole(3 * st.HeatingResult.RecoveredLoad / 2 * 1000);
  EXPECT_EQ(doc.at("savings").at("heating"), saved);
  // Aerivo dearer by 4440 but cheaper to run by far more than that a year: pay-back in year 1.
  EXPECT_EQ(doc.at("state").at("PayBackYear"), 1);
  EXPECT_EQ(payBack.at("message"), "");
  // The graph starts at the prices and runs one year past pay-back.
  EXPECT_EQ(payBack.at("graph").at("aerivo").size(), 3u);
  EXPECT_EQ(payBack.at("graph").at("aerivo").at(0), 6800);
}

TEST(CalcCommand, ModelWithoutFanSpeedsTakesTheTypedAirVolume) {
  CliOutcome o = RunCommand({"calc", "--json", "--model", "AV-FLEX", "--air-volume", "250"});
  ASSERT_EQ(o.status, 0) << o.err;
  const Json doc = Json::parse(o.out);
  EXPECT_EQ(doc.at("state").at("CalcAirVolume"), 250);
  EXPECT_EQ(doc.at("state").at("CalcFanSpeed"), "");
  EXPECT_EQ(doc.at("screen").at("airVolume"), "250");
}

TEST(CalcCommand, OutOfRangeValuesAreRefusedNamingOptionAndRange) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--heating-cop", "1.4"}, "--heating-cop: 1.4 is out of range; allowed 1.5 to 5"},
      {{"--cooling-hours", "25"}, "--cooling-hours: 25 is out of range; allowed 0 to 24 h"},
      {{"--heating-energy-cost", "0"}, "--heating-energy-cost: 0 is out of range; allowed 0.01 to 1000 per kWh"},
      {{"--units", "0,1,0,0", "--static-pressure", "41"}, "--static-pressure: 41 is out of range; allowed 0 to 40 mmH2O"},
      {{"--model", "AV-500", "--fan-speed", "Turbo"}, "--fan-speed: \"Turbo\" is not a fan speed of AV-500"},
      {{"--model", "AV-500", "--air-volume", "300"}, "--air-volume: the model AV-500 has fan-speed curves"},
      {{"--unit-count", "0"}, "--unit-count: 0 is out of range; allowed 1 to "},
      {{"--bonus", "1.5"}, "--bonus: 1.5 must be a whole number from 0 to 99999999"},
      {{"--units", "1,2,0,0", "--heating-outdoor-temp", "123"},
       "--heating-outdoor-temp: 123 is out of range; allowed -40 to 122 °F"},
      {{"--units", "0,0,1,0", "--model", "AV-FLEX", "--air-volume", "9103"},
       "--air-volume: 9103 is out of range; allowed 1 to 9102 l/s"},
      {{"--air-volume", "250.5", "--model", "AV-FLEX"}, "--air-volume: 250.5 must be a whole number from 1 to 32767"},
      {{"--heating-days", "32"}, "--heating-days: 32 is out of range; allowed 0 to 31 days"},
      {{"--model", "NOPE"}, "--model: \"NOPE\" is not offered for 220V 50Hz; choose one of \"AV-150\", "},
      {{"--model", "AV-FLEX", "--fan-speed", "High"}, "--fan-speed: the model AV-FLEX has no fan speeds"},
      // The screen hides the pressure of a model whose air volume is typed.
      {{"--model", "AV-FLEX", "--static-pressure", "50"},
       "--static-pressure: the model AV-FLEX has no fan-speed curves"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"calc"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CliOutcome o = RunCommand(args);
    EXPECT_EQ(o.status, kExitUsage) << c.message;
    EXPECT_EQ(o.err.rfind("ventsizer-cli: " + c.message, 0), 0u) << o.err;
  }
}

// A bonus above the Aerivo price is cut to the price, in the text and in the
// bonus taken when the text is left.
TEST(CalcCommand, BonusAboveThePriceIsCutToIt) {
  CliOutcome o = RunCommand({"calc", "--json", "--model", "AV-500", "--bonus", "99999999"});
  ASSERT_EQ(o.status, 0) << o.err;
  const Json doc = Json::parse(o.out);
  const double price = doc.at("state").at("PriceAerivo").get<double>();
  EXPECT_EQ(doc.at("state").at("Bonus").get<double>(), price);
  EXPECT_EQ(doc.at("payBack").at("bonus"), PlainText(price));
  EXPECT_EQ(doc.at("payBack").at("bonusChecked"), true);
  // The Aerivo line starts at the price less the bonus.
  EXPECT_EQ(doc.at("payBack").at("graph").at("aerivo").at(0), 0);
}

TEST(CalcCommand, UnitsThatCannotPayBackDrawNoGraph) {
  CliOutcome o = RunCommand({"calc", "--json", "--model", "AV-2000", "--heating-energy-cost", "0.01",
                             "--cooling-energy-cost", "0.01"});
  ASSERT_EQ(o.status, 0) << o.err;
  const Json payBack = Json::parse(o.out).at("payBack");
  EXPECT_EQ(payBack.at("message"), "Can Not PayBack");
  EXPECT_TRUE(payBack.at("axisTop").is_null());
  EXPECT_TRUE(payBack.at("graph").at("aerivo").empty());
}

// An annual cost of 0 searches no pay-back year: the year of the calculation
// before stays, here the one found once the heating hours were 0 and the
// cooling ones still counted. The help says so.
TEST(CalcCommand, ZeroAnnualCostKeepsThePayBackYearFoundBefore) {
  const std::vector<std::string> before = {"calc", "--json", "--heating-indoor-temp", "0", "--cooling-indoor-temp",
                                           "34", "--heating-hours", "0"};
  std::vector<std::string> zero = before;
  zero.insert(zero.end(), {"--cooling-hours", "0"});
  CliOutcome b = RunCommand(before);
  CliOutcome z = RunCommand(zero);
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_EQ(z.status, 0) << z.err;
  const Json found = Json::parse(b.out).at("state");
  const Json kept = Json::parse(z.out).at("state");
  ASSERT_EQ(kept.at("AnnualCostAerivo"), 0);
  EXPECT_EQ(found.at("PayBackYear"), 2);
  EXPECT_EQ(kept.at("PayBackYear"), found.at("PayBackYear"));

  const std::string help = RunCommand({"calc", "--help"}, false).out;
  const std::size_t at = help.find("PayBackYear (");
  ASSERT_NE(at, std::string::npos);
  const std::string entry = help.substr(at, help.find(')', at) - at);
  EXPECT_EQ(entry.find("not searched"), std::string::npos) << entry;
  EXPECT_NE(entry.find("kept"), std::string::npos) << entry;
}

// The calc command over a small catalogue built in code.
struct FixtureRun {
  vs::test::CalcEnv env;
  CliData data;
  std::unique_ptr<CalcScreenRun> run;

  explicit FixtureRun(const std::vector<std::string>& args) {
    data.folder = "./";
    data.product.Catalogue = env.catalogue;
    data.product.Supplies = env.supplies;
    data.product.Prices = env.prices;
    run = std::make_unique<CalcScreenRun>(data, UnitSettings{});
    DriveCalcScreen(ParseArguments(args, CalcOptionDefs()), data, *run);
  }
};

// Fan-speed code "4" has no name but a curve: the air volume is computed from
// it (250.4 m3/h at 100 Pa) and shown whole-rounded, not left empty as typed.
TEST(CalcCommand, FanSpeedWithoutANameStillComputesTheAirVolume) {
  FixtureRun f({"--model", "AV-4", "--fan-speed", ""});
  const CalculationScreen& screen = f.run->Screen();
  EXPECT_EQ(screen.State().CalcFanSpeed, "");
  EXPECT_TRUE(screen.Locked(CalcField::AirVolume));
  EXPECT_DOUBLE_EQ(screen.State().CalcAirVolume, 250.4);
  EXPECT_NE(CalcReport(f.data, *f.run).find("Supply Air: 250 m3/h   "), std::string::npos);
  EXPECT_EQ(Json::parse(CalcJson(f.data, *f.run)).at("screen").at("airVolume"), "250");
}

// "--fan-speed=" gives the empty name, so that fan speed can be chosen; the
// next argument stays an option of its own.
TEST(CalcCommand, EmptyValueAfterTheEqualsSignChoosesTheFanSpeedWithoutAName) {
  FixtureRun f({"--model", "AV-4", "--fan-speed=", "--unit-count=2"});
  const CalculationScreen& screen = f.run->Screen();
  EXPECT_EQ(screen.State().CalcFanSpeed, "");
  EXPECT_EQ(screen.State().CalcUnits, 2);
  EXPECT_DOUBLE_EQ(screen.State().CalcAirVolume, 2 * 250.4);
}

// A model without curves takes the selection screen's air volume, not the
// figure of the model listed first, which has curves.
TEST(CalcCommand, ModelWithoutCurvesKeepsTheSelectionsAirVolume) {
  FixtureRun f({"--model", "AV-FLEX", "--unit-count", "2"});
  const CalculationScreen& screen = f.run->Screen();
  EXPECT_EQ(screen.Text(CalcField::AirVolume), "400");
  EXPECT_DOUBLE_EQ(screen.State().CalcAirVolume, 400);
  EXPECT_EQ(screen.State().CalcUnits, 2);
}

}  // namespace
}  // namespace vs::cli::test
