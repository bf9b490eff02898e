// The preference models window (Form1) as a model: eight rows of model names
// with a check box each over the model list, a scroll bar, and the "ALL" box.
// A box the user clicks writes the preference mark of its model-list entry,
// re-runs the candidate filter and has the selection screen rebuild its list
// and recompute. The window binds to it and paints.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "app/settings_file.h"
#include "core/catalogue.h"
#include "core/units.h"
#include "selection/model_performance.h"
#include "selection/selection_state.h"
#include "ui/screen/screen_captions.h"

namespace vs {

// What the window reads and writes outside itself.
struct PreferenceSession {
  ProductCatalogue& catalogue;  // the Candidate marks change
  ModelList& modelList;         // the preference marks change
  const PowerSupplyList& powerSupplies;
  const UnitSettings& units;
  char decimalSeparator;
  SelectionState& state;
  const FanSpeedChecks& fanSpeedChecks;
  std::string settingsPath;  // "Def.ini", written when the window closes
  // A mark changed by the user: the selection screen rebuilds its model
  // list, chooses its first entry, computes, and the chart draws again.
  std::function<void()> selectionChanged;
  // The language in force.
  PhraseLookup phrases{};
};

class PreferenceScreen {
 public:
  static constexpr int kRows = 8;
  static constexpr int kAllBox = 0;  // Check2(0); Check2(1..8) are the rows

  explicit PreferenceScreen(PreferenceSession session);

  // The window's fixed texts: objectName and English design text.
  static std::span<const vs::Caption> CaptionTable();
  // The window's captions in the language in force.
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }

  // ---- Showing and hiding ---------------------------------------------
  // The first showing loads the window (scroll bar at 1); a later one, after
  // "OK" hid it, keeps the scroll position and refills the rows from the
  // marks, which New or Open may have changed meanwhile.
  void Show();
  // "OK": the window hides and stays loaded.
  void Ok() { visible_ = false; }
  // The window closes with the selection screen: the marks and the fan-speed
  // classes are written to "Form1".
  SettingsWriteResult Close();
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  // Sets every box and name from the marks for the scroll position in force.
  // Only the "ALL" rule runs: a box set here writes nothing back.
  void Refill();

  // ---- Rows -------------------------------------------------------------
  struct Row {
    std::string name;  // Label23(r)
    bool checked = false;
    bool visible = true;  // the box; a hidden row's name is empty
    bool enabled = true;  // the box and its name
  };
  // Box 0 is "ALL", boxes 1 to 8 the rows.
  const Row& Box(int box) const { return rows_.at(static_cast<std::size_t>(box)); }
  // The model-list entry row `box` shows; 0 for "ALL".
  int EntryOf(int box) const { return box == kAllBox ? 0 : scroll_ + box - 1; }

  // The user clicks box `box` to `checked`. False, and nothing changes, for
  // a box that is hidden or disabled or not a box.
  bool Click(int box, bool checked);

  // ---- Scroll bar VScroll1 --------------------------------------------
  int ModelCount() const;  // m, the last model-list index
  int ScrollMin() const { return 1; }
  int ScrollMax() const;
  int ScrollValue() const { return scroll_; }
  // "ALL" checked fixes the list.
  bool ScrollEnabled() const { return !rows_[kAllBox].checked; }
  // The user moves the scroll bar to `value` (brought into its range). False
  // while the bar is disabled.
  bool Scroll(int value);

  // ---- Flags ------------------------------------------------------------
  // False while the program fills the window; a click then writes its mark
  // and filters, but the selection screen is not asked to rebuild.
  bool EventsEnabled() const { return eventsEnabled_; }
  void SetEventsEnabled(bool enabled) { eventsEnabled_ = enabled; }

 private:
  void Load();
  void FillRows();
  void ApplyAllRule();
  SelectionContext Context();

  PreferenceSession s_;
  ScreenCaptions captions_;
  std::array<Row, kRows + 1> rows_;
  int scroll_ = 1;
  bool eventsEnabled_ = false;
  bool loaded_ = false;
  bool visible_ = false;
};

}  // namespace vs
