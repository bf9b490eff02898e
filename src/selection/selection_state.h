// The current selection and the display texts of its last computation. One
// SelectionState lives for the whole run; the chart, the reports and the
// calculation screen read it, the selection screen shows SelectionResults.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/psychrometrics.h"

namespace vs {

// Every number starts at 0 and every text empty, as at program start.
struct SelectionState {
  double TotalSupplyAir = 0;  // display airflow unit
  double SupplyPressure = 0;  // display pressure unit

  double RoomTempDisplay = 0;  // as typed, display temperature unit
  AirState RoomAir;
  double OutdoorTempDisplay = 0;
  AirState OutdoorAir;
  double PreheatedTempDisplay = 0;
  AirState PreheatedAir;  // x equals the outdoor x
  double SupplyTempDisplay = 0;
  AirState SupplyAir;  // leaving the exchanger
  double ReheatedTempDisplay = 0;
  AirState ReheatedAir;  // after the after-heater; x equals the supply x
  double ExhaustTempDisplay = 0;
  AirState ExhaustAir;
  AirState SensibleSupplyAir;  // t, rh, x, h of the sensible heat exchanger

  double TempEfficiency = 0;      // %, tenth-rounded
  double EnthalpyEfficiency = 0;  // %, tenth-rounded

  std::string SelectedModel;
  std::string SelectedFanSpeed;
  std::int16_t UnitCount = 0;
  std::int32_t SelectedRecord = -1;  // catalogue row of the last computation; -1 before any
  std::string SelectedFrequencyText;  // that row's Frequency, may be "*"

  std::string CurrentVoltage;    // texts of the chosen power supply
  std::string CurrentFrequency;
  std::string ChosenVoltage;     // copies taken over by the calculation screen
  std::string ChosenFrequency;

  std::int32_t PreHeaterPower = 0;  // W, whole
  std::int32_t AfterHeaterPower = 0;
};

// One column of the comparison table (Aerivo, sensible heat exchanger,
// conventional ventilator).
struct ComparisonColumn {
  std::string dryBulb;
  std::string absoluteHumidity;
  std::string relativeHumidity;
  std::string enthalpy;      // kJ/kg, or Btu/lb in that unit
  std::string enthalpyKcal;  // kcal/kg
  std::string heatRecoveredKW;
  std::string heatRecoveredKcalH;
  std::string outdoorLoadKW;
  std::string outdoorLoadKcalH;
  std::string outdoorLoadRatio;  // %
  std::string realAirVolume;
};

// The display texts of one computation. The heater fields the user did not
// type and the "N/A" of the supply static pressure are written back into the
// screen's fields (SelectionFields) instead.
struct SelectionResults {
  std::string roomAbsoluteHumidity;
  std::string roomEnthalpy;
  std::string outdoorAbsoluteHumidity;
  std::string outdoorEnthalpy;
  std::string preheatedRelativeHumidity;
  std::string preheatedEnthalpy;

  std::string heatExchangeEfficiency;
  std::string enthalpyExchangeEfficiency;
  std::string soundLevel;

  ComparisonColumn aerivo;
  ComparisonColumn sensible;
  ComparisonColumn conventional;

  std::string reheatedRelativeHumidity;
  std::string reheatedEnthalpy;

  std::string exhaustDryBulb;
  std::string exhaustAbsoluteHumidity;
  std::string exhaustRelativeHumidity;
  std::string exhaustEnthalpy;
  std::string exhaustRealAirVolume;

  bool supplyPressureApplies = true;  // false while the field shows "N/A"
};

// Every text of `results` under a stable name ("room.absoluteHumidity",
// "aerivo.dryBulb", ...), always in the same order; for printing and reports.
std::vector<std::pair<std::string_view, const std::string*>> ResultFields(const SelectionResults& results);

}  // namespace vs
