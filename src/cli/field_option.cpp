// Option values meant for a field of a screen's table (see field_option.h).
#include "cli/field_option.h"

#include <cmath>
#include <limits>
#include <vector>

#include "cli/cli_error.h"
#include "core/numbers.h"

namespace vs::cli {

namespace {

// The units a quantity is shown in, as UnitSettings with that index set.
std::vector<UnitSettings> UnitsOf(Quantity quantity) {
  // The count defaults to 1, so a quantity with no display units still yields one default
  // UnitSettings.
  std::int16_t count = 1;
  // A pointer to the UnitSettings member that the loop below varies; it stays null for other
  // quantities.
  std::int16_t UnitSettings::*member = nullptr;
  switch (quantity) {
    case Quantity::Temperature:
      count = kMaxTemperatureUnit + 1;
      member = &UnitSettings::Temperature;
      break;
    case Quantity::Pressure:
      count = kMaxPressureUnit + 1;
      member = &UnitSettings::Pressure;
      break;
    case Quantity::Airflow:
      count = kMaxAirflowUnit + 1;
      member = &UnitSettings::Airflow;
      break;
    default:
      break;
  }
  // Every entry starts as default settings; for Pressure they then hold Pressure indexes 0 to
  // kMaxPressureUnit, one per entry.
  std::vector<UnitSettings> out(static_cast<std::size_t>(count));
  if (member)
    for (std::int16_t i = 0; i < count; ++i) out[static_cast<std::size_t>(i)].*member = i;
  return out;
}

std::string UnitOrNoun(const FieldDef& field, const UnitSettings& units, std::string_view countNoun) {
  // A quantity with no unit text, such as a plain count, shows `countNoun` in its place; both may
  // be empty.
  std::string unit = UnitTextFor(field.quantity, units);
  return unit.empty() ? std::string(countNoun) : unit;
}

}  // namespace

bool FieldTakesWholeNumbers(const FieldDef& field, const UnitSettings& units) {
  // Digits keys alone are not enough: a spin scale above 1 means the typed digits stand for
  // fractions, so fractions are then accepted.
  return field.keys == KeyClass::Digits && SpinScale(field, units) <= 1;
}

ValueRange FieldOptionRange(const FieldDef& field, const UnitSettings& units, std::string_view countNoun) {
  // Bounds{} stands in when the field has no fixed range. Callers use this only for fields that
  // have one.
  const Bounds b = Range(field, units).value_or(Bounds{});
  return {b.low, b.high, UnitOrNoun(field, units, countNoun), FieldTakesWholeNumbers(field, units)};
}

double FieldOptionValue(std::string_view what, std::string_view text, const FieldDef& field,
                        const UnitSettings& units, std::string_view countNoun) {
  // With a fixed range, CheckedNumber enforces the range and, through the range's whole flag,
  // whole numbers in one check.
  if (Range(field, units)) return CheckedNumber(what, text, FieldOptionRange(field, units, countNoun));
  constexpr double kAny = std::numeric_limits<double>::max();
  // Without a fixed range, the widest double span only checks that the text is a number; the
  // screen applies its own limits later.
  const double v = CheckedNumber(what, text, {-kAny, kAny, "", false});
  // In a digits field with scale 1, "2.5" is refused as "WHAT: 2.5 must be a whole number", with
  // the text trimmed as typed.
  if (FieldTakesWholeNumbers(field, units) && v != std::trunc(v))
    throw UsageError(std::string(what) + ": " + std::string(Trim(text)) + " must be a whole number");
  return v;
}

std::string FieldRangesHelp(const FieldDef& field, std::string_view countNoun) {
  // The field's range is listed once per display unit of its quantity, or once for a quantity
  // without units.
  const std::vector<UnitSettings> all = UnitsOf(field.quantity);
  bool allWhole = true;
  // allWhole holds when every unit takes whole numbers only. Then a single ", whole" closes the
  // text; otherwise " whole" follows each unit that needs it.
  for (const UnitSettings& u : all) allWhole = allWhole && FieldTakesWholeNumbers(field, u);
  std::string out;
  for (const UnitSettings& u : all) {
    const auto r = Range(field, u);
    // A unit in which the field has no fixed range is left out of the text.
    if (!r) continue;
    if (!out.empty()) out += ", ";
    const std::string unit = UnitOrNoun(field, u, countNoun);
    const std::string span = PlainText(r->low) + "-" + PlainText(r->high);
    // A unit of the display unit settings goes first, a count's noun after.
    if (all.size() > 1)
      out += unit + " " + span;
    else
      out += unit.empty() ? span : span + " " + unit;
    if (!allWhole && FieldTakesWholeNumbers(field, u)) out += " whole";
  }
  // No ", whole" is added when no unit gave a range, so the text stays empty.
  if (allWhole && !out.empty()) out += ", whole";
  return out;
}

}  // namespace vs::cli
