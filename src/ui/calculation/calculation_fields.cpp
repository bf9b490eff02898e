// The calculation screen's field table and the conversions of its spins.
#include "ui/calculation/calculation_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers.h"

namespace vs {
namespace {

// Fills all three unit slots with one value, for settings that do not depend on the display unit.
template <typename T>
PerUnit<T> Same(T v) {
  return {v, v, v};
}

// The typed range, wrapped as an optional and the same in every unit.
PerUnit<std::optional<Bounds>> SameRange(double low, double high) { return Same(std::optional<Bounds>(Bounds{low, high})); }

// A field whose quantity has no display unit.
CalculationFieldDef Plain(int index, std::string_view text, std::string_view spin, std::string_view role, Quantity q,
                          KeyClass keys, int maxLength, double scale, Bounds limits, Bounds range,
                          std::optional<int> newValue) {
  CalculationFieldDef d;
  // Maximum length, spin scale, spin limits and typed range are the same in every unit, and a unit
  // switch leaves the value alone.
  d.field = {index, text, spin, role, q, keys, Same(maxLength), Same(scale), Same(limits),
             SameRange(range.low, range.high), UnitChange::None};
  // For these fields New uses the same spin limits as the table.
  d.newSpinLimits = limits;
  d.newSpinValue = newValue;
  return d;
}

// Temperatures: the spin holds tenths; New sets -250 to 500, a unit switch
// -400 to 500 °C or -400 to 1220 °F; typed values stay within -40 to 50 °C,
// -40 to 122 °F.
CalculationFieldDef Temperature(int index, std::string_view text, std::string_view spin, std::string_view role,
                                int newValue) {
  CalculationFieldDef d;
  // Spin limits of -400 to 1220 in °F are -40.0 to 122.0 °F in tenths, the °F counterpart of the
  // -40.0 to 50.0 °C limits.
  d.field = {index,
             text,
             spin,
             role,
             Quantity::Temperature,
             KeyClass::SignedDecimal,
             Same(5),
             Same(10.0),
             {Bounds{-400, 500}, Bounds{-400, 1220}, Bounds{-400, 500}},
             {Bounds{-40, 50}, Bounds{-40, 122}, Bounds{-40, 50}},
             UnitChange::Temperature};
  // newValue is in tenths too, e.g. 200 shows 20.0.
  d.newSpinLimits = {-250, 500};
  d.newSpinValue = newValue;
  return d;
}

CalculationFieldDef Humidity(int index, std::string_view text, std::string_view spin, std::string_view role,
                             int newValue) {
  // Scale 10: spin 0 to 1000 is 0.0 to 100.0 %, and a newValue of 500 shows 50.0 %.
  return Plain(index, text, spin, role, Quantity::Percent, KeyClass::Decimal, 5, 10, {0, 1000}, {0, 100}, newValue);
}

CalculationFieldDef Whole(int index, std::string_view text, std::string_view spin, std::string_view role,
                          Quantity q, int high, int newValue) {
  // Scale 1 and at most two digits; the typed range and the spin limits are both 0 to high.
  CalculationFieldDef d = Plain(index, text, spin, role, q, KeyClass::Digits, 2, 1, {0, double(high)},
                                {0, double(high)}, newValue);
  // CalculationFieldBounds then returns the spin limits as the field's bounds.
  d.boundedBySpin = true;
  return d;
}

CalculationFieldDef EnergyCost(int index, std::string_view text, std::string_view spin, std::string_view role) {
  // The spin is in hundredths, so newValue 300 is 3.00; typed values must lie between 0.01 and
  // 1000.
  CalculationFieldDef d =
      Plain(index, text, spin, role, Quantity::EnergyCost, KeyClass::Decimal, 5, 100, {0, 32767}, {0.01, 1000}, 300);
  // The spin is hidden and typing does not move it, so the text alone carries the value.
  d.spinShown = false;
  d.spinFollowsText = false;
  return d;
}

CalculationFieldDef Cop(int index, std::string_view text, std::string_view spin, std::string_view role) {
  // The spin is in tenths: 15 to 50 is a COP of 1.5 to 5.0, starting at 2.0.
  return Plain(index, text, spin, role, Quantity::Cop, KeyClass::Decimal, 5, 10, {15, 50}, {1.5, 5}, 20);
}

std::array<CalculationFieldDef, CalcField::Count> MakeTable() {
  std::array<CalculationFieldDef, CalcField::Count> t;

  // The air volume is computed, or typed for a model without fan-speed
  // curves; it has no spin, and a unit switch leaves its number alone.
  CalculationFieldDef& air = t[CalcField::AirVolume];
  // Scale 0 marks a field without a spin, and CalculationSpinText then prints the value unscaled.
  // The typed range differs per unit, yet UnitChange::None keeps the number as typed across a
  // switch.
  air.field = {CalcField::AirVolume,
               "Text1(0)",
               "",
               "supply air volume",
               Quantity::Airflow,
               KeyClass::Digits,
               Same(5),
               Same(0.0),
               Same(Bounds{}),
               {Bounds{1, 32767}, Bounds{1, 9102}, Bounds{1, 19278}},
               UnitChange::None};
  air.spinShown = false;
  air.spinFollowsText = false;

  // The spin gives tenths of a pascal or mmH2O and thousandths of an InH2O;
  // the digits take a decimal separator for them (KeysFor).
  CalculationFieldDef& pressure = t[CalcField::StaticPressure];
  // Spin 0 to 4000 in tenths is 0 to 400 Pa, 0 to 400 in tenths is 0 to 40 mmH2O, and 0 to 1600 in
  // thousandths is 0 to 1.6 InH2O; each matches its typed range.
  pressure.field = {CalcField::StaticPressure,
                    "Text1(1)",
                    "ctlGraphicSpin1(1)",
                    "supply static pressure",
                    Quantity::Pressure,
                    KeyClass::Digits,
                    Same(5),
                    {10.0, 10.0, 1000.0},
                    {Bounds{0, 4000}, Bounds{0, 400}, Bounds{0, 1600}},
                    {Bounds{0, 400}, Bounds{0, 40}, Bounds{0, 1.6}},
                    UnitChange::Pressure};
  pressure.newSpinLimits = {0, 4000};
  // New starts at 1000 tenths, which is 100 Pa, within the Pa spin limits.
  pressure.newSpinValue = 1000;

  // Each quantity has its heating field at one index and its cooling field at the next. The indoor
  // temperatures start at 20.0 °C for heating and 26.0 °C for cooling.
  t[2] = Temperature(2, "Text1(2)", "ctlGraphicSpin1(2)", "indoor temperature, heating", 200);
  t[3] = Temperature(3, "Text1(3)", "ctlGraphicSpin1(3)", "indoor temperature, cooling", 260);
  t[4] = Humidity(4, "Text1(4)", "ctlGraphicSpin1(4)", "indoor relative humidity, heating", 500);
  t[5] = Humidity(5, "Text1(5)", "ctlGraphicSpin1(5)", "indoor relative humidity, cooling", 500);
  t[6] = Whole(6, "Text1(6)", "ctlGraphicSpin1(6)", "hours per day, heating", Quantity::Hours, 24, 10);
  t[7] = Whole(7, "Text1(7)", "ctlGraphicSpin1(7)", "hours per day, cooling", Quantity::Hours, 24, 10);
  t[8] = Whole(8, "Text1(8)", "ctlGraphicSpin1(8)", "days per month, heating", Quantity::Days, 31, 25);
  t[9] = Whole(9, "Text1(9)", "ctlGraphicSpin1(9)", "days per month, cooling", Quantity::Days, 31, 25);
  t[10] = Whole(10, "Text1(10)", "ctlGraphicSpin1(10)", "months per year, heating", Quantity::Months, 12, 4);
  t[11] = Whole(11, "Text1(11)", "ctlGraphicSpin1(11)", "months per year, cooling", Quantity::Months, 12, 4);
  t[12] = EnergyCost(12, "Text1(12)", "ctlGraphicSpin1(12)", "energy cost, heating");
  t[13] = EnergyCost(13, "Text1(13)", "ctlGraphicSpin1(13)", "energy cost, cooling");
  t[14] = Cop(14, "Text1(14)", "ctlGraphicSpin1(14)", "COP, heating");
  t[15] = Cop(15, "Text1(15)", "ctlGraphicSpin1(15)", "COP, cooling");
  // Outdoor defaults are -5.0 °C for heating and 35.0 °C for cooling, with humidities of 80.0 %
  // and 70.0 %.
  t[16] = Temperature(16, "Text1(16)", "ctlGraphicSpin1(16)", "outdoor temperature, heating", -50);
  t[17] = Temperature(17, "Text1(17)", "ctlGraphicSpin1(17)", "outdoor temperature, cooling", 350);
  t[18] = Humidity(18, "Text1(18)", "ctlGraphicSpin1(18)", "outdoor relative humidity, heating", 800);
  t[19] = Humidity(19, "Text1(19)", "ctlGraphicSpin1(19)", "outdoor relative humidity, cooling", 700);

  // The unit count is bounded by the catalogue's size, known only at run time.
  CalculationFieldDef& count = t[CalcField::UnitCount];
  // The spin allows 1 to 100 but the field has no typed range; CalculationFieldBounds replaces
  // both with 1 to the catalogue's row count.
  count.field = {CalcField::UnitCount,
                 "Text1(20)",
                 "ctlGraphicSpin1(20)",
                 "number of units",
                 Quantity::Count,
                 KeyClass::Digits,
                 Same(3),
                 Same(1.0),
                 Same(Bounds{1, 100}),
                 Same(std::optional<Bounds>()),
                 UnitChange::None};
  count.newSpinLimits = {1, 100};
  return t;
}

}  // namespace

const std::array<CalculationFieldDef, CalcField::Count>& CalculationFields() {
  // Built once, on the first call, as a function-local static, and shared by every later caller.
  static const std::array<CalculationFieldDef, CalcField::Count> table = MakeTable();
  return table;
}

// at() throws std::out_of_range for an index outside the table instead of reading past it.
const FieldDef& CalculationField(int index) { return CalculationFields().at(static_cast<std::size_t>(index)).field; }

Bounds CalculationFieldBounds(int index, const UnitSettings& units, std::size_t catalogueRows) {
  // The unit count's bounds come from the catalogue: with 40 rows they are 1 to 40.
  if (index == CalcField::UnitCount) return {1, static_cast<double>(catalogueRows)};
  const CalculationFieldDef& d = CalculationFields().at(static_cast<std::size_t>(index));
  // Hours, days and months use their spin limits, e.g. 0 to 24 for hours, which equal their typed
  // range.
  if (d.boundedBySpin) return d.newSpinLimits;
  // Other fields use the typed range of the unit in force, e.g. -40 to 122 for a temperature in
  // °F; a field without one gets a default Bounds.
  return Range(d.field, units).value_or(Bounds{});
}

std::string CalculationSpinText(int index, const UnitSettings& units, std::int64_t spinValue, char sep) {
  const double scale = SpinScale(CalculationField(index), units);
  // Divides the spin value by the current unit's scale, so a pressure spin of 1000 reads "100" in
  // Pa and "1" in InH2O.
  if (scale == 0) return PlainText(static_cast<double>(spinValue), sep);
  return PlainText(static_cast<double>(spinValue) / scale, sep);
}

std::int32_t SwitchedSpinValue(int index, std::int32_t spinValue, const UnitSettings& from, const UnitSettings& to) {
  const FieldDef& f = CalculationField(index);
  const double scaleTo = SpinScale(f, to);
  switch (f.unitChange) {
    case UnitChange::Temperature:
    case UnitChange::TemperatureTruncated: {
      // Converts tenths in the old unit to °C, then to the new unit, and back into tenths: spin
      // 200 (20.0 °C) becomes 680 (68.0 °F).
      const double celsius = TemperatureToInternal(from, spinValue / 10.0);
      return ToInt32Saturated(TemperatureToDisplay(to, celsius) * scaleTo);
    }
    case UnitChange::Pressure:
    case UnitChange::PressureBrought: {
      // Ten times the value in Pa and mmH2O; in InH2O the spin divided by 100.
      const double v = PressureUnitOf(from) == PressureUnit::InH2O ? spinValue / 100.0 : spinValue;
      const double pascal = PressureToInternal(from, v) / 10;
      // Converts into tenths or thousandths of the new unit: 100 Pa is about 0.4015 InH2O, a spin
      // of about 401.
      return ToInt32Saturated(PressureToDisplay(to, pascal) * scaleTo);
    }
    default:
      // Fields without a unit change keep their spin value unchanged.
      return spinValue;
  }
}

}  // namespace vs
