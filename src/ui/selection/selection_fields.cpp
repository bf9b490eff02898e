// The selection screen's field table (see selection_fields.h).
#include "ui/selection/selection_fields.h"

namespace vs {
namespace {

using B = Bounds;
using OB = std::optional<Bounds>;

// Temperature spins hold tenths: -40 to 50 °C at New, up to 122 °F.
constexpr PerUnit<Bounds> kTemperatureSpin{B{-400, 500}, B{-400, 1220}, B{-400, 1220}};
// The spin holds ten times the displayed value: 21.5 °C sits at position 215, so
// kTemperatureSpin's -400 to 500 spans -40 to 50 °C.
constexpr PerUnit<double> kTenths{10, 10, 10};
// Spin position and typed value are the same number, as for airflow per person, persons and total
// supply air.
constexpr PerUnit<double> kWhole{1, 1, 1};
// Heater powers: the spin counts tens of watts.
constexpr PerUnit<double> kTensOfWatts{0.1, 0.1, 0.1};
// Pressures: whole Pa and mmH2O, hundredths of an InH2O.
constexpr PerUnit<double> kPressureScale{1, 1, 100};
// Limits in spin positions: with kPressureScale the InH2O limit of 160 is 160 / 100 = 1.60 InH2O,
// the top of kPressureRange; Pa and mmH2O positions equal their values.
constexpr PerUnit<Bounds> kPressureSpin{B{0, 400}, B{0, 40}, B{0, 160}};
// Confirmed ranges in display units; they must agree with kPressureSpin divided by kPressureScale
// for each unit.
constexpr PerUnit<OB> kPressureRange{B{0, 400}, B{0, 40}, B{0, 1.6}};
// In display units: 122 °F times kTenths gives the spin's 1220, and -40 is the same in both
// scales.
constexpr PerUnit<OB> kTemperatureRange{B{-40, 50}, B{-40, 122}, B{-40, 122}};
// 0 to 100 % confirms into spin positions 0 to 1000 through kTenths.
constexpr PerUnit<OB> kPercentRange{B{0, 100}, B{0, 100}, B{0, 100}};
constexpr PerUnit<Bounds> kPercentSpin{B{0, 1000}, B{0, 1000}, B{0, 1000}};
// With kTensOfWatts a value in watts times 0.1 gives the position, so position 10000 stands for
// 100000 W.
constexpr PerUnit<Bounds> kPowerSpin{B{0, 10000}, B{0, 10000}, B{0, 10000}};
// Airflow per unit: m3/h, l/s, CFM.
constexpr PerUnit<Bounds> kPerPersonSpin{B{1, 500}, B{1, 139}, B{1, 294}};
// The m3/h top is 32767, the largest value a std::int16_t holds; the l/s and CFM tops are given
// per unit.
constexpr PerUnit<Bounds> kTotalSpin{B{1, 32767}, B{1, 9102}, B{1, 19278}};
// A count does not convert, so all three units share the same limits.
constexpr PerUnit<Bounds> kPersonsSpin{B{1, 32767}, B{1, 32767}, B{1, 32767}};

// The same maximum text length in all three units; only supply pressure passes {3, 3, 4}, leaving
// room in InH2O for a hundredths value such as "1.25".
constexpr PerUnit<int> Length(int n) { return {n, n, n}; }

// Fields of the heater rules (12, 15, 16) have no fixed range: the heater
// checks bound them after every computation.
const std::array<FieldDef, kSelectionFieldCount> kFields{{
    {2, "Text1(2)", "ctlGraphicSpin1(2)", "airflow per person", Quantity::Airflow, KeyClass::Digits, Length(4),
     kWhole, kPerPersonSpin, {B{1, 500}, B{1, 139}, B{1, 294}}, UnitChange::Airflow},
    {5, "Text1(5)", "ctlGraphicSpin1(5)", "number of persons", Quantity::Count, KeyClass::SignedDecimal, Length(5),
     kWhole, kPersonsSpin, {B{1, 32767}, B{1, 32767}, B{1, 32767}}, UnitChange::None},
    {6, "Text1(6)", "ctlGraphicSpin1(6)", "total supply air", Quantity::Airflow, KeyClass::Digits, Length(5), kWhole,
     kTotalSpin, {B{1, 32767}, B{1, 9102}, B{1, 19278}}, UnitChange::Airflow},
    {13, "Text1(13)", "ctlGraphicSpin1(13)", "outdoor dry bulb temperature", Quantity::Temperature,
     KeyClass::SignedDecimal, Length(5), kTenths, kTemperatureSpin, kTemperatureRange, UnitChange::Temperature},
    {14, "Text1(14)", "ctlGraphicSpin1(14)", "outdoor relative humidity", Quantity::Percent, KeyClass::Decimal,
     Length(5), kTenths, kPercentSpin, kPercentRange, UnitChange::None},
    {8, "Text1(8)", "ctlGraphicSpin1(8)", "supply static pressure", Quantity::Pressure, KeyClass::Digits, {3, 3, 4},
     kPressureScale, kPressureSpin, kPressureRange, UnitChange::PressureBrought},
    {12, "Text1(12)", "ctlGraphicSpin1(12)", "pre-heater power", Quantity::Watts, KeyClass::Digits, Length(5),
     kTensOfWatts, kPowerSpin, {}, UnitChange::None},
    {15, "Text1(15)", "ctlGraphicSpin1(15)", "pre-heater outlet temperature", Quantity::Temperature,
     KeyClass::Digits, Length(5), kTenths, kTemperatureSpin, {}, UnitChange::Temperature},
    {0, "Text1(0)", "ctlGraphicSpin1(0)", "room dry bulb temperature", Quantity::Temperature,
     KeyClass::SignedDecimal, Length(5), kTenths, kTemperatureSpin, kTemperatureRange,
     UnitChange::TemperatureTruncated},
    {1, "Text1(1)", "ctlGraphicSpin1(1)", "room relative humidity", Quantity::Percent, KeyClass::Decimal, Length(5),
     kTenths, kPercentSpin, kPercentRange, UnitChange::None},
    {11, "Text1(11)", "ctlGraphicSpin1(11)", "after-heater power", Quantity::Watts, KeyClass::Digits, Length(5),
     kTensOfWatts, kPowerSpin, {B{0, 32767}, B{0, 32767}, B{0, 32767}}, UnitChange::None},
    {16, "Text1(16)", "ctlGraphicSpin1(16)", "after-heater outlet temperature", Quantity::Temperature,
     KeyClass::Digits, Length(5), kTenths, kTemperatureSpin, {}, UnitChange::Temperature},
    // Only the supply pressure's maximum length follows the unit.
    {9, "Text1(9)", "ctlGraphicSpin1(9)", "extract static pressure", Quantity::Pressure, KeyClass::Digits,
     Length(3), kPressureScale, kPressureSpin, kPressureRange, UnitChange::Pressure},
}};

}  // namespace

// The order of kFields is the tab order, not the order of the Text1 indices: airflow per person
// (2) comes first and room temperature (0) ninth.
const std::array<FieldDef, kSelectionFieldCount>& SelectionFieldTable() { return kFields; }

// Linear search over the 13 rows by Text1 index; a value cast to SelField that matches no row gets
// the first row, airflow per person, instead of an error.
const FieldDef& SelectionFieldDef(SelField field) {
  for (const FieldDef& f : kFields)
    if (f.index == static_cast<int>(field)) return f;
  return kFields.front();  // every SelField is in the table
}

// Exact, case-sensitive comparison against both control names; any other string, such as
// "text1(8)", gives nullopt.
std::optional<SelField> SelectionFieldByName(std::string_view objectName) {
  for (const FieldDef& f : kFields)
    if (f.textName == objectName || f.spinName == objectName) return static_cast<SelField>(f.index);
  return std::nullopt;
}

}  // namespace vs
