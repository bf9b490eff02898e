// A smoke run over the shipped catalogue: the first power supply, an ordinary
// requirement, every entry choosing its row and computing.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue.h"
#include "selection_fixture.h"

namespace vs::test {
namespace {

TEST(ShippedCatalogue, EveryEntryOfAnOrdinaryRequirementComputes) {
  const std::string path = std::string(VS_DIST_DIR) + "/Model.pra";
  // Skips when no catalogue lies in the distribution folder.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shipped catalogue at " << path;
  SelectionEnv env;
  ScriptedPrompt loadPrompt;
  // Loading uses its own prompt, so messages from the load don't count against the check at the
  // end.
  ASSERT_TRUE(LoadCatalogue(path, env.catalogue, env.supplies, loadPrompt));
  ASSERT_FALSE(env.supplies.empty());
  env.modelList = BuildModelNameList(env.catalogue);
  env.modelList[0].Mark = 1;
  FanSpeedGroups groups;
  // All four fan-speed classes are checked, so no row is filtered out by its fan speed.
  ApplyModelFilters(env.Context(), {1, 1, 1, 1}, groups);
  env.state.CurrentVoltage = PowerSupplyVoltage(env.supplies, 0);
  env.state.CurrentFrequency = PowerSupplyFrequency(env.supplies, 0);

  SelectionFields fields = HeatingFields();
  SelectionResults results;
  ReadSelectionInputs(env.Context(), fields, results);
  const auto list = BuildModelList(env.Context(), fields.point);
  ASSERT_FALSE(list.empty());
  for (const ModelListItem& item : list) {
    const std::string& entry = item.text;
    ChooseModelListEntry(env.state, item.choice);
    EXPECT_GE(env.state.UnitCount, 1) << entry;
    ReadSelectionInputs(env.Context(), fields, results);
    // Resetting before each compute makes the check below show that this entry chose a row, not
    // one left by the entry before.
    env.state.SelectedRecord = -1;
    ComputeSelection(env.Context(), fields, results, SelectionToCompute::ChosenEntry);
    EXPECT_GE(env.state.SelectedRecord, 0) << entry;
    EXPECT_NE(results.aerivo.realAirVolume, "0") << entry;
    EXPECT_FALSE(results.heatExchangeEfficiency.empty()) << entry;
  }
  // No entry of the whole run showed a message.
  EXPECT_TRUE(env.prompt.shown.empty());
}

}  // namespace
}  // namespace vs::test
