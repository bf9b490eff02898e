// The selection screen (Form2) as a model: the field texts, spins and their
// states, the option groups, the power supply, the fan-speed classes, the
// model list and the results, with every rule of the screen's events. The
// window binds to it and paints; ventsizer-cli and the benchmarks drive it
// as a user would (New, type and confirm fields, choose an entry).
//
// Where the screen relies on an event that a program write fires (a text
// written, an option chosen, a check box set), the model runs that rule
// itself: a text that changes sets FieldChanged and SettingsModified, a
// chosen option or power supply runs its click rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "selection/selection_compute.h"
#include "selection/selection_inputs.h"
#include "ui/screen/screen_field.h"
#include "ui/selection/selection_entry_values.h"
#include "ui/selection/selection_fields.h"
#include "ui/selection/selection_outcome.h"
#include "ui/screen/screen_captions.h"
#include "ui/selection/selection_session.h"

namespace vs {

class SelectionScreen {
 public:
  explicit SelectionScreen(SelectionSession session);

  // ---- Opening and New -------------------------------------------------
  // The window's load: New. The window then puts the focus in InitialFocus()
  // and closes the chart window that New's computations may have opened.
  SelectionOutcome Load() { return New(); }
  // Resets every input to the defaults (the settings' "Form2" defaults when
  // the readDefaults hook puts them on the screen) and computes.
  SelectionOutcome New();
  SelField InitialFocus() const;

  // ---- Fields ----------------------------------------------------------
  const std::string& Text(SelField field) const { return At(field).text; }
  bool Enabled(SelField field) const { return At(field).enabled; }
  bool Visible(SelField field) const { return At(field).visible; }
  std::int32_t SpinValue(SelField field) const { return At(field).spin; }
  Bounds SpinLimits(SelField field) const { return At(field).spinLimits; }
  int MaxLength(SelField field) const { return At(field).maxLength; }
  // Light green while the field has the focus, white otherwise.
  bool Highlighted(SelField field) const { return highlighted_ == field; }
  // The number kept beside the supply static pressure while it shows "N/A".
  double StoredSupplyPressure() const { return storedSupplyPressure_; }

  // The field gets the focus: it turns green and its whole text is selected.
  TextState Focus(SelField field);
  // Enter in a field moves on as Tab does: the next enabled, visible field.
  SelField NextField(SelField field) const;
  // The user changed the text (typing, pasting). False for a field that
  // cannot be edited (disabled or hidden); nothing changes then.
  bool Type(SelField field, std::string text);
  // A key typed into the field (see FilterKey): the text box after it, or
  // nullopt when the key is dropped. An accepted key changes the text.
  std::optional<TextState> Key(SelField field, const TextState& box, char key);
  // The user steps the field's spin: as WriteSpin, but a disabled field's
  // spin cannot be stepped, so nothing changes then.
  SelectionOutcome SpinChange(SelField field, double value);
  // The program sets the spin, of a disabled field too: it takes `value` (a
  // whole number, halves to even; not clamped) and writes the field's text;
  // while events are enabled an enabled field is then confirmed.
  SelectionOutcome WriteSpin(SelField field, double value);
  // The field loses the focus, or the program confirms it: the range checks,
  // the airflow rules, the spin, and the computations the field feeds.
  SelectionOutcome Confirm(SelField field);
  // A confirmation that follows runs even without a change of text.
  void MarkFieldChanged() { fieldChanged_ = true; }
  bool FieldChanged() const { return fieldChanged_; }

  // ---- Option groups (each runs its click rule) -----------------------
  SelectionOutcome ChooseRoomConditions(int option);  // 0 per person × persons, 1 total supply air
  SelectionOutcome ChoosePreHeater(int option);       // 0 power given, 1 outlet temperature given
  SelectionOutcome ChooseAfterHeater(int option);     // 0 power given, 1 outlet temperature given
  SelectionOutcome ChooseInletHeater(int option);     // 0 "Necessary", 1 "Unnecessary"
  int RoomConditions() const { return roomOption_; }
  HeaterMode PreHeaterMode() const { return ModeOf(preOption_); }
  HeaterMode AfterHeaterMode() const { return ModeOf(afterOption_); }
  bool HeatersNecessary() const { return inletOption_ == 0; }
  // The pre- and after-heater option circles and their captions.
  bool PreHeaterOptionsVisible() const { return preOptionsVisible_; }
  bool AfterHeaterOptionsVisible() const { return afterOptionsVisible_; }
  // AerivoImage(0) with heaters, AerivoImage(1) without; NoImage(0..6).
  int Diagram() const { return diagram_; }
  bool MarkerVisible(int marker) const;

  // ---- Power supply ----------------------------------------------------
  // The labels of the combo box, in list order.
  std::vector<std::string> PowerSupplyLabels() const;
  int PowerSupplyPosition() const { return powerSupply_; }  // -1: none
  const std::string& PowerSupplyText() const { return powerSupplyText_; }
  SelectionOutcome ChoosePowerSupply(int position);

  // ---- Fan-speed classes Check1(0..3) ------------------------------------
  bool FanSpeedChecked(int box) const;
  bool FanSpeedEnabled(int box) const;
  // The box is clicked to `checked`, or the program sets it; its click rule
  // runs (the last checked box cannot be cleared: it is disabled).
  SelectionOutcome SetFanSpeed(int box, bool checked);
  const FanSpeedGroups& Groups() const { return groups_; }

  // ---- Preference models ---------------------------------------------
  // Before the preference models window opens: the fan-speed groups from
  // the classes in force.
  void PrepareFanSpeedGroups();
  // The preference marks changed (the candidates are filtered already):
  // while events are enabled the list is rebuilt, its first entry chosen,
  // the selection computed with the heater checks, and the chart redrawn.
  SelectionOutcome PreferencesChanged();

  // ---- Model list List1 ------------------------------------------------
  const std::vector<ModelListItem>& Entries() const { return entries_; }
  int ChosenEntry() const { return chosen_; }  // -1: none
  // A click on entry `index`; an index that is not an entry changes nothing.
  SelectionOutcome ChooseEntry(int index);

  // ---- Results ---------------------------------------------------------
  const SelectionResults& Results() const { return results_; }
  // The text a result row or a field shows, by the row's name
  // ("aerivo.dryBulb") or the field's objectName ("Text1(13)"); empty for
  // an unknown name.
  std::string TextOf(std::string_view name) const;

  // ---- Units -----------------------------------------------------------
  // Re-expresses the fields of one kind of quantity after the units dialog
  // changed it (UnitSettings already holds the new unit, previousPressure
  // and previousAirflow the old ones): spins, limits, maximum length and
  // captions; then, with `recompute`, the results in the new unit. The
  // dialog itself redraws the chart.
  SelectionOutcome SwitchUnits(UnitKind kind, bool recompute);
  // The caption a label shows now: its unit caption in the units in force,
  // else its design text in the language in force (see selection_captions.h).
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }

  // ---- The inputs as one record ----------------------------------------
  // The screen's inputs in internal units (the record of the selection file
  // and the defaults); the fan-speed boxes go into the session's
  // fanSpeedChecks. Reserved bytes are those of the last record put on the
  // screen, so a file opened and saved keeps them.
  SelectionInputs TakeInputs();
  // Puts a record on the screen and computes: with `unitsFromFile`, the
  // screen first switches to those units; each value is brought into its
  // field's range and shown at its spin's resolution; the options, the power
  // supply of the record (when the list has it) and the fan-speed classes of
  // the session's fanSpeedChecks follow. Leaves events enabled.
  SelectionOutcome PutInputs(const SelectionInputs& inputs, std::optional<UnitSettings> unitsFromFile);
  // Puts one selection's inputs on the screen as opening a file does, and
  // computes once: the choices, each given value as its typed text (the
  // hidden extract pressure through its spin) with its field's range and
  // the temperatures' tenths, per person the total from airflow per person
  // × persons (the airflow per person gives way to the largest total), the
  // heater fields last; then one list build, the entry chosen, one
  // computation with the heater checks. Leaves events as they were.
  SelectionOutcome PutEntry(const SelectionEntryValues& inputs);

  // ---- Flags -----------------------------------------------------------
  // False while the program fills the screen, so that filling does not
  // compute; confirmations the program asks for still run.
  bool EventsEnabled() const { return eventsEnabled_; }
  void SetEventsEnabled(bool enabled) { eventsEnabled_ = enabled; }
  // The File menu's "Save": disabled by New, enabled by Open and Save as.
  bool SaveEnabled() const { return saveEnabled_; }
  void SetSaveEnabled(bool enabled) { saveEnabled_ = enabled; }
  // Bytes per record of a selection file, from the model count.
  int SelectionRecordLength() const;

  const SelectionSession& Session() const { return s_; }

 private:
  struct FieldState {
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::int32_t spin = 0;
    Bounds spinLimits{};  // 0 and 0 until New sets them
    int maxLength = 0;
  };

  class EventsOff;
  class Recording;

  static HeaterMode ModeOf(int option) { return option == 0 ? HeaterMode::Power : HeaterMode::Temperature; }
  FieldState& At(SelField field) { return fields_[FieldSlot(field)]; }
  const FieldState& At(SelField field) const { return fields_[FieldSlot(field)]; }
  SelectionContext Context();

  // A program write of a field's text: a new text fires the change rule,
  // and the spin follows, so a step starts from what the field shows.
  void SetText(SelField field, std::string text);
  // A write of the text alone: the user's typing (the spin follows on
  // confirmation) and the spin's own change rule.
  void ChangeText(SelField field, std::string text);
  // A field that becomes enabled has its text brought into OuterBounds: a
  // disabled field holds texts no confirmation bounded (a computed outlet
  // temperature or power, a value the program wrote).
  void SetFieldEnabled(SelField field, bool enabled);
  // The fixed bounds of a field: its range by the units in force, or for
  // the heater fields, which the heater checks bound, the most they take.
  Bounds OuterBounds(SelField field) const;
  // Writes the spin from the field's value (the confirmation's step).
  void SpinFromText(SelField field);
  // A value put on the screen by PutInputs: into the field's bounds, then
  // through the spin and its change rule.
  void PutValue(SelField field, double displayValue);
  void SwitchToUnits(const UnitSettings& units);
  void Adjust(SelField field, AdjustmentReason reason, std::string to, const std::string& why);

  // The texts the computations read, and showing what they wrote back.
  SelectionFields GatherFields() const;
  OperatingPoint GatherPoint() const;  // the fields GatherFields puts into its point
  // Every text a computation wrote back; the spins follow (SetText).
  void ShowFields(const SelectionFields& fields);
  void ReadInputs();
  void RebuildList();
  void ComputeAndShow();
  // ComputeAndShow and the heater checks; while the checks change a heater
  // input the computation runs again (twice more at most), so the results
  // match the inputs shown.
  void ComputeAndCheckHeaters();
  void RedrawChart();
  // The computations after another power supply or a changed list.
  void RecomputeWithNewList(bool readInputs, bool heaterChecks);

  // A typed value brought into its field's range (the heater fields the
  // heater checks bound excepted).
  void ApplyRange(SelField field);
  void CheckRange(SelField field);
  // The heater range checks against the results of the last computation.
  // With `raise` false only values above an upper bound are brought down:
  // the lower bounds move with the results, so a check before a computation
  // that changes them leaves raising to the check after it.
  void CheckHeaters(bool raise = true);
  // ExhaustSaturationLimit of the current state. Its search is the costly
  // part of a confirmation, and the check before a computation sees the
  // state the check after the previous one saw, so the last result is kept
  // with the values it was found for.
  double SaturationLimit();
  // Per person: the total supply air becomes airflow per person × persons,
  // the product cut to the largest total by `field` giving way (the airflow
  // per person or the persons; another field cuts nothing).
  void TotalFollowsPersons(SelField field);
  void CheckPersonsAndPreHeater(SelField field);

  void ApplyFanSpeedEnableRule();
  void SwitchTemperature();
  void SwitchPressure();
  void SwitchAirflow();
  void SetSpinLimits();

  SelectionSession s_;
  ScreenCaptions captions_;
  std::array<FieldState, kSelectionFieldSlots> fields_;
  double storedSupplyPressure_ = 0;  // display pressure unit
  bool fieldChanged_ = false;
  bool eventsEnabled_ = false;
  std::optional<SelField> highlighted_;

  int roomOption_ = 0;
  int preOption_ = 0;
  int afterOption_ = 0;
  int inletOption_ = 0;
  bool preOptionsVisible_ = true;
  bool afterOptionsVisible_ = true;
  int diagram_ = 0;
  std::array<bool, 7> markers_{true, true, true, true, true, false, false};

  int powerSupply_ = -1;
  std::string powerSupplyText_;

  std::array<bool, 4> fanChecked_{true, true, true, true};
  std::array<bool, 4> fanEnabled_{true, true, true, true};
  FanSpeedGroups groups_;

  std::vector<ModelListItem> entries_;
  ModelListBuffer listBuffer_;  // kept between rebuilds, so rebuilds reuse its storage
  int chosen_ = -1;
  SelectionResults results_;

  bool saveEnabled_ = false;
  SelectionInputs inputs_;  // the last record taken or put; its reserved bytes are kept

  SelectionOutcome* outcome_ = nullptr;  // where the operation in progress records

  struct SaturationMemo {
    std::array<double, 5> found;  // room t and h, pre-heated x, the two efficiencies
    double limit;
  };
  std::optional<SaturationMemo> saturation_;
};

}  // namespace vs
