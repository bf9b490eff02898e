// The economic engine: supply air, loads, recovered heat, savings and annual
// costs of the Aerivo unit, a sensible heat exchanger and a conventional
// ventilator for a heating and a cooling season. Called by the calculation
// screen's recomputation; shows nothing.
#pragma once

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "economics/price_list.h"

namespace vs {

// One season's fields of the calculation screen, as numbers in the display
// units (the screen parses its texts with the user's decimal separator).
struct SeasonFields {
  double In_Temp = 0;      // display temperature unit
  double Out_Temp = 0;     // display temperature unit
  double In_RH = 0;        // %
  double Out_RH = 0;       // %
  double Hour_Day = 0;     // stored as whole numbers, halves to even
  double Day_Month = 0;
  double Month_Year = 0;
  double Energy_Cost = 0;  // per kWh
  double Cop = 0;
};

// The calculation screen's inputs at the moment of a calculation.
struct CalculationInputs {
  double StaticPressure = 0;  // display pressure unit
  SeasonFields Heating;
  SeasonFields Cooling;
  // The "Supply Air" field, display airflow unit, possibly empty. For a model
  // without fan-speed curves an empty field is filled by Calculate with the
  // plain text of TotalSupplyAir; the screen shows what it finds here after.
  std::string AirVolumeText;
  double TotalSupplyAir = 0;   // the selection screen's total supply air, display airflow unit
  char DecimalSeparator = '.'; // the user's, for AirVolumeText
};

// The power supply in force (texts of the selection state).
struct PowerSupplyTexts {
  std::string_view Voltage;    // "230"; compared by its numeric value
  std::string_view Frequency;  // "50"
};

// Reads the inputs into `state`, finds the catalogue row of CalcModel and
// CalcFanSpeed for the power supply, and recomputes both seasons and the
// annual costs. When no row qualifies, the air volume, efficiencies and
// prices keep their previous values; so do the prices when the price list
// has no entry for the model. With a unit count of 0 (only from a file) the
// efficiencies are taken at the fan curve's air volume, or at the whole typed
// one, instead of dividing by 0. The pay-back year is not touched
// (FindPayBackYear).
void Calculate(CalculationState& state, CalculationInputs& inputs, const ProductCatalogue& catalogue,
               const PriceTable& prices, const UnitSettings& units, PowerSupplyTexts supply);

// Air volume of one unit in m3/h at the external static pressure p (Pa) from
// the row's fan curve; 0 when the row is of type 1 and p exceeds its limit,
// and 0 instead of a negative volume.
double FanCurveAirVolume(const ModelRecord& row, double p);

// kW carried by an enthalpy difference dh (kJ/kg) in V m3/h of air (air
// density 1.2 kg/m3). The engine's costs and the screen's load texts use it.
double LoadKw(double dh, double V);

// One season's supply air, loads and recovered heat from its inputs and the
// efficiencies already in `r`, for the air volume V (m3/h) of all units.
enum class Season { Heating, Cooling };
void ComputeSeason(const SeasonInput& s, SeasonResult& r, double V, Season season);

// Whole currency units saved per year by the heat the Aerivo units recover
// in the season; 0 when its COP is 0.
Money SeasonMoneySaved(const SeasonInput& s, const SeasonResult& r);
// The two seasons' savings together; 0 unless both COPs are non-zero.
Money TotalMoneySaved(const CalculationState& state);

}  // namespace vs
