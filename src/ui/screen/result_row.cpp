// Unit labels of the result rows.
#include "ui/screen/result_row.h"

namespace vs {

// Every enumerator returns inside the switch; the last return covers a value outside the enum.
std::string UnitLabelText(UnitLabel unit, const UnitSettings& units, std::string_view currencySymbol) {
  switch (unit) {
    case UnitLabel::None:
      return "";
    case UnitLabel::Temperature:
      return TemperatureUnitText(units);
    case UnitLabel::Humidity:
      return HumidityUnitText(units);
    case UnitLabel::HumidityGrams:
      return "g/kg'";
    case UnitLabel::Enthalpy:
      return EnthalpyUnitText(units);
    case UnitLabel::SupplyEnthalpy:
      // Btu/lb shows only when that enthalpy unit is in force; with kcal/kg chosen this row still
      // shows kJ/kg.
      return EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb ? EnthalpyUnitText(units) : "kJ/kg";
    case UnitLabel::KcalPerKg:
      return "kcal/kg";
    case UnitLabel::Percent:
      return "%";
    case UnitLabel::KW:
      return "kW";
    case UnitLabel::KcalPerHour:
      return "kcal/h";
    case UnitLabel::Airflow:
      return AirflowUnitText(units);
    case UnitLabel::Pressure:
      return PressureUnitText(units);
    case UnitLabel::Decibel:
      return "dB";
    case UnitLabel::Hours:
      return "h";
    case UnitLabel::Currency:
      return std::string(currencySymbol);
  }
  return "";
}

// Any rule but None adds " (unit)"; a Currency rule with an empty symbol gives "Caption ()".
std::string CaptionWithUnit(std::string_view caption, UnitLabel unit, const UnitSettings& units,
                            std::string_view currencySymbol) {
  std::string s(caption);
  if (unit != UnitLabel::None) s += " (" + UnitLabelText(unit, units, currencySymbol) + ")";
  return s;
}

std::string CaptionWithUnit(const ResultRow& row, const UnitSettings& units, std::string_view currencySymbol) {
  return CaptionWithUnit(row.caption, row.unit, units, currencySymbol);
}

}  // namespace vs
