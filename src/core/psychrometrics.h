// Moist air at the standard atmospheric pressure of 101325 Pa: saturation
// pressure, relative and absolute humidity, enthalpy, wet bulb and dew point.
// Pure functions; temperatures in °C, absolute humidity in g/kg of dry air,
// enthalpy in kJ/kg of dry air, relative humidity in %.
#pragma once

namespace vs {

class Prompt;

inline constexpr double kAtmosphericPressure = 101325.0;  // Pa
// Density of air used for every heat flow of an air volume.
inline constexpr double kAirDensity = 1.2;  // kg/m3

// A state of moist air as screens and computations hold it.
struct AirState {
  double t = 0;         // dry bulb, °C
  double rh = 0;        // relative humidity, %
  double x = 0;         // absolute humidity, g/kg
  double h = 0;         // enthalpy, kJ/kg
  double wetBulb = 0;   // °C, chart read-out only
  double dewPoint = 0;  // °C, chart read-out only
};

// Saturation vapour pressure in Pa at `theta` °C; the ice formula when the
// branch temperature `branch` is at most 0 °C, else the water formula.
double SaturationPressure(double theta, double branch);
// Relative humidity in % (unrounded). An arithmetic failure (absurd
// temperatures) is shown through `prompt` when given, and gives 0.
double RelativeHumidity(double t, double x, Prompt* prompt = nullptr);
// Absolute humidity in kg/kg from t and relative humidity phi (0..1).
double HumidityRatio(double t, double phi);
// Enthalpy in kJ/kg: 1.006 t + (1.805 t + 2501) x / 1000.
double AirEnthalpy(double t, double x);
// Absolute humidity in g/kg: (h - 1.005 t) / (2501 + 1.846 t) * 1000.
double HumidityFromEnthalpy(double t, double h);
// Wet bulb in °C, raised to the next hundredth (Fix(w * 100 + 1) / 100).
// For an absolute humidity of 0 or less the search compares with an absolute
// tolerance of 1e-6 kg/kg instead of the relative one, so dry air has one too.
double WetBulbTemperature(double t, double x);
// Dew point in °C (unrounded). An absolute humidity of 0 or less gives the
// lower search bound t - 50.
double DewPointTemperature(double t, double x);

}  // namespace vs
