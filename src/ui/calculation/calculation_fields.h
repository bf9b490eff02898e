// The 21 input fields of the economical calculation screen (Form8), declared
// once: keys, maximum length, spin scale and limits per display unit, the range
// a field is brought into when it is left, and the spin values of New. The
// calculation screen model and ventsizer-cli read this table; no range of this
// screen is written anywhere else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/units.h"
#include "ui/screen/screen_field.h"

namespace vs {

// Indices i of Text1(i) that the screen's rules name. Even indices 2 to 18 are
// the heating column, odd indices 3 to 19 the cooling column.
struct CalcField {
  static constexpr int AirVolume = 0;
  static constexpr int StaticPressure = 1;
  static constexpr int HeatingIndoorTemp = 2;
  static constexpr int CoolingIndoorTemp = 3;
  static constexpr int HeatingIndoorRh = 4;
  static constexpr int CoolingIndoorRh = 5;
  static constexpr int HeatingHours = 6;
  static constexpr int CoolingHours = 7;
  static constexpr int HeatingDays = 8;
  static constexpr int CoolingDays = 9;
  static constexpr int HeatingMonths = 10;
  static constexpr int CoolingMonths = 11;
  static constexpr int HeatingEnergyCost = 12;
  static constexpr int CoolingEnergyCost = 13;
  static constexpr int HeatingCop = 14;
  static constexpr int CoolingCop = 15;
  static constexpr int HeatingOutdoorTemp = 16;
  static constexpr int CoolingOutdoorTemp = 17;
  static constexpr int HeatingOutdoorRh = 18;
  static constexpr int CoolingOutdoorRh = 19;
  static constexpr int UnitCount = 20;
  static constexpr int Count = 21;
};

struct CalculationFieldDef {
  FieldDef field;
  // pMin and pMax that New sets; the unit switch later sets the per-unit
  // limits of `field` (the temperatures: -250 to 500 here, -400 to 500 after).
  Bounds newSpinLimits;
  // New's spin value in the first units (field value × scale); nullopt for
  // the air volume (no spin) and the unit count (taken from the selection).
  std::optional<int> newSpinValue;
  bool spinShown = true;         // the energy-cost spins exist but stay hidden
  bool spinFollowsText = true;   // leaving the field sets the spin from its text
  // Leaving the field brings it into the spin's current limits (hours, days,
  // months) rather than into the table's range.
  bool boundedBySpin = false;
};

const std::array<CalculationFieldDef, CalcField::Count>& CalculationFields();
const FieldDef& CalculationField(int index);

// The bounds a field's value is brought into when it is left, for a screen
// whose spins hold their New limits: the range of the field in `units`, the
// spin limits for hours, days and months, and 1 to the number of catalogue
// rows for the unit count. ventsizer-cli refuses values outside them.
Bounds CalculationFieldBounds(int index, const UnitSettings& units, std::size_t catalogueRows);

// The text a spin value stands for: the value divided by the field's scale
// in `units`, as plain text.
std::string CalculationSpinText(int index, const UnitSettings& units, std::int64_t spinValue, char decimalSeparator);

// The spin value of a temperature or pressure field after its unit changed
// from `from` to `to`, through the internal unit. A pressure spin holds ten
// times the value (a thousand times in InH2O); the old value in Pa keeps the
// tenth that the whole-pascal conversion leaves.
std::int32_t SwitchedSpinValue(int index, std::int32_t spinValue, const UnitSettings& from, const UnitSettings& to);

}  // namespace vs
