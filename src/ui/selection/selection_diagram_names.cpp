// The unit diagram's accessible texts (see selection_diagram_names.h).
#include "ui/selection/selection_diagram_names.h"

namespace vs {

std::string SelectionDiagramAccessibleName() { return "Aerivo unit diagram"; }

// The numbers are those the diagram's markers show.
std::string SelectionDiagramAccessibleDescription(bool heaters) {
  if (heaters)
    return "Outdoor air passes the pre-heater and the heat exchanger core and leaves through the after-heater as "
           "supply air; room air passes the core and leaves as exhaust air. Numbered points: 1 outdoor air, 2 after "
           "the pre-heater, 3 room air, 4 supply air, 5 after the after-heater.";
  return "Outdoor air passes the heat exchanger core and leaves as supply air; room air passes the core and leaves "
         "as exhaust air. Numbered points: 1 outdoor air, 3 room air, 4 supply air.";
}

}  // namespace vs
