// The select command end to end on the shipped catalogue: its JSON against
// the selection library called directly, figures checked by hand, refusals
// of out-of-range values, the heater bounds the screen applies, a model name
// with a comma, and a missing or garbled catalogue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "cli/cli_error.h"
#include "cli/json_text.h"
#include "cli/select_command.h"
#include "cli_test_support.h"
#include "core/numbers.h"
#include "selection/selection_compute.h"
#include "support/temp_dir.h"

namespace vs::cli::test {
namespace {

std::string ReadShipped(const std::string& name) {
  std::ifstream in(DistFolder() + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
  SelectionContext ctx{.catalogue = data.product.Catalogue,
                       .modelList = models,
                       .powerSupplies = data.product.Supplies,
                       .units = units,
                       .decimalSeparator = '.',
                       .state = d.state,
                       .prompt = nullptr};
  FanSpeedGroups groups;
  ApplyModelFilters(ctx, {1, 1, 1, 1}, groups);
  ReadSelectionInputs(ctx, fields, d.results);
  const std::vector<ModelListItem> items = BuildModelList(ctx, fields.point);
  for (const ModelListItem& item : items) d.entries.push_back(item.text);
  EXPECT_GT(items.size(), entry);
  if (entry < items.size()) ChooseModelListEntry(d.state, items[entry].choice);
  ComputeSelection(ctx, fields, d.results, SelectionToCompute::ChosenEntry);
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
      {{"--persons", "0"}, "--persons: 0 is out of range; allowed 1 to 32767 persons"},
      {{"--total-air", "54.5"}, "--total-air: 54.5 must be a whole number from 1 to 32767 m3/h"},
      {{"--heaters", "necessary", "--pre-heater-power", "12.5"}, "--pre-heater-power: 12.5 must be a whole number"},
      {{"--units", "0,2,0,0", "--extract-pressure", "2"},
       "--extract-pressure: 2 is out of range; allowed 0 to 1.6 InH2O"},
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

// The heater bounds depend on the computation: the screen's heater checks
// apply them and the command reports each change on standard error, exit 0.
TEST(SelectCommand, HeaterBoundsAreAppliedAndReportedOnStandardError) {
  const std::vector<std::string> cold = {"--heaters", "necessary", "--room-temp", "20", "--outdoor-temp", "-15"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = cold;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::string unsaturated = " W: the least that keeps the exhaust air unsaturated\n";
  const struct {
    std::vector<std::string> args;
    std::string field;    // the "fields" member that shows the value
    std::string value;    // what it holds afterwards
    std::string message;  // on standard error, after "ventsizer-cli: "; empty: none
  } cases[] = {
      // At -15 °C without a power, and with too little: both raised to the
      // same least power (the one the refusal named before).
      {cold, "preHeaterPower", "1500", "--pre-heater-power raised to 1500" + unsaturated},
      {with({"--pre-heater-power", "10"}), "preHeaterPower", "1500", "--pre-heater-power raised to 1500" + unsaturated},
      {with({"--pre-heater-power", "1500"}), "preHeaterPower", "1500", ""},
      {with({"--pre-heater-power", "2000"}), "preHeaterPower", "2000", ""},
      {with({"--pre-heater-power", "40000"}), "preHeaterPower", "32767",
       "--pre-heater-power lowered to 32767 W: the most allowed\n"},
      {{"--heaters", "necessary", "--room-temp", "20", "--outdoor-temp", "-20", "--pre-heater-temp", "-30"},
       "preHeaterOutletTemp", "-6.9",
       "--pre-heater-temp raised to -6.9 °C: the least that keeps the exhaust air unsaturated\n"},
      {{"--heaters", "necessary", "--after-heater-temp", "130"}, "afterHeaterOutletTemp", "122",
       "--after-heater-temp lowered to 122 °C: the most allowed\n"},
      // The outdoor temperature is confirmed before the room temperature; at
      // 0 °C with the room still at 24 °C the exhaust air would saturate,
      // but the room at 22 °C needs no pre-heating: nothing is raised.
      {{"--heaters", "necessary", "--after-heater-power", "1000", "--room-temp", "22", "--outdoor-temp", "0"},
       "preHeaterPower", "0", ""},
      // The bound is that of the entry chosen and printed: 800 m3/h at -15 °C
      // needs 3617 W with entry 1's air volume, 3248 W with entry 2's.
      {{"--heaters", "necessary", "--outdoor-temp", "-15", "--total-air", "800", "--pre-heater-power", "3248",
        "--entry", "2"},
       "preHeaterPower", "3248", ""},
      {{"--heaters", "necessary", "--outdoor-temp", "-15", "--total-air", "800", "--pre-heater-power", "3000",
        "--entry", "2"},
       "preHeaterPower", "3248", "--pre-heater-power raised to 3248" + unsaturated},
      {{"--heaters", "necessary", "--outdoor-temp", "-15", "--total-air", "800", "--pre-heater-power", "3248"},
       "preHeaterPower", "3617", "--pre-heater-power raised to 3617" + unsaturated},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"select", "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(args));
    CliOutcome o = RunCommand(args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, c.message.empty() ? "" : "ventsizer-cli: " + c.message);
    EXPECT_EQ(Json::parse(o.out).at("fields").at(c.field), c.value);
  }
}

// A large real air volume at -40 °C needs more pre-heating than the field
// holds: it takes the most it holds, and the command says that is not enough.
TEST(SelectCommand, PreHeaterThatCannotKeepTheExhaustUnsaturatedTakesItsMost) {
  CliOutcome o = RunCommand({"select", "--json", "--heaters", "necessary", "--total-air", "32767", "--outdoor-temp",
                             "-40", "--entry", "5"});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string prefix =
      "ventsizer-cli: --pre-heater-power raised to 32767 W: the heater cannot keep the exhaust air unsaturated "
      "(that needs ";
  ASSERT_EQ(o.err.rfind(prefix, 0), 0u) << o.err;
  EXPECT_GT(LeadingNumber(o.err.substr(prefix.size())), 32767);
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);  // reported once
  const Json doc = Json::parse(o.out);
  EXPECT_EQ(doc.at("fields").at("preHeaterPower"), "32767");
  EXPECT_GT(ToNumber(doc.at("results").at("aerivo.realAirVolume").get<std::string>(), '.'), 30000);
}

// New converts the 400 m3/h total to 111 l/s, but the airflow per person
// (5 l/s) × 20 persons is 100 l/s: the command confirms the airflow per
// person as a user tabbing through, so the total follows the product.
TEST(SelectCommand, TotalFollowsAirflowPerPersonTimesPersonsInEveryUnit) {
  for (const char* units : {"0,0,0,0", "0,0,1,0", "1,2,2,2"}) {
    CliOutcome o = RunCommand({"select", "--json", "--units", units});
    ASSERT_EQ(o.status, 0) << o.err;
    const Json doc = Json::parse(o.out);
    const Json& in = doc.at("inputs");
    EXPECT_EQ(in.at("totalSupplyAir").get<double>(),
              in.at("airflowPerPerson").get<double>() * in.at("persons").get<double>())
        << units;
  }
}

// The first computation chooses a model rated without static pressure and
// the field says "N/A"; the typed total then empties the list and the field
// shows the typed pressure again. The report tells what the field shows.
TEST(SelectCommand, PressureNoteFollowsTheFieldAfterTheListEmptied) {
  const std::vector<std::string> args = {"select", "--total-air", "100", "--supply-pressure", "300"};
  CliOutcome text = RunCommand(args);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Supply static pressure: 300 Pa\n"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("N/A"), std::string::npos) << text.out;

  std::vector<std::string> jsonArgs = args;
  jsonArgs.push_back("--json");
  CliOutcome json = RunCommand(jsonArgs);
  ASSERT_EQ(json.status, 0) << json.err;
  const Json doc = Json::parse(json.out);
  EXPECT_EQ(doc.at("entries").size(), 0u);
  EXPECT_EQ(doc.at("fields").at("supplyPressure"), "300");
  EXPECT_EQ(doc.at("inputs").at("supplyPressure").get<double>(), 300);
  EXPECT_TRUE(doc.at("results").at("supplyPressureApplies").get<bool>());
}

// A model whose name holds a comma is chosen by its entry, not by reading
// the entry's text back: its figures are those of the same model unrenamed.
TEST(SelectCommand, ModelWithACommaInItsNameCanBeChosen) {
  vs::test::TempDir dir;
  std::string catalogue = ReadShipped("Model.pra");
  for (std::size_t at = catalogue.find("\nAV-500 "); at != std::string::npos; at = catalogue.find("\nAV-500 ", at))
    catalogue.replace(at + 1, 6, "AV,500");
  dir.Write("Model.pra", catalogue);

  const std::vector<std::string> args = {"select", "--json", "--total-air", "400", "--entry", "1"};
  auto run = [&](const std::string& folder) {
    std::vector<std::string> a = args;
    a.insert(a.begin() + 1, {"--data", folder});
    CliOutcome o = RunCommand(a, false);
    EXPECT_EQ(o.status, 0) << o.err;
    return Json::parse(o.out);
  };
  const Json shipped = run(DistFolder());
  const Json renamed = run(dir.path().string());
  ASSERT_EQ(shipped.at("chosenEntry").at("model"), "AV-500") << shipped.at("entries");
  EXPECT_EQ(renamed.at("chosenEntry").at("model"), "AV,500");
  EXPECT_EQ(renamed.at("chosenEntry").at("text").get<std::string>().rfind("AV,500 x 1unit", 0), 0u);
  EXPECT_EQ(renamed.at("results"), shipped.at("results"));
  EXPECT_NE(renamed.at("results").at("aerivo.realAirVolume"), "0");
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
