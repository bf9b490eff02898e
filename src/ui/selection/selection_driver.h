// The selection screen without a window: the screen over its own copies of
// the lists it marks, opened as the program opens it, and the inputs of one
// selection entered as a user enters them. ventsizer-cli's select and
// schedule commands, the fuzz targets and the benchmarks drive the screen
// through it; every rule stays in SelectionScreen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/product_data.h"
#include "ui/selection/selection_entry_values.h"
#include "ui/selection/selection_screen.h"

namespace vs {

// The preference marks a selection runs with: every model ("ALL"), or only
// the named ones, which may be none at all; then only the catalogue records
// without a fan-speed code remain candidates.
struct ModelMarks {
  bool all = true;
  std::vector<std::string> names;  // marked when !all
};

// The first name of `marks` the catalogue's model list does not hold, or
// none. Callers refuse such marks before they open a screen over them.
std::optional<std::string> UnknownModel(const ModelList& models, const ModelMarks& marks);

// The selection screen held without a window. The marks and fan-speed
// classes stand in for the preferences a user saved: New reads them where it
// reads the saved ones. Opened with events on.
class StandaloneSelectionScreen {
 public:
  // Every name of `marks` must be one the catalogue holds (UnknownModel).
  StandaloneSelectionScreen(const ProductData& data, const UnitSettings& units, ModelMarks marks, FanSpeedChecks fanSpeeds);
  StandaloneSelectionScreen(const StandaloneSelectionScreen&) = delete;
  StandaloneSelectionScreen& operator=(const StandaloneSelectionScreen&) = delete;

  SelectionScreen& Screen() { return screen_; }
  const SelectionScreen& Screen() const { return screen_; }
  const SelectionState& State() const { return state_; }
  const UnitSettings& Units() const { return units_; }
  const ModelMarks& Marks() const { return marks_; }

 private:
  SelectionSession Session();

  ProductCatalogue catalogue_;
  ModelList models_;
  const PowerSupplyList& supplies_;
  UnitSettings units_;
  std::int16_t previousPressure_ = 0;
  std::int16_t previousAirflow_ = 0;
  SelectionState state_;
  bool settingsModified_ = false;
  FanSpeedChecks fanSpeeds_;        // the screen's classes
  FanSpeedChecks wantedFanSpeeds_;  // the ones asked for, read by New
  ModelMarks marks_;
  SelectionScreen screen_;
};

// Enters inputs into a screen and keeps what the screen adjusted on its
// own: a heater field the heater checks brought into their bounds. A value
// the user types replaces the adjustments of its field made before.
class SelectionEntry {
 public:
  explicit SelectionEntry(SelectionScreen& screen) : screen_(screen) {}

  // The choices in the order of the screen (power supply, inlet heater and
  // the heaters' options, room conditions), then every given field typed and
  // confirmed in tab order, then the list entry chosen, the heater fields
  // last: their bounds follow the results of the chosen model, so they are
  // confirmed once the list exists and the entry is chosen. False when the
  // screen cut airflow per person × persons to the largest total supply air
  // (the entering stops there).
  bool Enter(const SelectionEntryValues& inputs);
  // The same inputs put on the screen at once, as opening a file does
  // (SelectionScreen::PutEntry): the list built and the selection computed
  // once. Where one value cuts another the file's order decides: the
  // airflow per person gives way to the largest total. False after such a
  // cut, as for Enter.
  bool Put(const SelectionEntryValues& inputs);
  // A click on list entry `index` (0-based).
  void ChooseEntry(int index);

  // The adjustments in force, in the order they were first made.
  const std::vector<Adjustment>& Adjustments() const { return log_; }
  // The cut of airflow per person × persons, when Enter stopped at it, and
  // the refusal that reports it: "NAME × NAME: 500 × 70 is out of range; the
  // total supply air allowed is 1 to 32767 m3/h" (empty without a cut).
  const Adjustment* PersonsCut() const;
  std::string PersonsCutMessage(std::string_view airflowName, std::string_view personsName) const;

 private:
  void Keep(const SelectionOutcome& outcome);
  // Types the value's text into the field and confirms it; false when the
  // confirmation cut the persons product.
  bool TypeAndConfirm(SelField field, double value);
  // The hidden extract pressure takes its value as the program writes it:
  // through its spin, then confirmed.
  void WriteExtractPressure(double value);

  SelectionScreen& screen_;
  std::vector<Adjustment> log_;
};

}  // namespace vs
