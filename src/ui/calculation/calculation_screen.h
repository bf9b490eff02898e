// The economical calculation screen (Form8) as a model without widgets: the
// texts, locks and spins of its 21 fields, the power-supply, model and
// fan-speed lists, every result text, the unit captions and the pay-back
// window it fills. The window binds to it, ventsizer-cli and the benchmarks
// drive it; every rule of the screen lives here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economics/calculation_texts.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/calculation/calculation_session.h"
#include "ui/calculation/payback_screen.h"
#include "ui/screen/screen_captions.h"
#include "ui/screen/screen_field.h"

namespace vs {

class CalculationScreen {
 public:
  // A drop-down list: its items, the chosen one (-1: none) and the text shown.
  struct List {
    std::vector<std::string> items;
    int index = -1;
    std::string text;
  };

  explicit CalculationScreen(CalculationSession session);
  // Its captions answer through the screen itself.
  CalculationScreen(const CalculationScreen&) = delete;
  CalculationScreen& operator=(const CalculationScreen&) = delete;

  // --- Opening, New and values from a file or the defaults

  // The screen's load, with events off: the power-supply list, New, the
  // record length of calculation files; the pay-back window starts afresh.
  void Open();
  // Fills the screen with its defaults (File > "New" and the load).
  void NewCalculation();
  // Shows the calculation globals in the fields and lists and recomputes.
  // With `fileUnits` (values from a file) the screen first switches to them.
  void ApplyCalculationValues(const std::optional<UnitSettings>& fileUnits);

  bool SaveEnabled() const { return saveEnabled_; }  // File > "Save"
  void EnableSave() { saveEnabled_ = true; }         // after Open and Save as
  std::size_t RecordLength() const { return recordLength_; }  // of calculation files, set by Open

  // The screen's own EventsEnabled: while false, spin changes only set texts
  // and list choices do not recompute.
  bool EventsEnabled() const { return eventsEnabled_; }
  void SetEventsEnabled(bool enabled) { eventsEnabled_ = enabled; }
  // The modified mark: a field's text changed since the last recalculation.
  bool Modified() const { return modified_; }

  // --- Fields Text1(0..20) and their spins

  const std::string& Text(int i) const { return field(i).text; }
  bool Locked(int i) const { return i == CalcField::AirVolume && airVolumeLocked_; }
  // Text1(1) and its spin are hidden exactly while the air volume is typed.
  bool Visible(int i) const { return i != CalcField::StaticPressure || airVolumeLocked_; }
  bool SpinVisible(int i) const;
  bool Highlighted(int i) const { return field(i).highlighted; }  // green while focused
  std::int32_t SpinValue(int i) const { return field(i).spinValue; }
  Bounds SpinLimits(int i) const { return field(i).spinLimits; }
  int MaxLength(int i) const;

  // A key pressed in field i: the text box after it, or nullopt when the key
  // is dropped. The caller then hands the text to Type.
  std::optional<TextState> Key(int i, const TextState& box, char key) const;
  // The field's text changed (typed or pasted). Refused (false) while the
  // field is locked or hidden.
  bool Type(int i, std::string text);
  // The field gets the focus: highlighted, its whole text selected.
  TextState Focus(int i);
  // The field loses the focus (or the program asks for it): when the mark is
  // set, an empty text becomes "0", the value is brought into its bounds, the
  // spin follows, the unit count is taken, and the screen recomputes.
  void Leave(int i);
  // Enter in field i: the field that gets the focus, or nullopt when it stays.
  std::optional<int> EnterTarget(int i) const;
  // The program writes a spin value, then runs the spin's change rule.
  void SetSpinValue(int i, std::int32_t value);
  // A press on the upper or lower half of a spin: one step within its limits,
  // and the change rule even at a limit.
  void PressSpin(int i, bool up);

  // Calculate, the air volume, the pay-back window and the result texts.
  // A call from inside a running recalculation does nothing.
  void Recalculate();
  // After the price dialog (from this screen or the pay-back window): the
  // edited prices take effect while events are enabled.
  void PricesChanged() {
    if (eventsEnabled_) Recalculate();
  }
  // Opening the pay-back window shows the current figures.
  void PayBackOpened() { Recalculate(); }
  // Closing it drops what its bonus field and box held (the next opening
  // starts from "0", unchecked) and redraws the graph without them.
  void PayBackClosed();

  // --- Lists: ctlFrequency "Power Supply", ctlModel(0) models, ctlModel(1) fan speeds

  const List& PowerSupplies() const { return powerSupplies_; }
  const List& Models() const { return models_; }
  const List& FanSpeeds() const { return fanSpeeds_; }
  // Choosing an item runs the list's click rule; an index outside the list
  // clears its text and runs nothing.
  void ChoosePowerSupply(int position);
  void ChooseModel(int index);
  void ChooseFanSpeed(int index);
  // Chooses the first item equal to `text`; false (nothing chosen) when none is.
  bool ChooseModelNamed(std::string_view text);
  bool ChooseFanSpeedNamed(std::string_view text);
  void FillModelList();
  void FillFanSpeedList();

  // --- Units

  // Converts the screen's fields of one kind to the unit now in force: spin
  // limits, values and texts, and the unit captions; recomputes on request.
  void SwitchUnits(UnitKind kind, bool recompute);
  // The units dialog's choice of `index` for `kind` while this screen is
  // active (nothing when that unit is already in force). Without
  // `recompute` the fields are converted and the globals left alone.
  void ChooseUnit(UnitKind kind, std::int16_t index, bool recompute = true);
  // Label2(0), Label2(1), Label2(2), Label2(6), Label13(0), Label2(8),
  // Label2(3), Label13(3): "(m3/h)", "(Pa)", "(°C)", ...
  static const std::array<std::string_view, 8>& UnitCaptionControls();
  const std::string& UnitCaption(std::string_view control) const;

  // --- Results (see calculation_results.h for their names and captions)

  const CalcSeasonTexts& SeasonTexts(Season season) const {
    return season == Season::Heating ? heating_ : cooling_;
  }

  // The calculation globals the screen shows.
  const CalculationState& State() const { return s_.calculation; }
  // The units, the user's number and currency formats and the phrases.
  const CalculationSession& Session() const { return s_; }

  // --- The pay-back window

  const PayBackScreen& PayBack() const { return payBack_; }

  // --- Captions in the language in force: the screen's (with its unit
  // captions) and the pay-back window's (with its currency captions).
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }
  const ScreenCaptions& PayBackCaptions() const { return payBackCaptions_; }
  std::optional<TextState> BonusKey(const TextState& box, char key) const;
  void TypeBonus(std::string text);  // a change of the bonus text
  void LeaveBonus();                 // Bonus = the text's amount, 0 when empty
  void SetBonusChecked(bool checked);  // the user sets or clears the box
  void BonusEnter();                 // Enter in the bonus text: the box's click rule

 private:
  struct Field {
    std::string text;
    bool highlighted = false;
    std::int32_t spinValue = 0;
    Bounds spinLimits;
  };

  const Field& field(int i) const { return fields_.at(static_cast<std::size_t>(i)); }
  Field& field(int i) { return fields_.at(static_cast<std::size_t>(i)); }

  // Every program write of a text goes here: a change sets the modified mark
  // and SettingsModified, as a typed one does.
  void SetText(int i, std::string text);
  void SpinChanged(int i);
  Bounds LeaveBounds(int i) const;
  // `st` with the unit count and the bonus within their fields' ranges.
  CalculationState BroughtIntoRange(CalculationState st) const;
  CalculationInputs ReadInputs() const;
  void ShowResults();

  void PowerSupplyClicked();
  void ModelListClicked(int k);
  void ApplyLockRule();
  bool Offered(const ModelRecord& row) const;

  void SetUnitCaptions(UnitKind kind);
  void BonusCheckClicked();

  CalculationSession s_;
  std::array<Field, CalcField::Count> fields_;
  List powerSupplies_, models_, fanSpeeds_;
  std::array<std::string, 8> unitCaptions_;
  CalcSeasonTexts heating_, cooling_;
  PayBackScreen payBack_;
  ScreenCaptions captions_;
  ScreenCaptions payBackCaptions_;

  // The chosen model has fan-speed curves. Until a model is chosen the field
  // is open and empty, so the first model without curves takes the selection
  // screen's air volume.
  bool airVolumeLocked_ = false;
  bool eventsEnabled_ = false;
  bool modified_ = false;
  bool recalculating_ = false;
  bool saveEnabled_ = false;
  std::size_t recordLength_ = 148;
};

}  // namespace vs
