// The preference models window: rows over the model list as the scroll bar
// moves, the "ALL" rule, user clicks against boxes the program sets, and the
// closing save of "Form1".
#include "ui/preferences/preference_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/settings_operations.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

std::string ModelName(int n) { return "QV-" + std::to_string(n * 50); }

// A catalogue of `models` models with one fan-speed row each, all marked;
// the last model has a second row without fan speeds, which is always a
// candidate.
struct PreferenceFixture {
  explicit PreferenceFixture(int models) {
    for (int n = 1; n <= models; ++n) {
      ModelRecord r;
      r.ModelName = ModelName(n);
      r.FanSpeedCode = "1";
      catalogue.push_back(r);
    }
    if (models > 0) {
      ModelRecord plain;
      plain.ModelName = ModelName(models);
      catalogue.push_back(plain);
    }
    list = BuildModelNameList(catalogue);
    for (ModelListEntry& e : list) e.Mark = 1;
    list[0].Mark = 0;
  }

  PreferenceScreen& Window() {
    if (!window) {
      window = std::make_unique<PreferenceScreen>(PreferenceSession{.catalogue = catalogue,
                                                                    .modelList = list,
                                                                    .powerSupplies = supplies,
                                                                    .units = units,
                                                                    .decimalSeparator = '.',
                                                                    .state = state,
                                                                    .fanSpeedChecks = checks,
                                                                    .settingsPath = dir.File("Def.ini"),
                                                                    .selectionChanged = [this] { ++rebuilds; }});
    }
    return *window;
  }

  // The names of rows 1 to 8, empty for a hidden row.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int r = 1; r <= PreferenceScreen::kRows; ++r) {
      const PreferenceScreen::Row& row = Window().Box(r);
      out.push_back(row.visible ? row.name : "");
    }
    return out;
  }
  bool Candidate(int model) const { return catalogue[static_cast<std::size_t>(model - 1)].Candidate; }

  test::TempDir dir;
  ProductCatalogue catalogue;
  ModelList list;
  PowerSupplyList supplies;
  UnitSettings units;
  SelectionState state;
  FanSpeedChecks checks{1, 1, 1, 1};
  int rebuilds = 0;
  std::unique_ptr<PreferenceScreen> window;
};

TEST(PreferenceScreen, TwelveModelsScrolled) {
  PreferenceFixture f(12);
  PreferenceScreen& w = f.Window();
  w.Show();
  EXPECT_EQ(w.ModelCount(), 12);
  EXPECT_EQ(w.ScrollMax(), 12);
  EXPECT_EQ(w.ScrollValue(), 1);
  EXPECT_EQ(w.Box(0).name, "ALL");
  EXPECT_EQ(f.Names(), (std::vector<std::string>{ModelName(1), ModelName(2), ModelName(3), ModelName(4),
                                                 ModelName(5), ModelName(6), ModelName(7), ModelName(8)}));

  ASSERT_TRUE(w.Scroll(5));
  EXPECT_EQ(f.Names(), (std::vector<std::string>{ModelName(5), ModelName(6), ModelName(7), ModelName(8),
                                                 ModelName(9), ModelName(10), ModelName(11), ModelName(12)}));
  EXPECT_EQ(f.rebuilds, 0);  // moving the bar sets boxes, it does not click them

  ASSERT_TRUE(w.Click(1, false));
  EXPECT_EQ(f.list[5].Mark, 0);
  EXPECT_FALSE(w.Box(1).checked);
  for (int n : {1, 4, 6, 12}) EXPECT_EQ(f.list[static_cast<std::size_t>(n)].Mark, 1) << n;
  EXPECT_FALSE(f.Candidate(5));
  EXPECT_TRUE(f.Candidate(6));
  EXPECT_EQ(f.rebuilds, 1);

  // Scrolling back shows the cleared mark on row 5.
  w.Scroll(1);
  EXPECT_FALSE(w.Box(5).checked);
  EXPECT_TRUE(w.Box(4).checked);
  // The bar stays within 1 ... m.
  w.Scroll(40);
  EXPECT_EQ(w.ScrollValue(), 12);
  w.Scroll(-3);
  EXPECT_EQ(w.ScrollValue(), 1);
}

TEST(PreferenceScreen, FewerModelsThanRows) {
  PreferenceFixture f(3);
  PreferenceScreen& w = f.Window();
  f.list[2].Mark = 0;
  w.Show();
  EXPECT_EQ(w.ScrollMax(), 3);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{ModelName(1), ModelName(2), ModelName(3), "", "", "", "", ""}));
  EXPECT_FALSE(w.Box(2).checked);
  for (int r = 4; r <= 8; ++r) {
    EXPECT_FALSE(w.Box(r).visible) << r;
    EXPECT_FALSE(w.Box(r).checked) << r;
    EXPECT_EQ(w.Box(r).name, "") << r;
  }
  EXPECT_FALSE(w.Click(4, true));  // a hidden box cannot be clicked

  w.Scroll(3);
  EXPECT_EQ(f.Names(), (std::vector<std::string>{ModelName(3), "", "", "", "", "", "", ""}));
  EXPECT_TRUE(w.Box(1).checked);
  // Clicking the one row left writes model 3's mark.
  w.Click(1, false);
  EXPECT_EQ(f.list[3].Mark, 0);
  EXPECT_EQ(f.list[1].Mark, 1);
}

TEST(PreferenceScreen, NoModels) {
  PreferenceFixture f(0);
  PreferenceScreen& w = f.Window();
  w.Show();
  EXPECT_EQ(w.ModelCount(), 0);
  EXPECT_EQ(w.ScrollMax(), 1);
  EXPECT_EQ(w.ScrollValue(), 1);
  for (int r = 1; r <= 8; ++r) EXPECT_FALSE(w.Box(r).visible) << r;
  EXPECT_FALSE(w.Click(1, true));
  EXPECT_TRUE(w.Scroll(5));
  EXPECT_EQ(w.ScrollValue(), 1);
  EXPECT_TRUE(w.Click(0, true));
  EXPECT_EQ(f.list[0].Mark, 1);

  // Not even "ALL" in the list: the box still shows "ALL" and writes nothing.
  f.list.clear();
  w.Refill();
  EXPECT_EQ(w.Box(0).name, "ALL");
  EXPECT_FALSE(w.Box(0).checked);
  EXPECT_TRUE(w.Click(0, true));
  EXPECT_TRUE(f.list.empty());
}

TEST(PreferenceScreen, AllDisablesTheRowsAndKeepsTheirMarks) {
  PreferenceFixture f(10);
  f.list[2].Mark = 0;
  PreferenceScreen& w = f.Window();
  w.Show();
  w.Click(2, false);  // clear and set again, so the filter has run
  w.Click(2, true);
  f.list[2].Mark = 0;
  w.Refill();
  w.Click(5, true);
  EXPECT_FALSE(f.Candidate(2));
  EXPECT_TRUE(f.catalogue.back().Candidate);  // the row without fan speeds

  ASSERT_TRUE(w.Click(0, true));
  EXPECT_EQ(f.list[0].Mark, 1);
  EXPECT_FALSE(w.ScrollEnabled());
  for (int r = 1; r <= 8; ++r) EXPECT_FALSE(w.Box(r).enabled) << r;
  EXPECT_FALSE(w.Box(2).checked);  // the marks stay as they were
  EXPECT_TRUE(w.Box(3).checked);
  EXPECT_TRUE(f.Candidate(2));  // "ALL" admits every model
  EXPECT_FALSE(w.Click(3, false));
  EXPECT_EQ(f.list[3].Mark, 1);
  EXPECT_FALSE(w.Scroll(2));
  EXPECT_EQ(w.ScrollValue(), 1);

  ASSERT_TRUE(w.Click(0, false));
  EXPECT_TRUE(w.ScrollEnabled());
  for (int r = 1; r <= 8; ++r) EXPECT_TRUE(w.Box(r).enabled) << r;
  EXPECT_FALSE(f.Candidate(2));  // the marked models count again
  EXPECT_TRUE(f.Candidate(3));
  EXPECT_EQ(f.rebuilds, 5);
}

// The window opened over a list whose "ALL" is marked starts disabled.
TEST(PreferenceScreen, LoadAppliesTheAllRule) {
  PreferenceFixture f(4);
  f.list[0].Mark = 1;
  PreferenceScreen& w = f.Window();
  w.Show();
  EXPECT_TRUE(w.Box(0).checked);
  EXPECT_FALSE(w.ScrollEnabled());
  EXPECT_FALSE(w.Box(1).enabled);
  EXPECT_EQ(f.rebuilds, 0);
}

TEST(PreferenceScreen, BoxesSetByTheProgramNeitherWriteNorRebuild) {
  PreferenceFixture f(12);
  PreferenceScreen& w = f.Window();
  w.Show();
  for (ModelRecord& r : f.catalogue) r.Candidate = false;  // so that a filter run shows
  w.Scroll(4);
  w.Scroll(2);
  EXPECT_EQ(f.rebuilds, 0);
  EXPECT_FALSE(f.Candidate(1));

  // "OK" hides the window; Open replaces the marks meanwhile.
  w.Ok();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(w.Loaded());
  f.list[3].Mark = 0;
  f.list[0].Mark = 1;
  w.Show();
  EXPECT_EQ(w.ScrollValue(), 2);  // the scroll position is kept
  EXPECT_EQ(w.Box(1).name, ModelName(2));
  EXPECT_FALSE(w.Box(2).checked);  // model 3's new mark
  EXPECT_TRUE(w.Box(0).checked);
  EXPECT_FALSE(w.ScrollEnabled());
  EXPECT_EQ(f.rebuilds, 0);
  EXPECT_FALSE(f.Candidate(1));
  EXPECT_EQ(f.list[3].Mark, 0);
}

TEST(PreferenceScreen, ClickWithEventsOffFiltersWithoutRebuilding) {
  PreferenceFixture f(5);
  PreferenceScreen& w = f.Window();
  w.Show();
  w.SetEventsEnabled(false);
  w.Click(2, false);
  EXPECT_EQ(f.list[2].Mark, 0);
  EXPECT_FALSE(f.Candidate(2));
  EXPECT_EQ(f.rebuilds, 0);
  w.SetEventsEnabled(true);
  w.Click(2, true);
  EXPECT_TRUE(f.Candidate(2));
  EXPECT_EQ(f.rebuilds, 1);
  EXPECT_TRUE(w.EventsEnabled());
}

// A click during the rebuild (the selection screen setting things) must not
// start a second one.
TEST(PreferenceScreen, RebuildDoesNotReenter) {
  PreferenceFixture f(5);
  PreferenceScreen* window = nullptr;
  int calls = 0;
  PreferenceScreen w(PreferenceSession{.catalogue = f.catalogue,
                                       .modelList = f.list,
                                       .powerSupplies = f.supplies,
                                       .units = f.units,
                                       .decimalSeparator = '.',
                                       .state = f.state,
                                       .fanSpeedChecks = f.checks,
                                       .settingsPath = f.dir.File("Def.ini"),
                                       .selectionChanged = [&] {
                                         ++calls;
                                         window->Click(3, false);
                                       }});
  window = &w;
  w.Show();
  w.Click(2, false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.list[3].Mark, 0);
  EXPECT_TRUE(w.EventsEnabled());
}

TEST(PreferenceScreen, CloseWritesForm1) {
  PreferenceFixture f(3);
  f.checks = {1, 0, 1, 0};
  PreferenceScreen& w = f.Window();
  w.Show();
  w.Click(2, false);
  ASSERT_TRUE(w.Close());
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(f.dir.Read("Def.ini"),
            "[Form1]\r\nALL=0\r\nQV-50=1\r\nQV-100=0\r\nQV-150=1\r\n"
            "Ex. High(1)=1\r\nHigh(2)=0\r\nLow(3)=1\r\nEx. Low(4)(5)=0\r\n");

  // And they read back.
  ModelList back = BuildModelNameList(f.catalogue);
  std::array<std::int16_t, 4> flags{};
  LoadPreferences(f.dir.File("Def.ini"), back, flags, '.');
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].Mark, f.list[i].Mark) << i;
  EXPECT_EQ(flags, f.checks);
}

}  // namespace
}  // namespace vs
