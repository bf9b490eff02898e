// Moist-air formulas at 101325 Pa, used by the selection, the economic
// calculation and the chart. Saturation over ice uses Hyland-Wexler with
// constants rounded to six digits; over water a reduced-temperature series.
#include "core/psychrometrics.h"

#include <cmath>

#include "core/numbers.h"
#include "core/prompt.h"

namespace vs {
namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kMolarMassRatio = 0.622;     // water / dry air
constexpr double kCriticalTemperature = 647.3;  // K
constexpr double kCriticalPressure = 2.212e7;   // Pa

// Saturation over liquid water, k1..k9.
constexpr double kWater[9] = {-7.69123, -26.0802, -168.171, 64.2329, -118.964,
                              4.16712,  20.9751,  1e9,      6};
// Saturation over ice, C1..C7.
constexpr double kIce[7] = {-5674.54, 6.39252, -0.00967784, 6.22157e-7, 2.07478e-9, -9.48402e-13, 4.1635};

constexpr int kMaxTrials = 1002;
constexpr double kSearchTolerance = 0.001;     // relative
constexpr double kDryAirTolerance = 1e-6;      // kg/kg, when there is no humidity to compare with

// Humidity ratio in kg/kg of saturated air at the vapour pressure `pws` in Pa.
double SaturatedRatio(double pws) { return kMolarMassRatio * pws / (kAtmosphericPressure - pws); }

}  // namespace

double SaturationPressure(double theta, double branch) {
  const double T = theta + kKelvinOffset;
  if (branch <= 0) {
    const double* c = kIce;
    return std::exp(c[0] / T + c[1] + c[2] * T + c[3] * T * T + c[4] * T * T * T + c[5] * T * T * T * T +
                    c[6] * std::log(T));
  }
  const double* k = kWater;
  const double tr = T / kCriticalTemperature;
  const double tau = 1 - tr;
  const double s = k[0] * tau + k[1] * tau * tau + k[2] * std::pow(tau, 3) + k[3] * std::pow(tau, 4) +
                   k[4] * std::pow(tau, 5);
  return kCriticalPressure * std::exp(s / (tr * (1 + k[5] * tau + k[6] * tau * tau)) - tau / (k[7] * tau * tau + k[8]));
}

double RelativeHumidity(double t, double x, Prompt* prompt) {
  const double pws = SaturationPressure(t, t);
  const double xs = SaturatedRatio(pws);
  const double xk = x / 1000;
  const double share = pws / kAtmosphericPressure;
  const double rh = 100 * xk / ((1 - share) * xs + share * xk);
  // Absurd temperatures overflow the exponentials; the user gets the
  // arithmetic error's text and the state counts as dry.
  if (!std::isfinite(rh)) {
    if (prompt) prompt->Tell("Overflow");
    return 0;
  }
  return rh;
}

double HumidityRatio(double t, double phi) {
  const double pws = SaturationPressure(t, t);
  return kMolarMassRatio * phi * pws / (kAtmosphericPressure - phi * pws);
}

double AirEnthalpy(double t, double x) { return 1.006 * t + (1.805 * t + 2501) * x / 1000; }

double HumidityFromEnthalpy(double t, double h) { return (h - 1.005 * t) / (2501 + 1.846 * t) * 1000; }

double WetBulbTemperature(double t, double x) {
  const double xk = x / 1000;
  double low = t - 50;
  double high = t + 10;
  double w = 0;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    w = (low + high) / 2;
    // The saturation formula follows the dry bulb, not the trial wet bulb.
    const double xs = SaturatedRatio(SaturationPressure(w, t));
    const double hw = w > 0 ? 4.186 * w : 2.093 * w - 334;
    const double xw = xs - (1.005 + 1.846 * xs) * (t - w) / (2501 + 1.846 * t - hw);
    const bool close = xk > 0 ? std::fabs((xk - xw) / xk) <= kSearchTolerance
                              : std::fabs(xk - xw) <= kDryAirTolerance;
    if (close) break;
    const double half = (high - low) / 2;
    if (xk > xw)
      low += half;
    else
      high -= half;
  }
  // Truncation after adding one hundredth: a plain Fix, not a rounding.
  return Fix(w * 100 + 1) / 100;
}

double DewPointTemperature(double t, double x) {
  if (x <= 0) return t - 50;  // no vapour: the lower end of the search range
  const double pw = SaturationPressure(t, t) * RelativeHumidity(t, x) / 100;
  double low = t - 50;
  double high = t + 10;
  double d = 0;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    d = (low + high) / 2;
    // Chosen by the dry bulb: a dew point below 0 °C above a warm dry bulb
    // is still found over water.
    const double ps = SaturationPressure(d, t);
    if (std::fabs((pw - ps) / pw) <= kSearchTolerance) break;
    const double half = (high - low) / 2;
    if (pw > ps)
      low += half;
    else
      high -= half;
  }
  return d;
}

}  // namespace vs
