// A summer selection without heaters: outdoor 32 °C 19 g/kg, room 26 °C
// 10.5 g/kg, supply 28 °C 13 g/kg, exhaust 30 °C 16.5 g/kg. The states lie
// close together in the upper right of the chart, where labels crowd.
#pragma once

#include "selection/selection_state.h"

namespace vs::test {

inline SelectionState SummerWithoutHeaters() {
  SelectionState s;
  s.OutdoorTempDisplay = 32;
  s.OutdoorAir.x = 19;
  s.PreheatedTempDisplay = 32;
  s.PreheatedAir.x = 19;
  s.RoomTempDisplay = 26;
  s.RoomAir.x = 10.5;
  s.ExhaustTempDisplay = 30;
  s.ExhaustAir.x = 16.5;
  s.SupplyTempDisplay = 28;
  s.SupplyAir.x = 13;
  s.ReheatedTempDisplay = 28;
  s.ReheatedAir.x = 13;
  return s;
}

}  // namespace vs::test
