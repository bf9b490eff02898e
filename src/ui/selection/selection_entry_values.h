// One selection's inputs as a front end gives them: the choices and the
// value of each given field in display units. The screen puts them on
// itself at once (SelectionScreen::PutEntry); SelectionEntry also types them
// one field at a time as a user would.
#pragma once

#include <array>
#include <optional>

#include "selection/selection_compute.h"
#include "ui/selection/selection_fields.h"

namespace vs {

// A field left out keeps what the screen shows.
struct SelectionEntryValues {
  int powerSupply = 0;  // 0-based position in the power-supply list
  bool heatersNecessary = false;
  bool perPerson = true;  // room conditions: airflow per person × persons, else total supply air
  HeaterMode preHeaterMode = HeaterMode::Power;
  HeaterMode afterHeaterMode = HeaterMode::Power;
  // The list entry (0-based) chosen before the heater fields are typed, when
  // the list has it; the heater bounds are those of the model it names.
  std::optional<int> entry;
  std::array<std::optional<double>, kSelectionFieldSlots> values{};

  std::optional<double>& operator[](SelField f) { return values[FieldSlot(f)]; }
  const std::optional<double>& operator[](SelField f) const { return values[FieldSlot(f)]; }
};

}  // namespace vs
