// The records of the economical calculation: the inputs of both seasons, the
// chosen model and air volume, and every result. One CalculationState is
// owned by the application for the whole run; the calculation screen, its
// files and defaults, the pay-back window and the report read and write it.
#pragma once

#include <cstdint>
#include <string>

#include "economics/money.h"

namespace vs {

// The inputs of one season. The field order is that of calculation files.
struct SeasonInput {
  double In_Temp = 0;            // indoor dry bulb, °C
  double Out_Temp = 0;           // outdoor dry bulb, °C
  double In_RH = 0;              // indoor relative humidity, %
  double Out_RH = 0;             // outdoor relative humidity, %
  std::int16_t Hour_Day = 0;     // operating hours per day
  std::int16_t Day_Month = 0;    // operating days per month
  std::int16_t Month_Year = 0;   // operating months per year
  double Energy_Cost = 0;        // per kWh used by the air conditioning
  double Cop = 0;                // coefficient of performance of the air conditioning

  bool operator==(const SeasonInput&) const = default;
};

// The results of one season.
struct SeasonResult {
  double OutdoorEnthalpy = 0;             // kJ/kg, unrounded
  double IndoorEnthalpy = 0;              // kJ/kg, unrounded
  double SupplyTemp = 0;                  // °C after the Aerivo unit, tenth-rounded
  double SupplyRH = 0;                    // %, unrounded
  double SupplyEnthalpy = 0;              // kJ/kg after the Aerivo unit, tenth-rounded
  double SensibleSupplyEnthalpy = 0;      // kJ/kg after a sensible heat exchanger, unrounded
  double ConventionalSupplyEnthalpy = 0;  // kJ/kg: the outdoor enthalpy
  double RecoveredLoad = 0;               // kW recovered by the Aerivo units, tenth-rounded
  double OperatingHours = 0;              // h per year
  double TempEfficiency = 0;              // %
  double EnthalpyEfficiency = 0;          // %
};

inline constexpr std::int32_t kCannotPayBack = 31;  // PayBackYear when 30 years do not suffice

// Everything starts at zero or empty, as at program start; each calculation
// overwrites what it can compute and leaves the rest as it was.
struct CalculationState {
  SeasonInput Inp_Heating;
  SeasonInput Inp_Cooling;

  std::string CalcModel;         // model chosen on the calculation screen
  std::string CalcFanSpeed;      // fan-speed name; empty for a model without fan-speed curves
  std::int16_t CalcUnits = 0;    // number of units installed
  double CalcAirVolume = 0;      // m3/h, all units together
  double CalcStaticPressure = 0; // Pa
  Money Bonus;                   // bonus of the pay-back view
  std::string CalcFrequencyText; // Frequency of the catalogue row last found (may be "*")

  SeasonResult HeatingResult;
  SeasonResult CoolingResult;

  Money PriceAerivo;             // purchase price of all units of each kind
  Money PriceSensible;
  Money PriceConventional;
  Money AnnualCostAerivo;        // energy cost per year of conditioning the outdoor air
  Money AnnualCostSensible;
  Money AnnualCostConventional;

  std::int32_t PayBackYear = 0;  // 1..30, kCannotPayBack, or 0 before the first search
};

}  // namespace vs
