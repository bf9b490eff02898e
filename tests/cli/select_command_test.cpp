// The select command end to end on the shipped catalogue: its JSON against
// the selection library called directly, figures checked by hand, refusals
// of out-of-range values and of a missing or garbled catalogue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/json_text.h"
#include "cli/select_command.h"
#include "cli_test_support.h"
#include "core/numbers.h"
#include "selection/selection_compute.h"
#include "support/temp_dir.h"

namespace vs::cli::test {
namespace {

struct Direct {
  std::vector<std::string> entries;
  SelectionState state;
  SelectionResults results;
  SelectionFields fields;
};

// The selection computed by calling the library as the selection screen does.
Direct ComputeDirectly(const UnitSettings& units, SelectionFields fields, std::size_t entry) {
  CliData data = ShippedData(false);
  ModelList models = data.product.Models;
  for (auto& m : models) m.Mark = 1;
  Direct d;
  d.state.CurrentVoltage = PowerSupplyVoltage(data.product.Supplies, 0);
  d.state.CurrentFrequency = PowerSupplyFrequency(data.product.Supplies, 0);
  SelectionContext ctx{data.product.Catalogue, models, data.product.Supplies, units, '.', d.state, nullptr};
  FanSpeedGroups groups;
  ApplyModelFilters(ctx, {1, 1, 1, 1}, groups);
  ReadSelectionInputs(ctx, fields, d.results);
  const std::vector<ModelListItem> items = BuildModelList(ctx, fields.point);
  for (const ModelListItem& item : items) d.entries.push_back(item.text);
  EXPECT_GT(items.size(), entry);
  if (entry < items.size()) ChooseModelListEntry(d.state, items[entry].choice);
  ComputeSelection(ctx, fields, d.results, true);
  d.fields = fields;
  return d;
}

struct Case {
  std::vector<std::string> args;
  UnitSettings units;
  SelectionFields fields;
  std::size_t entry;  // 0-based
};

SelectionFields Fields(std::string room, std::string roomRh, std::string total, std::string pressure,
                       std::string outdoor, std::string outdoorRh, std::string extract) {
  SelectionFields f;
  f.roomTemp = room;
  f.roomHumidity = roomRh;
  f.point.totalSupplyAir = total;
  f.point.supplyPressure = pressure;
  f.point.storedSupplyPressure = ToNumber(pressure, '.');
  f.point.extractPressure = extract;
  f.outdoorTemp = outdoor;
  f.outdoorHumidity = outdoorRh;
  f.preHeater.power = "0";
  f.afterHeater.power = "0";
  return f;
}

TEST(SelectCommand, JsonEqualsTheLibraryCalledDirectly) {
  UnitSettings imperial;
  imperial.Temperature = 1;
  imperial.Pressure = 1;
  imperial.Airflow = 2;
  imperial.Enthalpy = 2;
  const Case cases[] = {
      {{"--room-temp", "22", "--room-rh", "45", "--outdoor-temp", "33.3", "--outdoor-rh", "60", "--total-air", "600",
        "--supply-pressure", "80", "--entry", "2"},
       UnitSettings{},
       Fields("22", "45", "600", "80", "33.3", "60", "150"),
       1},
      // Winter in imperial units; 40 × 12 CFM per person.
      {{"--units", "1,1,2,2", "--room-temp", "70", "--outdoor-temp", "14", "--outdoor-rh", "80",
        "--airflow-per-person", "12", "--persons", "40", "--supply-pressure", "8", "--extract-pressure", "9"},
       imperial,
       Fields("70", "50", "480", "8", "14", "80", "9"),
       0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"select", "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CliOutcome o = RunCommand(args);
    ASSERT_EQ(o.status, 0) << o.err;
    Direct d = ComputeDirectly(c.units, c.fields, c.entry);

    const Json doc = Json::parse(o.out);
    EXPECT_EQ(doc.at("entries"), Json(d.entries));
    EXPECT_EQ(doc.at("chosenEntry").at("text"), d.entries[c.entry]);
    EXPECT_EQ(doc.at("chosenEntry").at("index"), c.entry + 1);
    for (const auto& [name, text] : ResultFields(d.results))
      EXPECT_EQ(doc.at("results").at(std::string(name)), *text) << name;
    // Numbers read back exactly.
    EXPECT_EQ(doc.at("state").at("TempEfficiency").get<double>(), d.state.TempEfficiency);
    EXPECT_EQ(doc.at("state").at("SupplyAir").at("x").get<double>(), d.state.SupplyAir.x);
    EXPECT_EQ(doc.at("state").at("UnitCount"), d.state.UnitCount);
    EXPECT_EQ(doc.at("state").at("SelectedRecord"), d.state.SelectedRecord);
    EXPECT_EQ(doc.at("fields").at("supplyPressure"), d.fields.point.supplyPressure);
    EXPECT_EQ(doc.at("fields").at("preHeaterOutletTemp"), d.fields.preHeater.outletTemp);
  }
}

TEST(SelectCommand, DefaultsGiveFiguresCheckedByHand) {
  CliOutcome o = RunCommand({"select", "--json"});
  ASSERT_EQ(o.status, 0) << o.err;
  const Json doc = Json::parse(o.out);
  const Json& results = doc.at("results");
  // 24 °C, 50 %: saturation 2985 Pa, x = 0.622 × 1492.5 / 99832.5 = 9.30 g/kg,
  // h = 1.006 × 24 + 2544.3 × 0.00930 = 47.8 kJ/kg.
  EXPECT_EQ(results.at("room.absoluteHumidity"), "9.3");
  EXPECT_EQ(results.at("room.enthalpy"), "47.8");
  // 30 °C, 70 %: saturation 4246 Pa, x = 0.622 × 2972 / 98353 = 18.8 g/kg,
  // h = 30.18 + 2555.2 × 0.0188 = 78.2 kJ/kg.
  EXPECT_EQ(results.at("outdoor.absoluteHumidity"), "18.8");
  EXPECT_EQ(results.at("outdoor.enthalpy"), "78.2");
  // Default air: 20 m3/h per person × 20 persons; no heaters.
  EXPECT_EQ(doc.at("inputs").at("totalSupplyAir"), 400);
  EXPECT_EQ(doc.at("fields").at("preHeaterPower"), "0");
  EXPECT_EQ(results.at("conventional.dryBulb"), "30");
  EXPECT_EQ(results.at("conventional.outdoorLoadRatio"), "100");

  // The supply air leaves the exchanger at 30 - 6 K × efficiency, to a tenth.
  CliData data = ShippedData(false);
  Direct d = ComputeDirectly(UnitSettings{}, Fields("24", "50", "400", "100", "30", "70", "150"), 0);
  EXPECT_EQ(results.at("aerivo.dryBulb"), PlainText(RoundTenth(30 - 6 * d.state.TempEfficiency / 100)));
  // Conventional load: (78.2... - 47.8...) kJ/kg × 1.2 kg/m3 × the real air volume / 3600, in kW.
  double A = ToNumber(d.results.aerivo.realAirVolume, '.');
  double load = (d.state.OutdoorAir.h - d.state.RoomAir.h) * 1.2 * A / 3600;
  EXPECT_EQ(results.at("conventional.outdoorLoadKW"), PlainText(RoundTenth(load)));
  EXPECT_GT(load, 4.0);
}

TEST(SelectCommand, ModelsOptionMarksAllNoneOrTheNamedModels) {
  const struct {
    std::string text;
    bool all;
    std::vector<std::string> names;
  } cases[] = {
      {"ALL", true, {}},
      {" none ", false, {}},
      {"AV-500, AV-800", false, {"AV-500", "AV-800"}},
  };
  for (const auto& c : cases) {
    ModelMarks m = ParseModels(c.text, "--models");
    EXPECT_EQ(m.all, c.all) << c.text;
    EXPECT_EQ(m.names, c.names) << c.text;
  }
  EXPECT_THROW(ParseModels(" , ", "--models"), CliError);
}

// With no model marked only the catalogue rows without a fan-speed code stay
// candidates: the list is the full list's entries without a fan speed.
TEST(SelectCommand, ModelsNoneListsOnlyTheRowsWithoutAFanSpeed) {
  CliOutcome all = RunCommand({"select", "--json", "--total-air", "600"});
  CliOutcome none = RunCommand({"select", "--json", "--total-air", "600", "--models", "none"});
  ASSERT_EQ(all.status, 0) << all.err;
  ASSERT_EQ(none.status, 0) << none.err;
  const Json allDoc = Json::parse(all.out);
  const Json noneDoc = Json::parse(none.out);
  std::vector<std::string> expected;
  for (const auto& e : allDoc.at("entries"))
    if (e.get<std::string>().find(", \"\"") != std::string::npos) expected.push_back(e.get<std::string>());
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), allDoc.at("entries").size());
  EXPECT_EQ(noneDoc.at("entries"), Json(expected));
  EXPECT_EQ(noneDoc.at("inputs").at("models"), Json::array());
  EXPECT_EQ(allDoc.at("inputs").at("models"), Json::array({"ALL"}));
  EXPECT_EQ(noneDoc.at("chosenEntry").at("fanSpeed"), "");
}

TEST(SelectCommand, ReadableReportListsTheEntriesAndTheComparison) {
  CliOutcome o = RunCommand({"select", "--entry", "2"});
  ASSERT_EQ(o.status, 0) << o.err;
  Direct d = ComputeDirectly(UnitSettings{}, Fields("24", "50", "400", "100", "30", "70", "150"), 1);
  EXPECT_NE(o.out.find("* 2  " + d.entries[1]), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("  1  " + d.entries[0]), std::string::npos);
  EXPECT_NE(o.out.find("Outdoor air load ratio (%)"), std::string::npos);
  EXPECT_TRUE(o.err.empty());
}

TEST(SelectCommand, OutOfRangeValuesAreRefusedNamingOptionAndRange) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--outdoor-temp", "60"}, "--outdoor-temp: 60 is out of range; allowed -40 to 50 °C"},
      {{"--units", "1,0,0,0", "--room-temp", "123"}, "--room-temp: 123 is out of range; allowed -40 to 122 °F"},
      {{"--units", "0,0,1,0", "--total-air", "9103"}, "--total-air: 9103 is out of range; allowed 1 to 9102 l/s"},
      {{"--units", "0,2,0,0", "--supply-pressure", "1.7"},
       "--supply-pressure: 1.7 is out of range; allowed 0 to 1.6 InH2O"},
      {{"--room-rh", "100.5"}, "--room-rh: 100.5 is out of range; allowed 0 to 100 %"},
      {{"--airflow-per-person", "500", "--persons", "70"},
       "--airflow-per-person × --persons: 500 × 70 is out of range; the total supply air allowed is 1 to 32767 m3/h"},
      {{"--pre-heater-power", "500"}, "--pre-heater-power needs --heaters necessary"},
      {{"--heaters", "necessary", "--after-heater-power", "40000"},
       "--after-heater-power: 40000 is out of range; allowed 0 to 32767 W"},
      {{"--fan-speeds", "0,2"}, "--fan-speeds: 0 is out of range; allowed 1 to 4 (1 Ex. High, 2 High, 3 Low, 4 Ex. Low)"},
      {{"--entry", "99"}, "--entry: 99 is out of range; allowed 1 to "},
      {{"--models", "NOPE-1"}, "--models: the catalogue has no model \"NOPE-1\""},
      {{"--power-supply", "999V 50Hz"}, "--power-supply: no power supply \"999V 50Hz\"; the catalogue lists \""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"select"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CliOutcome o = RunCommand(args);
    EXPECT_EQ(o.status, kExitUsage) << c.message;
    EXPECT_EQ(o.err.rfind("ventsizer-cli: " + c.message, 0), 0u) << o.err;
    EXPECT_TRUE(o.out.empty());
  }
}

// With heaters, the pre-heater must keep the exhaust air unsaturated: below
// -9.9 °C outdoors its power has a lower bound, which the message names.
TEST(SelectCommand, PreHeaterPowerBelowTheSaturationBoundIsRefused) {
  CliOutcome o = RunCommand({"select", "--heaters", "necessary", "--outdoor-temp", "-15", "--room-temp", "20"});
  ASSERT_EQ(o.status, kExitUsage);
  const std::string prefix = "ventsizer-cli: --pre-heater-power: 0 is out of range; allowed ";
  ASSERT_EQ(o.err.rfind(prefix, 0), 0u) << o.err;
  double low = LeadingNumber(o.err.substr(prefix.size()));
  EXPECT_GT(low, 0);
  EXPECT_NE(o.err.find("to 32767 W for these conditions"), std::string::npos);

  std::string ok = PlainText(low);
  o = RunCommand({"select", "--heaters", "necessary", "--outdoor-temp", "-15", "--room-temp", "20",
                  "--pre-heater-power", ok});
  EXPECT_EQ(o.status, 0) << o.err;
  o = RunCommand({"select", "--heaters", "necessary", "--outdoor-temp", "-15", "--room-temp", "20",
                  "--pre-heater-power", PlainText(low - 1)});
  EXPECT_EQ(o.status, kExitUsage);
}

TEST(SelectCommand, MissingOrGarbledCatalogueEndsWithStatus3) {
  vs::test::TempDir dir;
  CliOutcome o = RunCommand({"select", "--data", dir.path().string()}, false);
  EXPECT_EQ(o.status, kExitData);
  EXPECT_NE(o.err.find("Search file is not found"), std::string::npos) << o.err;

  // Three header records and one row whose voltage column holds letters.
  std::string record(366, ' ');
  record += "\r\n";
  std::string row = record;
  row.replace(0, 6, "AV-X  ");
  row.replace(15, 7, "   abc ");
  dir.Write("Model.pra", record + record + record + row);
  o = RunCommand({"select", "--data", dir.path().string()}, false);
  EXPECT_EQ(o.status, kExitData);
  EXPECT_NE(o.err.find("Model.pra"), std::string::npos) << o.err;
  EXPECT_TRUE(o.out.empty());
}

}  // namespace
}  // namespace vs::cli::test
