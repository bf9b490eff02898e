// The field table's lookups, the key filter and the range rules shared by the
// selection and calculation screens.
#include "ui/screen/screen_field.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace vs {

// Quantities other than temperature, pressure and airflow always give 0, so their per-unit tables
// only use the first slot.
int UnitIndexFor(Quantity quantity, const UnitSettings& units) {
  switch (quantity) {
    case Quantity::Temperature:
      return static_cast<int>(TemperatureUnitOf(units));
    case Quantity::Pressure:
      return static_cast<int>(PressureUnitOf(units));
    case Quantity::Airflow:
      return static_cast<int>(AirflowUnitOf(units));
    default:
      return 0;
  }
}

std::string UnitTextFor(Quantity quantity, const UnitSettings& units) {
  switch (quantity) {
    case Quantity::Temperature:
      return TemperatureUnitText(units);
    case Quantity::Pressure:
      return PressureUnitText(units);
    case Quantity::Airflow:
      return AirflowUnitText(units);
    case Quantity::Percent:
      return "%";
    case Quantity::Watts:
      return "W";
    case Quantity::Hours:
      return "h";
    case Quantity::Days:
      return "days";
    case Quantity::Months:
      return "months";
    case Quantity::EnergyCost:
      return "per kWh";
    case Quantity::Count:
    case Quantity::Cop:
      return "";
  }
  return "";
}

namespace {

// Each per-unit array of a field needs an entry at every index the unit settings can hold for its
// quantity.
std::size_t Slot(const FieldDef& field, const UnitSettings& units) {
  return static_cast<std::size_t>(UnitIndexFor(field.quantity, units));
}

}  // namespace

int MaxLength(const FieldDef& field, const UnitSettings& units) { return field.maxLength[Slot(field, units)]; }
double SpinScale(const FieldDef& field, const UnitSettings& units) { return field.spinScale[Slot(field, units)]; }
Bounds SpinLimits(const FieldDef& field, const UnitSettings& units) { return field.spinLimits[Slot(field, units)]; }
std::optional<Bounds> Range(const FieldDef& field, const UnitSettings& units) {
  return field.range[Slot(field, units)];
}

// A Digits field becomes Decimal when the range in force has a fractional bound or the spin scale
// exceeds 1: range 0.5 to 10 gives Decimal, range 0 to 100 with scale 1 stays Digits.
KeyClass KeysFor(const FieldDef& field, const UnitSettings& units) {
  if (field.keys != KeyClass::Digits) return field.keys;
  const auto range = Range(field, units);
  if (!range) return field.keys;
  const bool fractionalBound = range->low != std::trunc(range->low) || range->high != std::trunc(range->high);
  return fractionalBound || SpinScale(field, units) > 1 ? KeyClass::Decimal : KeyClass::Digits;
}

// Returns the box after the key, or nullopt to drop the key; the selection is first clamped into
// the text: text "12", start 5, length 3 gives start 2 and count 0.
std::optional<TextState> FilterKey(const FieldDef& field, const UnitSettings& units, const TextState& box,
                                   char key, char decimalSeparator) {
  const std::size_t len = box.text.size();
  const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(std::max(box.selectionStart, 0)), len);
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(box.selectionLength, 0)), len - start);

  if (key == '\r' || key == '\n') return std::nullopt;
  // Backspace removes the selection, else the character before the caret; at the very start with
  // no selection the text stays and only the selection length is cleared.
  if (key == '\b') {
    TextState out = box;
    if (count > 0) {
      out.text.erase(start, count);
      out.selectionStart = static_cast<int>(start);
    } else if (start > 0) {
      out.text.erase(start - 1, 1);
      out.selectionStart = static_cast<int>(start - 1);
    }
    out.selectionLength = 0;
    return out;
  }
  const KeyClass keys = KeysFor(field, units);
  // A negated value above zero gets all its text selected; otherwise the selection starts after
  // the first character, the sign.
  if (key == '-' && keys == KeyClass::SignedDecimal) {
    // The minus key never enters the text: it negates the value in place.
    if (Trim(box.text).empty()) return std::nullopt;
    const double v = -ToNumber(box.text, decimalSeparator);
    TextState out;
    out.text = PlainText(v, decimalSeparator);
    const int n = static_cast<int>(out.text.size());
    if (v > 0) {
      out.selectionStart = 0;
      out.selectionLength = n;
    } else {
      out.selectionStart = std::min(1, n);
      out.selectionLength = n - out.selectionStart;
    }
    return out;
  }
  // The separator counts only for non-Digits fields; a minus outside SignedDecimal, letters and
  // other keys end here.
  const bool digit = key >= '0' && key <= '9';
  const bool separator = key == decimalSeparator && keys != KeyClass::Digits;
  if (!digit && !separator) return std::nullopt;
  std::string after = box.text;
  after.erase(start, count);
  // The check runs after removing the selection, so typing a separator over a selected separator
  // is allowed.
  if (separator && after.find(decimalSeparator) != std::string::npos) return std::nullopt;
  const int limit = MaxLength(field, units);
  // A limit of 0 or less means no limit; the length is taken with the selection removed: limit 4,
  // "1234" with "3" selected gives "124", size 3, so the key is accepted.
  if (limit > 0 && static_cast<int>(after.size()) >= limit) return std::nullopt;
  after.insert(start, 1, key);
  // The caret goes just after the inserted key, with nothing selected.
  return TextState{after, static_cast<int>(start + 1), 0};
}

// Blank or unparsable text is left as typed; a value inside the bounds keeps its own text, and
// only one outside is replaced by the bound: low 5 and "3" give the text of 5.
std::string BringIntoBounds(std::string_view text, const Bounds& bounds, char decimalSeparator) {
  const auto v = ParseNumber(text, decimalSeparator);
  if (Trim(text).empty() || !v) return std::string(text);
  if (*v < bounds.low) return PlainText(bounds.low, decimalSeparator);
  if (*v > bounds.high) return PlainText(bounds.high, decimalSeparator);
  return std::string(text);
}

// Without a range the text is empty; the bounds are written without the decimal separator
// argument, and Count and Cop add no unit.
std::string RangeText(const FieldDef& field, const UnitSettings& units) {
  const auto r = Range(field, units);
  if (!r) return "";
  std::string s = PlainText(r->low) + " to " + PlainText(r->high);
  const std::string unit = UnitTextFor(field.quantity, units);
  if (!unit.empty()) s += " " + unit;
  return s;
}

std::int16_t UnitIndex(const UnitSettings& units, UnitKind kind) {
  switch (kind) {
    case UnitKind::Temperature:
      return units.Temperature;
    case UnitKind::Pressure:
      return units.Pressure;
    case UnitKind::Airflow:
      return units.Airflow;
    case UnitKind::Enthalpy:
      return units.Enthalpy;
  }
  return 0;
}

// Returns false and changes nothing when the index is already in force; only pressure and airflow
// record the old index. Pressure 0 to 2 sets previousPressure to 0 and returns true; asking for 2
// again returns false and leaves it at 0.
bool SetUnitIndex(UnitSettings& units, UnitKind kind, std::int16_t index, std::int16_t& previousPressure,
                  std::int16_t& previousAirflow) {
  if (UnitIndex(units, kind) == index) return false;
  switch (kind) {
    case UnitKind::Temperature:
      units.Temperature = index;
      break;
    case UnitKind::Pressure:
      previousPressure = units.Pressure;
      units.Pressure = index;
      break;
    case UnitKind::Airflow:
      previousAirflow = units.Airflow;
      units.Airflow = index;
      break;
    case UnitKind::Enthalpy:
      units.Enthalpy = index;
      break;
  }
  return true;
}

}  // namespace vs
