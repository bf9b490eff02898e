// Recording what a selection-screen operation changed (see selection_outcome.h).
#include "ui/selection/selection_outcome.h"

namespace vs {

// A second write to the same field overwrites its text in place, so the field keeps the position
// of its first change and ends with its last text.
void SelectionOutcome::Changed(SelField field, const std::string& newText) {
  for (FieldChange& c : changes)
    if (c.field == field) {
      c.text = newText;
      return;
    }
  changes.push_back({field, newText});
}

// A match needs field and reason both; the entry keeps its field, reason and first `from`, and
// only `to` and `text` are replaced. The same field with another reason is appended as a separate
// entry.
void SelectionOutcome::Adjusted(Adjustment adjustment) {
  for (Adjustment& a : adjustments)
    if (a.field == adjustment.field && a.reason == adjustment.reason) {
      a.to = std::move(adjustment.to);
      a.text = std::move(adjustment.text);
      return;
    }
  adjustments.push_back(std::move(adjustment));
}

// The pointer points into `adjustments`, so a later Adjusted that appends may reallocate the
// vector and leave it dangling.
const Adjustment* SelectionOutcome::Find(SelField field, AdjustmentReason reason) const {
  for (const Adjustment& a : adjustments)
    if (a.field == field && a.reason == reason) return &a;
  return nullptr;
}

}  // namespace vs
