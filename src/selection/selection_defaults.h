// The inputs the selection screen shows after New when no defaults were
// saved, in the display units in force. Used by the selection screen's New
// and by ventsizer-cli, whose select and schedule commands start from them.
#pragma once

#include <cstdint>

#include "core/units.h"
#include "selection/model_performance.h"

namespace vs {

// Field names are those of SelectionInputs, but the values are in the display
// units of the UnitSettings they were made for, not in internal units. New
// sets no heater outlet temperature: the computation fills those fields while
// the heaters are given by power.
struct SelectionDefaults {
  double Indoor_Temperature = 24;        // display temperature unit
  double Indoor_Relative_humidity = 50;  // %
  double Airflow_per_person = 20;        // display airflow unit
  double Number_of_persons = 20;
  double Total_supply_air = 400;         // display airflow unit
  double Supply_pressure = 100;          // display pressure unit
  double Extract_pressure = 150;         // display pressure unit
  double Outdoor_Temperature = 30;       // display temperature unit
  double Outdoor_Relative_humidity = 70; // %
  // New puts 100 W into the pre-heater power, but without saved defaults it
  // ends by choosing the inlet heater "Unnecessary", which sets both heater
  // powers to 0 and both heaters to power given.
  double Inlet_Heater = 0;               // pre-heater power, W
  double After_Heater = 0;               // W
  std::int16_t Option1 = 0;              // room conditions: 0 per person, 1 total supply air
  std::int16_t optPreHeater = 0;         // 0 power given, 1 outlet temperature given
  std::int16_t optAfterHeater = 0;
  std::int16_t optInletHeater = 1;       // 0 "Necessary", 1 "Unnecessary"
  int PowerSupplyPosition = 0;           // 0-based: entry 1 of the power-supply list
  FanSpeedChecks FanSpeeds{1, 1, 1, 1};  // before the preference models replace them
};

// The defaults set in the first units (°C, Pa, m3/h) and converted to `units`
// as the unit switch converts fields: the room temperature cut and the outdoor
// temperature rounded (halves to even) to a tenth, the pressures to whole Pa
// or mmH2O or hundredths of an InH2O, the airflows cut to whole units. Every
// converted default lies within the spin limits of its unit.
//
// The airflow per person is 20 in the first units, although New itself sets
// only its spin and leaves the field text as it was: a first New would show 1
// m3/h (an empty text confirmed) until the saved defaults overwrite it.
SelectionDefaults NewSelectionDefaults(const UnitSettings& units);

}  // namespace vs
