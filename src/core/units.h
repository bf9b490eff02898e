// Display units and the conversions between them and the internal units
// (°C, Pa, m3/h, kJ/kg of dry air, g/kg of dry air). Every quantity is held
// internally and converted only when shown or typed.
#pragma once

#include <cstdint>
#include <string>

namespace vs {

// The user's choice of display unit per kind of quantity (the field names are
// the "Form4" keys of the settings file).
struct UnitSettings {
  std::int16_t Temperature = 0;  // 0 °C, 1 °F
  std::int16_t Pressure = 0;     // 0 Pa, 1 mmH2O, 2 InH2O
  std::int16_t Airflow = 0;      // 0 m3/h, 1 l/s, 2 CFM
  std::int16_t Enthalpy = 0;     // 0 kJ/kg, 1 kcal/kg, 2 Btu/lb

  bool operator==(const UnitSettings&) const = default;
};

// The units of each kind, by their index in UnitSettings and "Def.ini".
enum class TemperatureUnit : std::int16_t { Celsius = 0, Fahrenheit = 1 };
enum class PressureUnit : std::int16_t { Pascal = 0, MmH2O = 1, InH2O = 2 };
enum class AirflowUnit : std::int16_t { CubicMetrePerHour = 0, LitrePerSecond = 1, Cfm = 2 };
enum class EnthalpyUnit : std::int16_t { KJPerKg = 0, KcalPerKg = 1, BtuPerLb = 2 };

// The unit in force of each kind; an index outside its list (only a
// hand-edited settings file holds one) counts as the first unit.
TemperatureUnit TemperatureUnitOf(const UnitSettings& u);
PressureUnit PressureUnitOf(const UnitSettings& u);
AirflowUnit AirflowUnitOf(const UnitSettings& u);
EnthalpyUnit EnthalpyUnitOf(const UnitSettings& u);

// kJ in one kcal, as the enthalpy conversion uses it.
inline constexpr double kKJPerKcal = 4.18689;

// Largest valid index per field; anything else counts as index 0.
inline constexpr std::int16_t kMaxTemperatureUnit = 1;
inline constexpr std::int16_t kMaxPressureUnit = 2;
inline constexpr std::int16_t kMaxAirflowUnit = 2;
inline constexpr std::int16_t kMaxEnthalpyUnit = 2;

double TemperatureToDisplay(const UnitSettings& u, double celsius);
double TemperatureToInternal(const UnitSettings& u, double shown);
// mmH2O to one decimal, InH2O to two (tenth- and hundredth-rounding).
double PressureToDisplay(const UnitSettings& u, double pascal);
// Whole pascals for mmH2O and InH2O.
double PressureToInternal(const UnitSettings& u, double shown);
double AirflowToDisplay(const UnitSettings& u, double m3h);
double AirflowToInternal(const UnitSettings& u, double shown);
double EnthalpyToDisplay(const UnitSettings& u, double kJkg);
double EnthalpyToInternal(const UnitSettings& u, double shown);

// Unit texts as the screens show them: "°C", "mmH2O", "g/kg'", ...
std::string TemperatureUnitText(const UnitSettings& u);
std::string PressureUnitText(const UnitSettings& u);
std::string AirflowUnitText(const UnitSettings& u);
std::string EnthalpyUnitText(const UnitSettings& u);
// "g/kg'" while Enthalpy is 0 or 1, "lb/lb'" while it is 2.
std::string HumidityUnitText(const UnitSettings& u);
// The same texts in parentheses, for labels: "(Pa)", "(g/kg')".
std::string InParentheses(const std::string& unitText);

}  // namespace vs
