// What an operation of the selection screen did to its fields, returned as a
// value: the field texts it wrote and the adjustments a front end may report
// (a value brought into its range, a heater raised to what the air needs).
// ventsizer-cli prints the adjustments on standard error; the window shows
// the texts.
#pragma once

#include <string>
#include <vector>

#include "ui/selection/selection_fields.h"

namespace vs {

struct FieldChange {
  SelField field;
  std::string text;  // the field's text afterwards
};

// Why a field's value was replaced.
enum class AdjustmentReason {
  Range,                 // brought into the field's range
  PersonsProduct,        // airflow per person × persons cut to the largest total supply air
  PreHeaterTwentyKelvin, // pre-heater power cut to the power that warms the required air by 20 K
  PreHeaterUnsaturated,  // pre-heater raised to the least that keeps the exhaust air unsaturated
  PreHeaterBeyondReach,  // that least lies above the most the field holds: the most is taken
  PreHeaterOutdoor,      // pre-heater outlet raised to the outdoor temperature (it cannot cool)
  AfterHeaterSupply,     // after-heater outlet raised to the supply air temperature
};

struct Adjustment {
  SelField field;
  AdjustmentReason reason;
  std::string from;  // the field's text before
  std::string to;    // and after
  // In words, without the field's name: "raised to 512 W: the least that
  // keeps the exhaust air unsaturated".
  std::string text;
};

struct SelectionOutcome {
  // Confirm only: false when the field had not changed since its last
  // confirmation, so nothing ran.
  bool confirmed = false;
  // Confirm only: the confirmed field's text afterwards.
  std::string text;
  // Every other field whose text the operation changed, once each, with its
  // last text, in the order of their first change.
  std::vector<FieldChange> changes;
  std::vector<Adjustment> adjustments;

  // Records a text write; a field written twice keeps its first place.
  void Changed(SelField field, const std::string& newText);
  // Records an adjustment; a second one of the same field and reason
  // keeps the first `from` and takes the later `to` and wording.
  void Adjusted(Adjustment adjustment);
  // The adjustment of this field and reason recorded so far, or nullptr.
  const Adjustment* Find(SelField field, AdjustmentReason reason) const;
};

}  // namespace vs
