// The preference models window's rules: rows over the model list, the "ALL"
// rule, user clicks and the closing save.
#include "ui/preferences/preference_screen.h"

#include <algorithm>
#include <utility>

#include "app/settings_operations.h"
#include "selection/selection_context.h"

namespace vs {

namespace {

// The names of the rows (Label23) are the model list's entries, which no
// language changes.
constexpr Caption kForm1[] = {
    {"Form1", "ORVANTIS  Aerivo Selection ", false},
    {"Label25(0)", "Preference Models"},
    {"Command1", "OK"},
};

}  // namespace

std::span<const Caption> PreferenceScreen::CaptionTable() { return kForm1; }

PreferenceScreen::PreferenceScreen(PreferenceSession session)
    : s_(std::move(session)), captions_(kForm1, s_.phrases) {}

SelectionContext PreferenceScreen::Context() {
  return SelectionContext{.catalogue = s_.catalogue,
                          .modelList = s_.modelList,
                          .powerSupplies = s_.powerSupplies,
                          .units = s_.units,
                          .decimalSeparator = s_.decimalSeparator,
                          .state = s_.state,
                          .prompt = nullptr};
}

int PreferenceScreen::ModelCount() const {
  return static_cast<int>(vs::ModelCount(s_.modelList));
}

// A catalogue without models still gives the bar a valid range.
int PreferenceScreen::ScrollMax() const { return std::max(1, ModelCount()); }

void PreferenceScreen::Show() {
  if (!loaded_) {
    Load();
  } else {
    Refill();
  }
  visible_ = true;
}

void PreferenceScreen::Load() {
  eventsEnabled_ = false;
  scroll_ = 1;
  Refill();
  loaded_ = true;
  eventsEnabled_ = true;
}

void PreferenceScreen::Refill() {
  // The list may have been replaced since the bar was last moved.
  scroll_ = std::clamp(scroll_, ScrollMin(), ScrollMax());
  rows_[kAllBox].checked = !s_.modelList.empty() && s_.modelList[0].Mark == 1;
  FillRows();
}

void PreferenceScreen::FillRows() {
  rows_[kAllBox].name = s_.modelList.empty() ? "ALL" : s_.modelList[0].Name;
  const int m = ModelCount();
  for (int r = 1; r <= kRows; ++r) {
    Row& row = rows_[static_cast<std::size_t>(r)];
    const int entry = EntryOf(r);
    if (entry > m) {
      row.name.clear();
      row.checked = false;
      row.visible = false;
    } else {
      const ModelListEntry& e = s_.modelList[static_cast<std::size_t>(entry)];
      row.name = e.Name;
      row.checked = e.Mark == 1;
      row.visible = true;
    }
  }
  // Boxes set by the program only follow the "ALL" rule; running the click
  // rule here would rebuild the selection screen's list on every scroll.
  ApplyAllRule();
}

void PreferenceScreen::ApplyAllRule() {
  const bool free = !rows_[kAllBox].checked;
  for (int r = 1; r <= kRows; ++r) rows_[static_cast<std::size_t>(r)].enabled = free;
}

bool PreferenceScreen::Click(int box, bool checked) {
  if (box < 0 || box > kRows) return false;
  Row& row = rows_[static_cast<std::size_t>(box)];
  if (!row.visible || !row.enabled) return false;
  row.checked = checked;
  ApplyAllRule();
  const int entry = EntryOf(box);
  if (static_cast<std::size_t>(entry) < s_.modelList.size())
    s_.modelList[static_cast<std::size_t>(entry)].Mark = checked ? 1 : 0;
  // The groups follow the fan-speed classes, which this window leaves alone;
  // only the candidates change.
  FanSpeedGroups groups;
  ApplyModelFilters(Context(), s_.fanSpeedChecks, groups);
  if (eventsEnabled_ && s_.selectionChanged) {
    // The rebuild fills the selection screen; nothing it sets here may
    // start another rebuild.
    struct EventsOff {
      bool& flag;
      explicit EventsOff(bool& f) : flag(f) { flag = false; }
      ~EventsOff() { flag = true; }
    } off(eventsEnabled_);
    s_.selectionChanged();
  }
  return true;
}

bool PreferenceScreen::Scroll(int value) {
  if (!ScrollEnabled()) return false;
  scroll_ = std::clamp(value, ScrollMin(), ScrollMax());
  FillRows();
  return true;
}

SettingsWriteResult PreferenceScreen::Close() {
  loaded_ = false;
  visible_ = false;
  return SavePreferences(s_.settingsPath, s_.modelList, s_.fanSpeedChecks);
}

}  // namespace vs
