// A winter selection with both heaters, so that every chart label and marker
// is drawn: outdoor -5 °C 2.0 g/kg pre-heated to 5 °C, room 20 °C 7.3 g/kg,
// exhaust 3 °C 4.46 g/kg, supply 14 °C 5.8 g/kg after-heated to 22 °C.
#pragma once

#include "selection/selection_state.h"

namespace vs::test {

inline SelectionState WinterWithHeaters() {
  SelectionState s;
  s.OutdoorTempDisplay = -5;
  s.OutdoorAir.x = 2.0;
  s.PreheatedTempDisplay = 5;
  s.PreheatedAir.x = 2.0;
  s.RoomTempDisplay = 20;
  s.RoomAir.x = 7.3;
  s.ExhaustTempDisplay = 3;
  s.ExhaustAir.x = 4.46;
  s.SupplyTempDisplay = 14;
  s.SupplyAir.x = 5.8;
  s.ReheatedTempDisplay = 22;
  s.ReheatedAir.x = 5.8;
  return s;
}

}  // namespace vs::test
