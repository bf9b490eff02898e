// The selection screen opened on the shipped catalogue shows, after New, the
// list and the figures that ventsizer-cli printed for its defaults in the
// kept reference run (tests/cli/golden/expected/select_default.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

TEST_F(SelectionScreenTest, NewOnTheShippedCatalogueGivesTheReferenceFigures) {
  const std::string path = std::string(VS_DIST_DIR) + "/Model.pra";
  // Skipping rather than failing lets the suite run where the distribution directory holds no
  // catalogue; VS_DIST_DIR is a preprocessor macro naming that directory.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shipped catalogue at " << path;
  // The fixture starts with two supplies, 230V and 115V; clearing them leaves the list to what
  // LoadCatalogue reads, so the 220V 50Hz checked below can only come from the file.
  supplies.clear();
  // Loading reports through its own prompt so that the empty fixture prompt checked at the end
  // covers only what the screen shows from Open onwards.
  ScriptedPrompt loadPrompt;
  ASSERT_TRUE(LoadCatalogue(path, catalogue, supplies, loadPrompt));
  // Replaces the fixture's lone ALL entry with the names built from the loaded catalogue, since
  // the session hands this list to the screen.
  models = BuildModelNameList(catalogue);
  Open();

  EXPECT_EQ(screen->PowerSupplyText(), "220V 50Hz");
  std::vector<std::string> entries;
  for (const ModelListItem& e : screen->Entries()) entries.push_back(e.text);
  // Each entry reads model, unit count and fan speed in quotes; the order is part of the
  // expectation, and the last entry has an empty speed text.
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "AV-500 x 1unit , \"Ex. High\"", "AV-650 x 1unit , \"High\"", "AV-800 x 1unit , \"Speed 4\"",
                         "AV-1000 x 1unit , \"Ex. Low\"", "AV-1300 x 1unit , \"Ex. Low\"",
                         "AV-250 x 2unit , \"Ex. High\"", "AV-350 x 2unit , \"Low\"", "AV-500 x 2unit , \"Ex. Low\"",
                         "AV-FLEX x 1unit , \"\""}));
  EXPECT_EQ(Text(SelField::SupplyPressure), "N/A");  // the chosen model ignores it
  // The field shows N/A, yet the stored supply pressure still holds 100, so hiding the value does
  // not lose it.
  EXPECT_DOUBLE_EQ(screen->StoredSupplyPressure(), 100);

  // Keys are result-row names as TextOf looks them up; six dashes is the expected text of the
  // sensible and conventional real air volumes.
  const std::map<std::string, std::string> expected = {
      {"room.absoluteHumidity", "9.3"},        {"room.enthalpy", "47.8"},
      {"outdoor.absoluteHumidity", "18.8"},    {"outdoor.enthalpy", "78.2"},
      {"preheated.relativeHumidity", "70"},    {"preheated.enthalpy", "78.2"},
      {"efficiency.heatExchange", "69.7"},     {"efficiency.enthalpyExchange", "54.9"},
      {"soundLevel", "31.5"},                  {"aerivo.dryBulb", "25.8"},
      {"aerivo.absoluteHumidity", "13.9"},     {"aerivo.relativeHumidity", "67"},
      {"aerivo.enthalpy", "61.5"},             {"aerivo.enthalpyKcal", "14.7"},
      {"aerivo.heatRecoveredKW", "2.8"},       {"aerivo.heatRecoveredKcalH", "2432.8"},
      {"aerivo.outdoorLoadKW", "2.3"},         {"aerivo.outdoorLoadKcalH", "1998.5"},
      {"aerivo.outdoorLoadRatio", "44"},       {"aerivo.realAirVolume", "509"},
      {"sensible.dryBulb", "25.8"},            {"sensible.absoluteHumidity", "18.8"},
      {"sensible.relativeHumidity", "90"},     {"sensible.enthalpy", "73.8"},
      {"sensible.enthalpyKcal", "17.6"},       {"sensible.heatRecoveredKW", "0.7"},
      {"sensible.heatRecoveredKcalH", "628.3"}, {"sensible.outdoorLoadKW", "4.4"},
      {"sensible.outdoorLoadKcalH", "3803"},   {"sensible.outdoorLoadRatio", "85"},
      {"sensible.realAirVolume", "------"},    {"conventional.dryBulb", "30"},
      {"conventional.absoluteHumidity", "18.8"}, {"conventional.relativeHumidity", "70"},
      {"conventional.enthalpy", "78.2"},       {"conventional.enthalpyKcal", "18.7"},
      {"conventional.heatRecoveredKW", "0"},   {"conventional.heatRecoveredKcalH", "0"},
      {"conventional.outdoorLoadKW", "5.2"},   {"conventional.outdoorLoadKcalH", "4431.3"},
      {"conventional.outdoorLoadRatio", "100"}, {"conventional.realAirVolume", "------"},
      {"reheated.relativeHumidity", "67"},     {"reheated.enthalpy", "61.5"},
      {"exhaust.dryBulb", "28.2"},             {"exhaust.absoluteHumidity", "14.1"},
      {"exhaust.relativeHumidity", "59"},      {"exhaust.enthalpy", "64.5"},
      {"exhaust.realAirVolume", "378"},
  };
  // Streaming the name makes a failure say which key differed; otherwise only the two texts would
  // show.
  for (const auto& [name, text] : expected) EXPECT_EQ(screen->TextOf(name), text) << name;
  EXPECT_EQ(Text(SelField::PreHeaterTemp), "30");
  // The after-heater field reads the same 25.8 as aerivo.dryBulb, and the pre-heater's 30 matches
  // conventional.dryBulb.
  EXPECT_EQ(Text(SelField::AfterHeaterTemp), "25.8");
  // No message may appear on the fixture's prompt while the screen opens and computes.
  EXPECT_TRUE(prompt.shown.empty());
}

}  // namespace
}  // namespace vs::test
