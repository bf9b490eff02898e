// The selection screen's caption table and unit captions (see
// selection_captions.h).
#include "ui/selection/selection_captions.h"

#include "ui/screen/result_row.h"

namespace vs {
namespace {

// Each entry pairs a control's objectName with its English design text. SelectionDesignCaption
// scans the table from the top and returns the first match, so a name listed twice would only ever
// give its first text. The unit labels hold their metric design text here; those that
// kUnitCaptions lists take their text from the units in force instead. The window title and every
// menu entry pass false as the third member, and the other entries leave it at its default.
const std::vector<Caption> kCaptions = {
    {"Form2", "ORVANTIS  Aerivo Selection", false},
    {"lblTitle", "Selection"},
    // Inlet heater and power supply.
    {"lblInletHeater", "Inlet Heater"},
    {"lblInletHeaterOption(0)", "Necessary"},
    {"lblInletHeaterOption(1)", "Unnecessary"},
    {"Frequency(0)", "Power Supply"},
    {"Label5(7)", "Hz"},
    // Room conditions.
    {"lblRoomConditions", "Room Conditions"},
    {"lblAirflowPerPerson", "Airflow per person"},
    {"Label5(2)", "m3/h"},
    {"lblPersons", "Number of persons"},
    {"Label30(2)", "Total supply air"},
    {"Label5(6)", "m3/h"},
    // Outdoor air, the supply static pressure and the pre-heater.
    {"lblOutdoorAir", "Outdoor air (OA)"},
    {"Label13(5)", "Dry bulb temperature"},
    {"Label13(0)", "(°C)"},
    {"Label13(6)", "Relative humidity"},
    {"Label13(2)", "(%)"},
    {"Label13(7)", "Absolute humidity"},
    {"Label13(1)", "(g/kg')"},
    {"Label13(8)", "Enthalpy"},
    {"Label13(3)", "(kJ/kg)"},
    {"Label10(9)", "External static pressure"},
    {"Label10(4)", "(Pa)"},
    {"Label13(4)", "(Pa)"},  // the hidden extract pressure
    {"Label13(17)", "Pre heater"},
    {"Label13(18)", "(W)"},
    {"lblPreHeaterDryBulb", "Dry bulb temperature"},
    {"Label13(14)", "(°C)"},
    {"lblPreHeaterHumidity", "Relative humidity"},
    {"lblPreHeaterHumidityUnit", "(%)"},
    {"lblPreHeaterEnthalpy", "Enthalpy"},
    {"Label10(10)", "(kJ/kg)"},
    // Room air.
    {"lblRoomAir", "Room air (RA)"},
    {"Label10(5)", "Dry bulb temperature"},
    {"Label10(0)", "(°C)"},
    {"Label10(7)", "Relative humidity"},
    {"Label10(2)", "(%)"},
    {"Label10(6)", "Absolute humidity"},
    {"Label10(1)", "(g/kg')"},
    {"Label10(8)", "Enthalpy"},
    {"Label10(3)", "(kJ/kg)"},
    // The comparison table.
    {"lblSupplyAir", "Supply air (SA)"},
    {"lblAerivo", "Aerivo"},
    {"lblSensible", "Sensible heat exchanger"},
    {"lblConventional", "Conventional ventilator"},
    {"Label6(11)", "Dry bulb temperature"},
    {"Label6(0)", "(°C)"},
    {"Label6(12)", "Absolute humidity"},
    {"Label6(1)", "(g/kg')"},
    {"Label6(13)", "Relative humidity"},
    {"Label6(2)", "(%)"},
    {"Label6(14)", "Enthalpy"},
    {"Label6(3)", "(kJ/kg)"},
    {"lblEnthalpyKcal", "Enthalpy"},
    {"lblEnthalpyKcalUnit", "(kcal/kg')"},  // sic: the design's prime
    {"lblHeatRecovered(0)", "Total heat recovered"},
    {"lblHeatRecoveredUnit(0)", "(kW)"},
    {"lblHeatRecovered(1)", "Total heat recovered"},
    {"lblHeatRecoveredUnit(1)", "(kcal/h)"},
    {"lblOutdoorLoad(0)", "Outdoor air load"},
    {"lblOutdoorLoadUnit(0)", "(kW)"},
    {"lblOutdoorLoad(1)", "Outdoor air load"},
    {"lblOutdoorLoadUnit(1)", "(kcal/h)"},
    {"lblOutdoorLoadRatio", "Outdoor air load ratio"},
    {"lblOutdoorLoadRatioUnit", "(%)"},
    {"lblRealAirVolume", "Real air volume"},
    {"Label6(10)", "(m3/h)"},
    // Efficiencies and sound level of the chosen entry.
    {"Label11(3)", "Heat exchange efficiency"},
    {"Label11(0)", "(%)"},
    {"Label11(4)", "Enthalpy exchange efficiency"},
    {"Label11(1)", "(%)"},
    {"Label11(5)", "Sound level"},
    {"Label11(2)", "(dB)"},
    // After-heater.
    {"Label13(19)", "After heater"},
    {"Label13(20)", "(W)"},
    {"Label13(15)", "Dry bulb temperature"},
    {"Label13(16)", "(°C)"},
    {"Label6(20)", "Relative humidity"},
    {"Label6(21)", "(%)"},
    {"Label13(24)", "Enthalpy"},
    {"Label10(11)", "(kJ/kg)"},
    // Notes, the diagram, the model list and the fan-speed classes.
    {"lblNote(0)", "Real Air Volume is calculated without taking into consideration Heaters static pressure loss."},
    {"lblNote(1)",
     "This calculated value is an approximate value, which may vary depending on the environment of actual use of "
     "the device."},
    {"lblInOut(0)", "Supply air (SA)"},
    {"lblInOut(1)", "Exhaust air (EA)"},
    {"lblInOut(2)", "Room air (RA)"},
    {"lblInOut(3)", "Outdoor air (OA)"},
    {"lblModelList", "Selected Aerivo model && Fan Speed"},
    {"Label1(4)", "Ex. High(1)"},
    {"Label1(1)", "High(2)"},
    {"Label1(2)", "Low(3)"},
    {"Label1(3)", "Ex. Low(4)(5)"},
    // Picture buttons.
    {"ctlGraphicButton1(3)", "Psychometric chart"},
    {"ctlGraphicButton1(2)", "Aerivo Economical Calculation"},
    {"ctlGraphicButton1(0)", "Print"},
    {"ctlGraphicButton1(1)", "Specification"},
    // Menus.
    {"mnuFile", "File", false},
    {"mnuNew", "New", false},
    {"mnuOpen", "Open", false},
    {"mnuSave", "Save", false},
    {"mnuSaveAs", "Save as", false},
    {"mnuPrint", "Print", false},
    {"mnuReportPdf", "Save report as PDF…", false},
    {"mnuExit", "Exit", false},
    {"mnuOption", "Option", false},
    {"mnuUnits", "Units", false},
    {"mnuPrice", "Price", false},
    {"mnuModels", "Models", false},
    {"mnuHelp", "Help", false},
    {"mnuHelpContents", "Aerivo Selection Help", false},
    {"mnuVersion", "Version", false},
};

// One label whose caption the units dialog rewrites: `unit` picks the text through UnitLabelText,
// and `parenthesised` wraps it as the design text does, so Label5(2) reads "m3/h" while Label6(10)
// reads "(m3/h)".
struct UnitCaptionRule {
  std::string_view objectName;
  UnitLabel unit;
  bool parenthesised;
};

// Every name here also has a design text in kCaptions, and its parenthesised flag matches that
// text. Unit labels left out, such as the "(%)" and "(W)" labels, keep their design text whatever
// the units. The order of this table is the order SelectionUnitCaptionNames returns.
const std::vector<UnitCaptionRule> kUnitCaptions = {
    {"Label6(0)", UnitLabel::Temperature, true},     {"Label10(0)", UnitLabel::Temperature, true},
    {"Label13(0)", UnitLabel::Temperature, true},    {"Label13(14)", UnitLabel::Temperature, true},
    {"Label13(16)", UnitLabel::Temperature, true},   {"Label10(4)", UnitLabel::Pressure, true},
    {"Label13(4)", UnitLabel::Pressure, true},       {"Label5(2)", UnitLabel::Airflow, false},
    {"Label5(6)", UnitLabel::Airflow, false},        {"Label6(10)", UnitLabel::Airflow, true},
    // With kcal/kg the first supply enthalpy row stays in kJ/kg; the second
    // row shows kcal/kg.
    {"Label6(3)", UnitLabel::SupplyEnthalpy, true},  {"Label10(3)", UnitLabel::Enthalpy, true},
    {"Label10(10)", UnitLabel::Enthalpy, true},      {"Label10(11)", UnitLabel::Enthalpy, true},
    {"Label13(3)", UnitLabel::Enthalpy, true},       {"Label6(1)", UnitLabel::Humidity, true},
    {"Label10(1)", UnitLabel::Humidity, true},       {"Label13(1)", UnitLabel::Humidity, true},
};

}  // namespace

// Returns the table itself, not a copy; it lives for the whole program, so the reference and the
// texts inside it stay valid.
const std::vector<Caption>& SelectionCaptions() { return kCaptions; }

// A linear search over the whole table; the returned view points into the table, not into
// objectName.
std::optional<std::string_view> SelectionDesignCaption(std::string_view objectName) {
  for (const Caption& c : kCaptions)
    if (c.control == objectName) return c.text;
  return std::nullopt;
}

const std::vector<std::string_view>& SelectionUnitCaptionNames() {
  // Built on the first call only, as a function-local static, from kUnitCaptions in its order;
  // later calls return the same vector.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const UnitCaptionRule& r : kUnitCaptions) v.push_back(r.objectName);
    return v;
  }();
  return names;
}

// Takes the first rule with this name and formats its unit for `units`. For Label10(4) the rule is
// Pressure with parentheses, so the result is UnitLabelText(Pressure) passed through
// InParentheses. Names without a rule give nullopt, so a caller can tell a fixed label from a unit
// label.
std::optional<std::string> SelectionUnitCaption(std::string_view objectName, const UnitSettings& units) {
  for (const UnitCaptionRule& r : kUnitCaptions)
    if (r.objectName == objectName) {
      const std::string text = UnitLabelText(r.unit, units);
      return r.parenthesised ? InParentheses(text) : text;
    }
  return std::nullopt;
}

// The entries follow the read-out's labels: the temperature unit at 0 to 2, "%" at 3, the humidity
// at 4 and the enthalpy at 5. The humidity text is chosen by the enthalpy unit, not by a humidity
// setting: BtuPerLb gives "lb/lb", and every other enthalpy unit gives "g/kg'".
std::array<std::string, 6> SelectionChartUnitTexts(const UnitSettings& units) {
  const std::string t = TemperatureUnitText(units);
  // The read-out writes lb/lb without the prime.
  const std::string x = EnthalpyUnitOf(units) == EnthalpyUnit::BtuPerLb ? "lb/lb" : "g/kg'";
  // Returned by value and built afresh on each call.
  return {t, t, t, "%", x, EnthalpyUnitText(units)};
}

}  // namespace vs
