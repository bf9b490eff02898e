// The input fields of the screens as data: one table per screen declares each
// field once (its control names, quantity, key class, maximum length, spin
// scale and limits, range per display unit and how a unit change converts it).
// The screen models, the windows, ventsizer-cli and the reports read these
// tables; no range is written anywhere else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/units.h"

namespace vs {

// What a field holds, which decides its display unit.
enum class Quantity {
  Temperature,  // display temperature unit
  Pressure,     // display pressure unit
  Airflow,      // display airflow unit
  Percent,      // relative humidity
  Watts,        // heater power
  Count,        // persons, units
  Hours,        // per day
  Days,         // per month
  Months,       // per year
  EnergyCost,   // per kWh
  Cop,
};

// The characters a field accepts from the keyboard.
enum class KeyClass {
  Digits,         // 0-9
  Decimal,        // digits and one decimal separator
  SignedDecimal,  // as Decimal; the minus key negates the value in place
};

// The kinds of quantity the units dialog switches one at a time, in the
// order of its frames.
enum class UnitKind {
  Temperature = 0,
  Pressure = 1,
  Airflow = 2,
  Enthalpy = 3,
};
inline constexpr UnitKind kUnitKinds[] = {UnitKind::Temperature, UnitKind::Pressure, UnitKind::Airflow,
                                          UnitKind::Enthalpy};

// The index in force for `kind`.
std::int16_t UnitIndex(const UnitSettings& units, UnitKind kind);

// Puts `index` in force for `kind`, as the units dialog does: the pressure
// and airflow units in force before are kept for the conversion of the
// fields. False when that unit was already in force.
bool SetUnitIndex(UnitSettings& units, UnitKind kind, std::int16_t index, std::int16_t& previousPressure,
                  std::int16_t& previousAirflow);

// How a change of display unit rewrites the field's spin value.
enum class UnitChange {
  None,                  // the value keeps its number (no unit, or a computed field)
  Temperature,           // converted, rounded half to even at the spin's scale
  TemperatureTruncated,  // converted, the scaled value cut toward zero
  Pressure,              // converted through Pa
  PressureBrought,       // converted through Pa, then brought into the new spin limits
  Airflow,               // converted through m3/h, cut toward zero, brought into the limits except in m3/h
};

struct Bounds {
  double low = 0;
  double high = 0;
  bool Contains(double v) const { return v >= low && v <= high; }
};

// Values that depend on the display unit of the field's quantity, indexed by
// that unit's index (temperature 0-1, pressure 0-2, airflow 0-2). Quantities
// without a display unit use entry 0 only.
template <typename T>
using PerUnit = std::array<T, 3>;

struct FieldDef {
  int index = 0;                 // i of Text1(i)
  std::string_view textName;     // objectName of the text box, "Text1(8)"
  std::string_view spinName;     // objectName of its spin, "ctlGraphicSpin1(8)"; empty when it has none
  std::string_view role;         // what the field holds, in words ("supply static pressure")
  Quantity quantity = Quantity::Count;
  KeyClass keys = KeyClass::Digits;
  PerUnit<int> maxLength{};      // characters the user may type
  PerUnit<double> spinScale{};   // spin value = field value × scale; 0 when there is no spin
  PerUnit<Bounds> spinLimits{};  // pMin and pMax
  // The range the confirmation brings the value into; nullopt when the
  // screen's own rules bound it (the heaters, computed fields).
  PerUnit<std::optional<Bounds>> range{};
  UnitChange unitChange = UnitChange::None;
};

// The index of the unit in force for `quantity` (0 for quantities without a
// display unit).
int UnitIndexFor(Quantity quantity, const UnitSettings& units);
// The unit text of the quantity ("°C", "Pa", "m3/h", "%", "W", ...); empty
// for plain counts.
std::string UnitTextFor(Quantity quantity, const UnitSettings& units);

int MaxLength(const FieldDef& field, const UnitSettings& units);
double SpinScale(const FieldDef& field, const UnitSettings& units);
Bounds SpinLimits(const FieldDef& field, const UnitSettings& units);
std::optional<Bounds> Range(const FieldDef& field, const UnitSettings& units);

// A text box's text with its selection, as the key filter sees and leaves it.
struct TextState {
  std::string text;
  int selectionStart = 0;   // in characters of `text` (the texts are ASCII)
  int selectionLength = 0;
};

// The key class the field has in the units in force: a digits field takes
// one decimal separator where its range has decimals at the spin's
// resolution (0 to 1.6 InH2O, tenths of a pascal), so that every value the
// range holds can be typed.
KeyClass KeysFor(const FieldDef& field, const UnitSettings& units);

// The key filter of the screens' numeric fields (key class KeysFor). `key` is the typed
// character; '\b' is Backspace, '-' the minus key. Returns the text box after
// the key, or nullopt when the key is dropped (the text box is unchanged).
// Typing replaces the selection; the maximum length limits typing only.
std::optional<TextState> FilterKey(const FieldDef& field, const UnitSettings& units, const TextState& box,
                                   char key, char decimalSeparator);

// The field's text brought into `bounds`: the plain text of the nearer bound
// when its value lies outside, else the text unchanged. A text that is empty
// (blanks removed) or not a number is returned unchanged.
std::string BringIntoBounds(std::string_view text, const Bounds& bounds, char decimalSeparator);

// The field's range in words: "-40 to 50 °C".
std::string RangeText(const FieldDef& field, const UnitSettings& units);

}  // namespace vs
