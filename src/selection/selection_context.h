// What the selection operations work on, passed explicitly: the catalogue and
// its lists, the units in force, the user's decimal separator, the current
// selection and the message service. Cheap to build (references only), so the
// selection screen and the command-line tool each make one when they need it.
#pragma once

#include "core/catalogue.h"
#include "core/units.h"
#include "selection/selection_state.h"

namespace vs {

class Prompt;

struct SelectionContext {
  ProductCatalogue& catalogue;  // mutable for the Candidate marks only
  const ModelList& modelList;
  const PowerSupplyList& powerSupplies;
  const UnitSettings& units;
  char decimalSeparator;
  SelectionState& state;
  Prompt* prompt = nullptr;  // where RelativeHumidity reports an arithmetic failure; may be null
};

}  // namespace vs
