// Putting one selection's inputs on the selection screen at once: every
// value written, the rules of their confirmations applied to the values
// together, and the list built and the selection computed once. Typing the
// same values field by field computes after each of them.
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {
namespace {

bool HeaterInput(SelField f) {
  return f == SelField::PreHeaterPower || f == SelField::PreHeaterTemp || f == SelField::AfterHeaterPower ||
         f == SelField::AfterHeaterTemp;
}

}  // namespace

SelectionOutcome SelectionScreen::PutEntry(const SelectionEntryValues& in) {
  Recording rec(*this);
  {
    EventsOff off(*this);  // the choices and values only; the computation follows once
    if (in.powerSupply != powerSupply_) ChoosePowerSupply(in.powerSupply);
    // Switching the inlet heater confirms the heater powers, which computes;
    // a screen reused for many selections switches it rarely.
    if (in.heatersNecessary != HeatersNecessary()) ChooseInletHeater(in.heatersNecessary ? 0 : 1);
    if (in.heatersNecessary) {
      ChoosePreHeater(in.preHeaterMode == HeaterMode::Power ? 0 : 1);
      ChooseAfterHeater(in.afterHeaterMode == HeaterMode::Power ? 0 : 1);
    }
    ChooseRoomConditions(in.perPerson ? 0 : 1);

    const char sep = s_.decimalSeparator;
    auto put = [&](SelField f) {
      // As typed: only a field open to typing takes a value.
      if (!Enabled(f) || !Visible(f)) return false;
      std::string text = PlainText(*in[f], sep);
      double value = ToNumber(text, sep);
      const auto range = Range(SelectionFieldDef(f), s_.units);
      if (range && (value < range->low || value > range->high)) {
        // The confirmation's adjustment, told as such.
        ChangeText(f, std::move(text));
        ApplyRange(f);
        text = Text(f);
        value = ToNumber(text, sep);
      }
      if (f == SelField::RoomTemp || f == SelField::OutdoorTemp) {
        text = PlainText(RoundTenth(value), sep);
        value = ToNumber(text, sep);
      }
      ChangeText(f, std::move(text));
      At(f).spin = ToInt32Saturated(ValueToSpin(value, SpinScale(SelectionFieldDef(f), s_.units)));
      return true;
    };
    bool airflowGiven = false;
    for (const FieldDef& def : SelectionFieldTable()) {
      const auto f = static_cast<SelField>(def.index);
      if (!in[f] || HeaterInput(f)) continue;
      if (f == SelField::ExtractPressure) {
        // Hidden: the program writes it through its spin.
        WriteSpin(f, *in[f] * SpinScale(def, s_.units));
        continue;
      }
      if (put(f) && (f == SelField::AirflowPerPerson || f == SelField::Persons || f == SelField::TotalAir))
        airflowGiven = true;
    }
    if (airflowGiven) CheckPersonsAndPreHeater(roomOption_ == 0 ? SelField::AirflowPerPerson : SelField::TotalAir);
    for (const FieldDef& def : SelectionFieldTable()) {
      const auto f = static_cast<SelField>(def.index);
      if (in[f] && HeaterInput(f)) put(f);
    }

    ReadInputs();
    RebuildList();
    if (in.entry && *in.entry >= 0 && *in.entry < static_cast<int>(entries_.size())) ChooseEntry(*in.entry);
  }
  ComputeAndCheckHeaters();
  RedrawChart();
  fieldChanged_ = false;
  return rec.Take();
}

}  // namespace vs
