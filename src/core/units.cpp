// Conversions between the internal units and the display units in force, and
// the unit texts beside the fields. Used by every screen, report and file.
#include "core/units.h"

#include <cmath>

#include "core/numbers.h"

namespace vs {
namespace {

constexpr double kPascalPerMmH2O = 9.80665;
constexpr double kMmPerInch = 25.4;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kKJPerBtu = 1.05506;
constexpr double kKgPerLb = 0.453592;

// An index outside its list (only a hand-edited settings file holds one)
// counts as the first unit, the internal one.
int Index(std::int16_t value, std::int16_t max) { return value < 0 || value > max ? 0 : value; }

// Cubic feet per cubic metre, computed as a power as the conversions always were.
double CubicFeetPerCubicMetre() { return std::pow(kFeetPerMetre, 3); }

}  // namespace

// Index maps any out-of-range value to 0 before the cast, so each of these four returns only a
// named enumerator.
TemperatureUnit TemperatureUnitOf(const UnitSettings& u) {
  return static_cast<TemperatureUnit>(Index(u.Temperature, kMaxTemperatureUnit));
}
PressureUnit PressureUnitOf(const UnitSettings& u) {
  return static_cast<PressureUnit>(Index(u.Pressure, kMaxPressureUnit));
}
AirflowUnit AirflowUnitOf(const UnitSettings& u) {
  return static_cast<AirflowUnit>(Index(u.Airflow, kMaxAirflowUnit));
}
EnthalpyUnit EnthalpyUnitOf(const UnitSettings& u) {
  return static_cast<EnthalpyUnit>(Index(u.Enthalpy, kMaxEnthalpyUnit));
}

// No rounding on temperatures: 20 °C shows as 68 °F.
double TemperatureToDisplay(const UnitSettings& u, double celsius) {
  if (TemperatureUnitOf(u) == TemperatureUnit::Fahrenheit) return 1.8 * celsius + 32;
  return celsius;
}

double TemperatureToInternal(const UnitSettings& u, double shown) {
  // The factor is 5/9 written out, so 68 °F gives back 20 °C.
  if (TemperatureUnitOf(u) == TemperatureUnit::Fahrenheit) return 0.5555555555555556 * (shown - 32);
  return shown;
}

double PressureToDisplay(const UnitSettings& u, double pascal) {
  switch (PressureUnitOf(u)) {
    case PressureUnit::MmH2O:
      return RoundTenth(pascal / kPascalPerMmH2O);
    case PressureUnit::InH2O:
      return RoundHundredth(pascal / kPascalPerMmH2O / kMmPerInch);
    default:
      return pascal;
  }
}

// Typed pressures are rounded to whole pascals, so a round trip can land on a neighbouring value:
// 10.2 mmH2O gives 100.03, so 100 Pa, and 0.40 InH2O gives 99.64, so 100 Pa.
double PressureToInternal(const UnitSettings& u, double shown) {
  switch (PressureUnitOf(u)) {
    case PressureUnit::MmH2O:
      return RoundWhole(shown * kPascalPerMmH2O);
    case PressureUnit::InH2O:
      return RoundWhole(shown * kMmPerInch * kPascalPerMmH2O);
    default:
      return shown;
  }
}

// Airflow is not rounded: 3600 m3/h shows as 1000 l/s, and 60 m3/h, one cubic metre a minute,
// shows as 35.31 CFM.
double AirflowToDisplay(const UnitSettings& u, double m3h) {
  switch (AirflowUnitOf(u)) {
    case AirflowUnit::LitrePerSecond:
      return m3h / 3600 * 1000;
    case AirflowUnit::Cfm:
      return m3h / 60 * CubicFeetPerCubicMetre();
    default:
      return m3h;
  }
}

double AirflowToInternal(const UnitSettings& u, double shown) {
  switch (AirflowUnitOf(u)) {
    case AirflowUnit::LitrePerSecond:
      return shown / 1000 * 3600;
    case AirflowUnit::Cfm:
      return shown * 60 / CubicFeetPerCubicMetre();
    default:
      return shown;
  }
}

// Btu/lb divides by kJ per Btu to get Btu per kg, then multiplies by kg per lb: 10 kJ/kg gives
// 9.478 Btu/kg, so 4.299 Btu/lb; in kcal it shows as 2.388.
double EnthalpyToDisplay(const UnitSettings& u, double kJkg) {
  switch (EnthalpyUnitOf(u)) {
    case EnthalpyUnit::KcalPerKg:
      return kJkg / kKJPerKcal;
    case EnthalpyUnit::BtuPerLb:
      return kJkg / kKJPerBtu * kKgPerLb;
    default:
      return kJkg;
  }
}

double EnthalpyToInternal(const UnitSettings& u, double shown) {
  switch (EnthalpyUnitOf(u)) {
    case EnthalpyUnit::KcalPerKg:
      return shown * kKJPerKcal;
    case EnthalpyUnit::BtuPerLb:
      return shown * kKJPerBtu / kKgPerLb;
    default:
      return shown;
  }
}

std::string TemperatureUnitText(const UnitSettings& u) {
  return TemperatureUnitOf(u) == TemperatureUnit::Fahrenheit ? "°F" : "°C";
}

std::string PressureUnitText(const UnitSettings& u) {
  // The unit's value indexes the table; since PressureUnitOf only yields 0 to 2, the index stays
  // within the three texts, and the same holds for the airflow and enthalpy tables below.
  static const char* const kTexts[] = {"Pa", "mmH2O", "InH2O"};
  return kTexts[static_cast<int>(PressureUnitOf(u))];
}

std::string AirflowUnitText(const UnitSettings& u) {
  static const char* const kTexts[] = {"m3/h", "l/s", "CFM"};
  return kTexts[static_cast<int>(AirflowUnitOf(u))];
}

std::string EnthalpyUnitText(const UnitSettings& u) {
  static const char* const kTexts[] = {"kJ/kg", "kcal/kg", "Btu/lb"};
  return kTexts[static_cast<int>(EnthalpyUnitOf(u))];
}

// Humidity has no setting of its own and follows the enthalpy choice, so kcal/kg still shows
// g/kg'.
std::string HumidityUnitText(const UnitSettings& u) {
  return EnthalpyUnitOf(u) == EnthalpyUnit::BtuPerLb ? "lb/lb'" : "g/kg'";
}

std::string InParentheses(const std::string& unitText) { return "(" + unitText + ")"; }

}  // namespace vs
