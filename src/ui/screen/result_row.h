// A result of a screen as data: its stable name (the CLI's JSON name and the
// reports' key), the control that shows it, its English caption (a phrase of
// "Convert.pra") and the rule of its unit label. Each screen declares its rows
// once; the windows, ventsizer-cli and the reports read the same table.
#pragma once

#include <string>
#include <string_view>

#include "core/units.h"

namespace vs {

enum class UnitLabel {
  None,
  Temperature,     // °C / °F
  Humidity,        // g/kg' / lb/lb'
  HumidityGrams,   // g/kg' whatever the enthalpy unit (the exhaust air)
  Enthalpy,        // kJ/kg / kcal/kg / Btu/lb
  SupplyEnthalpy,  // kJ/kg, or Btu/lb in that unit (the comparison table's first row)
  KcalPerKg,
  Percent,
  KW,
  KcalPerHour,
  Airflow,         // m3/h / l/s / CFM
  Pressure,        // Pa / mmH2O / InH2O
  Decibel,
  Hours,
  Currency,        // the price list's currency symbol
};

struct ResultRow {
  std::string_view name;     // "aerivo.dryBulb"
  std::string_view control;  // "Label14(0)"
  std::string_view caption;  // "Dry bulb temperature"
  UnitLabel unit = UnitLabel::None;
};

// The unit text of the rule in these units ("kJ/kg"); empty for None.
std::string UnitLabelText(UnitLabel unit, const UnitSettings& units, std::string_view currencySymbol = "");

// The row's caption followed by its unit in parentheses, as printed tables
// head a row: "Outdoor enthalpy (kJ/kg)"; the caption alone without a unit.
std::string CaptionWithUnit(const ResultRow& row, const UnitSettings& units, std::string_view currencySymbol = "");

// A fixed text of a window: the control's objectName and its English design
// text, the phrase key a language switch looks up.
struct Caption {
  std::string_view control;  // "ctlGraphicButton1(3)"
  std::string_view text;     // "Pay Back"; "&&" shows one "&"
  // False for a window's caption and menus, which keep their texts in every
  // language.
  bool translated = true;
};

// The caption followed by its unit in parentheses ("Enthalpy (kJ/kg)"); the
// caption alone for UnitLabel::None.
std::string CaptionWithUnit(std::string_view caption, UnitLabel unit, const UnitSettings& units,
                            std::string_view currencySymbol = "");

}  // namespace vs
