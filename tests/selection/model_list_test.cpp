// The model list: which rows and unit counts are offered, in which order,
// and the choice each entry keeps beside its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selection/selection_compute.h"
#include "selection_fixture.h"

namespace vs::test {
namespace {

using Entries = std::vector<std::string>;

// Each Build call overwrites only the total and the supply pressure of the shared point, so any
// other point field a test sets, such as storedSupplyPressure, stays in force for every later call
// in that test.
class ModelListTest : public ::testing::Test {
 protected:
  // Returns the full items, each with its text and the choice it keeps; the pressure defaults to
  // "0" Pa.
  std::vector<ModelListItem> BuildItems(const std::string& total, const std::string& pressure = "0") {
    point.totalSupplyAir = total;
    point.supplyPressure = pressure;
    return BuildModelList(env.Context(), point);
  }
  // Keeps only the entry texts, in list order, so a whole list can be compared against one
  // expected vector.
  Entries Build(const std::string& total, const std::string& pressure = "0") {
    Entries texts;
    for (const ModelListItem& item : BuildItems(total, pressure)) texts.push_back(item.text);
    return texts;
  }
  // The order of Add calls is the catalogue order, which decides ties between entries with the
  // same unit count.
  void Add(const RowDef& row) { env.catalogue.push_back(MakeRow(row)); }
  SelectionEnv env;
  OperatingPoint point;
};

// 250 m3/h per unit: one unit falls short of 500 and two meet it exactly; the filler row makes two
// rows, so a count of 2 is allowed.
TEST_F(ModelListTest, TwoUnitsWhenOneFallsShort) {
  Add({.name = "QV-100T2", .fanCode = "1", .c0 = 250, .type = "0"});
  AddFiller(env.catalogue, 1);
  EXPECT_EQ(Build("500"), (Entries{"QV-100T2 x 2unit , \"High\""}));
}

// The single units come first in catalogue order (ONE-A 550, ONE-B 500), then the pairs (TWO-A 2 x
// 250 = 500, TWO-B 2 x 260 = 520); NOFAN is first in the catalogue yet is placed last.
TEST_F(ModelListTest, OrderedByUnitCountThenCatalogueOrderRowsWithoutFanSpeedLast) {
  Add({.name = "NOFAN", .fanCode = "", .c0 = 1});  // delivers the typed air
  Add({.name = "TWO-A", .fanCode = "0", .c0 = 250});
  Add({.name = "ONE-A", .fanCode = "2", .c0 = 550});
  Add({.name = "TWO-B", .fanCode = "10", .c0 = 260});
  Add({.name = "ONE-B", .fanCode = "14", .c0 = 500});
  EXPECT_EQ(Build("500"), (Entries{"ONE-A x 1unit , \"Low\"", "ONE-B x 1unit , \"Speed 5\"",
                                   "TWO-A x 2unit , \"Ex. High\"", "TWO-B x 2unit , \"Speed 1\"",
                                   "NOFAN x 1unit , \"\""}));
}

// Blank text counts as no requirement, so even a row that would deliver the typed air is left out.
TEST_F(ModelListTest, EmptyTotalGivesAnEmptyList) {
  Add({.fanCode = "", .c0 = 1});
  EXPECT_TRUE(Build("  ").empty());
}

// Rows with another voltage or frequency are dropped, a "*" frequency matches any supply, and a
// row whose Candidate flag is false is never listed.
TEST_F(ModelListTest, OnlyCandidatesOfTheChosenSupply) {
  Add({.name = "OTHER-V", .voltage = 115});
  Add({.name = "OTHER-F", .frequency = "60"});
  Add({.name = "ANY-F", .frequency = "*"});
  Add({.name = "NOT-CAND"});
  // Set after MakeRow, on the row just added.
  env.catalogue.back().Candidate = false;
  Add({.name = "OK"});
  EXPECT_EQ(Build("300"), (Entries{"ANY-F x 1unit , \"High\"", "OK x 1unit , \"High\""}));
}

// With c1 = -1 the curve gives 300 - p, so each unit delivers 200 m3/h at 100 Pa.
TEST_F(ModelListTest, CurveBeyondItsEndIsNeverOffered) {
  Add({.name = "SHORT", .c0 = 300, .c1 = -1, .type = "0"});  // 0 m3/h from 300 Pa on
  AddFiller(env.catalogue, 5);
  EXPECT_EQ(Build("300", "100").size(), 0u);  // 200 m3/h per unit, 2 units give 400 > 360
  // 200 m3/h at 100 Pa meets 200 exactly with one unit.
  EXPECT_EQ(Build("200", "100"), (Entries{"SHORT x 1unit , \"High\""}));
  // At 350 Pa the curve is past its end, so even 1 m3/h is not offered.
  EXPECT_TRUE(Build("1", "350").empty());
}

// The point keeps storedSupplyPressure across both Build calls; with c1 = -1 the row gives 400 -
// 100 = 300 m3/h at the stored pressure.
TEST_F(ModelListTest, StoredPressureIsUsedWhileTheFieldShowsNA) {
  Add({.name = "P", .c0 = 400, .c1 = -1});
  point.storedSupplyPressure = 100;
  EXPECT_EQ(Build("300", "N/A"), (Entries{"P x 1unit , \"High\""}));
  // There is a single row, so two units cannot be offered either.
  EXPECT_TRUE(Build("400", "N/A").empty());  // 300 m3/h at the stored 100 Pa
}

// 620 and 610 both exceed the upper bound of 1.2 x 500 = 600, so no type "1" row is offered
// normally; T1-610 has the smaller surplus (110 against 120) and becomes the best row.
TEST_F(ModelListTest, BestTypeOneRowIsAddedWhenNoTypeOneFits) {
  Add({.name = "T1-620", .fanCode = "1", .c0 = 620, .type = "1"});
  Add({.name = "T1-610", .fanCode = "1", .c0 = 610, .type = "1"});
  Add({.name = "T1-610B", .fanCode = "1", .c0 = 610, .type = "1"});  // same surplus, later: not taken
  Add({.name = "T0-250", .fanCode = "1", .c0 = 250, .type = "0"});
  Add({.name = "T0-550", .fanCode = "1", .c0 = 550, .type = "0"});
  // Added last but sorted by its count: after the other single units.
  EXPECT_EQ(Build("500"), (Entries{"T0-550 x 1unit , \"High\"", "T1-610 x 1unit , \"High\"",
                                   "T0-250 x 2unit , \"High\""}));
}

// T1-590 lies within 500..600 and is offered, so no best row is added and T1-610 stays out.
TEST_F(ModelListTest, NoBestRowOnceATypeOneRowFits) {
  Add({.name = "T1-610", .fanCode = "1", .c0 = 610, .type = "1"});
  Add({.name = "T1-590", .fanCode = "1", .c0 = 590, .type = "1"});
  EXPECT_EQ(Build("500"), (Entries{"T1-590 x 1unit , \"High\""}));
}

// At 200 Pa, LIMITED and NEAR exceed their maxStatic of 150 and are dropped from both the list and
// the best-row search, which leaves BEST (700) as the best row; at 150 Pa LIMITED fits, so no best
// row is added and NEAR (610 > 600) stays out.
TEST_F(ModelListTest, TypeOneAboveItsMaximumPressureIsNeitherOfferedNorBest) {
  Add({.name = "LIMITED", .fanCode = "1", .c0 = 500, .type = "1", .maxStatic = 150});
  Add({.name = "BEST", .fanCode = "1", .c0 = 700, .type = "1"});
  Add({.name = "NEAR", .fanCode = "1", .c0 = 610, .type = "1", .maxStatic = 150});
  EXPECT_EQ(Build("500", "200"), (Entries{"BEST x 1unit , \"High\""}));
  EXPECT_EQ(Build("500", "150"), (Entries{"LIMITED x 1unit , \"High\""}));
}

// 170 per unit: two units give 340 < 500 and three give 510 <= 600, so only a count of 3 fits;
// with five rows the count is allowed, but only for the type "1" row.
TEST_F(ModelListTest, TypeZeroIsNeverOfferedWithThreeUnits) {
  Add({.name = "T0", .fanCode = "1", .c0 = 170, .type = "0"});
  Add({.name = "T1", .fanCode = "1", .c0 = 170, .type = "1"});
  AddFiller(env.catalogue, 3);
  EXPECT_EQ(Build("500"), (Entries{"T1 x 3unit , \"High\""}));
}

// Three units of 170 would meet 500, but the count may not exceed the two rows in the catalogue.
TEST_F(ModelListTest, UnitCountsAreBoundByTheRowCount) {
  Add({.name = "SMALL", .fanCode = "1", .c0 = 170, .type = "1"});
  AddFiller(env.catalogue, 1);
  EXPECT_TRUE(Build("500").empty());  // 3 units needed, 2 rows
}

// The threshold is set straight on the made row, so 299.9 takes effect without rebuilding the row.
TEST_F(ModelListTest, ThresholdAtOrAboveTheAirVolumeExcludesTheRow) {
  Add({.name = "T", .fanCode = "1", .c0 = 300, .type = "1", .threshold = 300});
  EXPECT_TRUE(Build("300").empty());
  env.catalogue[0].AirVolumeThreshold = 299.9;
  EXPECT_EQ(Build("300").size(), 1u);
}

TEST_F(ModelListTest, SmallAirflowRuleAtFiftyFourCubicMetres) {
  // Low and Speed 3 of type "0" rows are offered at up to 54 m3/h, with one
  // unit, whatever their air volume; the first row scanned gets 1 as well.
  Add({.name = "LOW", .fanCode = "2", .c0 = 200, .type = "0"});
  // Code "12" is shown as "Speed 3" and code "2" as "Low".
  Add({.name = "SP3", .fanCode = "12", .c0 = 200, .type = "0"});
  Add({.name = "HIGH", .fanCode = "1", .c0 = 200, .type = "0"});
  Add({.name = "T2LOW", .fanCode = "2", .c0 = 200, .type = "2"});
  // HIGH (type "0", code "1") and T2LOW (type "2") get no exemption, and at 200 m3/h both exceed
  // 1.2 x 54 = 64.8.
  EXPECT_EQ(Build("54"), (Entries{"LOW x 1unit , \"Low\"", "SP3 x 1unit , \"Speed 3\""}));
  // Just above 54 the exemption ends, and every row's 200 m3/h is too much for the normal rule.
  EXPECT_TRUE(Build("54.1").empty());
}

TEST_F(ModelListTest, SmallAirflowRowInTheWindowIsListedOnce) {
  // At 50 m3/h this row qualifies under the small-airflow rule and also by normal fit, yet it is
  // listed only once.
  Add({.name = "LOW", .fanCode = "2", .c0 = 50, .type = "0"});
  EXPECT_EQ(Build("50"), (Entries{"LOW x 1unit , \"Low\""}));
}

// Free-blowing is c0 = 250 and, at 100 Pa, 250 + 0.6 x 100 = 310; the count truncates (total -
// threshold) / 250 + 0.9999, e.g. (600 - 100) / 250 = 2.
TEST_F(ModelListTest, TypeTwoCountsUnitsAboveItsThreshold) {
  // 310 m3/h at 100 Pa, 250 m3/h free-blowing, threshold 100.
  Add({.name = "T2", .fanCode = "1", .c0 = 250, .c1 = 0.6, .type = "2", .threshold = 100});
  // Three filler rows give four rows, so a count of 3 is not cut off by the row count.
  AddFiller(env.catalogue, 3);
  const struct {
    const char* total;
    const char* entry;
  } cases[] = {
      {"600", "T2 x 2unit , \"High\""},     // Fix(2 + 0.9999)
      {"600.01", "T2 x 2unit , \"High\""},  // Fix(2.00004 + 0.9999)
      {"600.03", "T2 x 3unit , \"High\""},  // Fix(2.00012 + 0.9999)
  };
  for (const auto& c : cases) EXPECT_EQ(Build(c.total, "100"), Entries{c.entry}) << c.total;
}

// The threshold 300 lies above the 280 required, so the count formula is not used and one unit of
// 310 is offered (310 <= 1.2 x 280).
TEST_F(ModelListTest, TypeTwoWithThresholdAboveTheRequirementGetsOneUnit) {
  Add({.name = "T2", .fanCode = "1", .c0 = 250, .c1 = 0.6, .type = "2", .threshold = 300});
  EXPECT_EQ(Build("280", "100"), (Entries{"T2 x 1unit , \"High\""}));
}

TEST_F(ModelListTest, TypeTwoWithoutFreeBlowingAirVolumeIsNotListed) {
  // With c0 = 0 the type "2" row has no free-blowing volume and is dropped; the type "1" row with
  // the same curve gives 3.1 x 100 = 310 at 100 Pa and is offered.
  Add({.name = "T2", .fanCode = "1", .c0 = 0, .c1 = 3.1, .type = "2"});
  Add({.name = "T1", .fanCode = "1", .c0 = 0, .c1 = 3.1, .type = "1"});
  EXPECT_EQ(Build("300", "100"), (Entries{"T1 x 1unit , \"High\""}));
}

// 495 / 5 = 99 units, and the count fills two characters, hence "x99unit" against "x 1unit"; the
// 120 filler rows keep the row count from being the limit.
TEST_F(ModelListTest, NinetyNineUnitsAtMost) {
  Add({.name = "TINY", .fanCode = "1", .c0 = 5, .type = "1"});
  AddFiller(env.catalogue, 120);
  EXPECT_EQ(Build("495"), (Entries{"TINY x99unit , \"High\""}));
  EXPECT_TRUE(Build("500").empty());  // 100 units
  EXPECT_TRUE(Build("520").empty());  // nor as best row
}

// 110 single-unit entries pass the 99 mark yet stay in catalogue order, with the five pairs (2 x
// 150) after them.
TEST_F(ModelListTest, MoreThanNinetyNineEntriesKeepTheirOrder) {
  for (int i = 0; i < 5; ++i) Add({.name = "PAIR" + std::to_string(i), .c0 = 150});
  for (int i = 0; i < 110; ++i) Add({.name = "M" + std::to_string(i), .c0 = 300});
  const Entries list = Build("300");
  ASSERT_EQ(list.size(), 115u);
  for (int i = 0; i < 110; ++i) EXPECT_EQ(list[i], "M" + std::to_string(i) + " x 1unit , \"High\"");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list[110 + i], "PAIR" + std::to_string(i) + " x 2unit , \"High\"");
}

// The requirement is typed in l/s and turned into m3/h; each unit's delivery is first rounded to
// whole l/s.
TEST_F(ModelListTest, RequirementInLitresPerSecond) {
  env.units.Airflow = 1;
  Add({.name = "A", .fanCode = "1", .c0 = 250, .type = "0"});  // 69 l/s = 248.4 m3/h per unit
  AddFiller(env.catalogue, 1);
  // 137 l/s is 493.2 m3/h; two units give 2 x 248.4 = 496.8, which meets it within the 1.2 bound.
  EXPECT_EQ(Build("137"), (Entries{"A x 2unit , \"High\""}));  // 493.2 m3/h
  EXPECT_TRUE(Build("139").empty());  // 500.4 m3/h: 2 x 248.4 falls short, 3 are too many
  // 249.48 m3/h: one unrounded unit (250) would do, the rounded one (248.4) does not.
  EXPECT_TRUE(Build("69.3").empty());
}

// Each entry's choice, written into the state, must lead back to a catalogue row; there are three
// rows, so the pair of QV-100T2 (2 x 250) is allowed.
TEST_F(ModelListTest, EveryEntryChoosesItsRow) {
  Add({.name = "QV-100T2", .fanCode = "1", .c0 = 250});
  Add({.name = "QV-50", .fanCode = "13", .c0 = 510});
  Add({.name = "QV-X", .fanCode = "", .c0 = 1});
  const struct {
    const char* text;
    const char* model;
    int count;
    const char* fan;
  } expected[] = {
      {"QV-50 x 1unit , \"Speed 4\"", "QV-50", 1, "Speed 4"},
      {"QV-100T2 x 2unit , \"High\"", "QV-100T2", 2, "High"},
      {"QV-X x 1unit , \"\"", "QV-X", 1, ""},
  };
  const auto items = BuildItems("500");
  ASSERT_EQ(items.size(), std::size(expected));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, expected[i].text);
    EXPECT_EQ(items[i].choice.model, expected[i].model);
    EXPECT_EQ(items[i].choice.unitCount, expected[i].count);
    EXPECT_EQ(items[i].choice.fanSpeedName, expected[i].fan);
    // Each choice overwrites the previous one in env.state, so every lookup tests only that entry.
    ChooseModelListEntry(env.state, items[i].choice);
    EXPECT_TRUE(FindSelectedRecord(env.catalogue, env.state)) << items[i].text;
  }
}

// A model name may hold the comma that punctuates the entry text; reading
// the text back from its first comma chose nothing (an all-zero selection).
TEST_F(ModelListTest, ModelNameWithACommaIsChosenByItsEntry) {
  // The model name itself holds a comma.
  Add({.name = "AX,100", .fanCode = "1", .c0 = 300});
  const auto items = BuildItems("300");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "AX,100 x 1unit , \"High\"");
  ChooseModelListEntry(env.state, items[0].choice);
  EXPECT_EQ(env.state.SelectedModel, "AX,100");
  EXPECT_EQ(env.state.UnitCount, 1);
  EXPECT_EQ(env.state.SelectedFanSpeed, "High");
  // The chosen row is found at index 0, the only row.
  EXPECT_EQ(FindSelectedRecord(env.catalogue, env.state), std::optional<std::size_t>(0));
}

// A list rebuilt into the items of an earlier one (as the screen rebuilds
// it) equals a list built afresh: longer names, shorter ones, fewer and more
// entries leave nothing of the earlier texts behind.
TEST_F(ModelListTest, RebuildIntoEarlierItemsEqualsAFreshList) {
  // These rows give entries with long and short names, with and without a fan speed, and with
  // different unit counts; the totals, the empty one included, make the list grow, shrink and
  // empty.
  Add({.name = "A-VERY-LONG-NAME", .fanCode = "0", .c0 = 150, .type = "1"});
  Add({.name = "B", .fanCode = "12", .c0 = 250, .type = "0"});
  Add({.name = "C", .fanCode = "", .c0 = 1});
  AddFiller(env.catalogue, 10);
  // The same buffer and items stay in use across every total, as they do between rebuilds on the
  // screen.
  ModelListBuffer buffer;
  std::vector<ModelListItem> items;
  for (const char* total : {"600", "280", "150", "", "40", "1000", "290"}) {
    SCOPED_TRACE(total);
    point.totalSupplyAir = total;
    point.supplyPressure = "0";
    // This form writes into the caller's buffer and items in place of returning a new list.
    BuildModelList(env.Context(), point, buffer, items);
    const std::vector<ModelListItem> fresh = BuildModelList(env.Context(), point);
    ASSERT_EQ(items.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(items[i].text, fresh[i].text);
      EXPECT_EQ(items[i].choice.model, fresh[i].choice.model);
      EXPECT_EQ(items[i].choice.unitCount, fresh[i].choice.unitCount);
      EXPECT_EQ(items[i].choice.fanSpeedName, fresh[i].choice.fanSpeedName);
    }
  }
}

}  // namespace
}  // namespace vs::test
