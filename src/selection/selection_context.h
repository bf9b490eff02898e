// What the selection operations work on: the catalogue and its lists, the units,
// the decimal separator, the current selection and the message service. Made of
// references, so the selection screen and the command-line tool build one cheaply.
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
