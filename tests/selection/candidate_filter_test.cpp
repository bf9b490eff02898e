// The candidate filter: preference marks, fan-speed classes and the rows
// without fan speed.
#include <gtest/gtest.h>

#include <vector>

#include "selection/model_performance.h"
#include "selection_fixture.h"

namespace vs::test {
namespace {

// The catalogue holds eleven rows of model A with the fan codes in the order shown above the first
// test, then B with "1" and with no code. modelList entry 0 is "ALL", 1 is A and 2 is B.
class CandidateFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* code : {"0", "10", "1", "11", "2", "12", "3", "13", "14", "4", ""})
      env.catalogue.push_back(MakeRow({.name = "A", .fanCode = code}));
    env.catalogue.push_back(MakeRow({.name = "B", .fanCode = "1"}));
    env.catalogue.push_back(MakeRow({.name = "B", .fanCode = ""}));
    env.modelList = {{0, "ALL"}, {0, "A"}, {0, "B"}};
  }
  // Candidate marks in catalogue order.
  std::vector<bool> Run(const FanSpeedChecks& checks) {
    // Sets Candidate on each catalogue row and fills the groups from the checked classes.
    ApplyModelFilters(env.Context(), checks, groups);
    std::vector<bool> marks;
    for (const auto& r : env.catalogue) marks.push_back(r.Candidate);
    return marks;
  }
  SelectionEnv env;
  FanSpeedGroups groups;
};

//                  A: 0  10  1  11  2  12  3  13  14  4  ""   B: 1  ""
TEST_F(CandidateFilter, AllMarkedFollowsTheCheckedClasses) {
  env.modelList[0].Mark = 1;
  // The expectations show the classes: the first is 0 and 10 and the fourth is 3, 13 and 14. Code
  // 4 (index 9) is in none of the four, and rows without a code (indexes 10 and 12) always pass.
  EXPECT_EQ(Run({1, 1, 1, 1}), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(Run({1, 0, 0, 0}), (std::vector<bool>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(Run({0, 0, 0, 1}), (std::vector<bool>{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1}));
  // The groups are those of the last run, where only the fourth class was checked.
  EXPECT_EQ(groups, (FanSpeedGroups{"", "", "", "3,13,14"}));
}

TEST_F(CandidateFilter, NoClassCheckedLeavesOnlyRowsWithoutFanSpeed) {
  env.modelList[0].Mark = 1;
  EXPECT_EQ(Run({0, 0, 0, 0}), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
}

TEST_F(CandidateFilter, MarkedModelsOnly) {
  env.modelList[2].Mark = 1;
  // With only B marked, all of B's rows pass, while A's only pass where they have no code.
  EXPECT_EQ(Run({1, 1, 1, 1}), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
  env.modelList[1].Mark = 1;
  EXPECT_EQ(Run({0, 1, 0, 0}), (std::vector<bool>{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST_F(CandidateFilter, NoModelMarkedStillAdmitsRowsWithoutFanSpeed) {
  EXPECT_EQ(Run({1, 1, 1, 1}), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
}

// A second run first clears the marks of the first, so nothing stays a candidate from before.
TEST_F(CandidateFilter, ClearsEarlierMarks) {
  env.modelList[0].Mark = 1;
  Run({1, 1, 1, 1});
  env.modelList[0].Mark = 0;
  EXPECT_EQ(Run({1, 1, 1, 1}), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
}

// Index 2's code becomes " 1" and matches no class, while index 1's "10" still passes with the
// first two classes. B's "1" fails with the first class alone.
TEST_F(CandidateFilter, ComparesWholeCodesNotParts) {
  // "1" is part of "0,10" as text but no item of it; " 1" is no code at all.
  env.modelList[0].Mark = 1;
  env.catalogue[2].FanSpeedCode = " 1";
  const auto marks = Run({1, 1, 0, 0});
  EXPECT_TRUE(marks[1]);
  EXPECT_FALSE(marks[2]);
  EXPECT_FALSE(Run({1, 0, 0, 0})[11]);  // B's "1"
}

}  // namespace
}  // namespace vs::test
