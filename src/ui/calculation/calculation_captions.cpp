// Design texts of Form8 and Form9 (see calculation_captions.h). Labels the
// design leaves unnamed carry names of our own ("lbl" and what they say);
// menu entries are named "mnu" and their command.
#include "ui/calculation/calculation_captions.h"

namespace vs {

namespace {

// Both tables give this note to their "Label5(3)", so the approximation warning reads the same on
// the calculation screen and on the pay-back window.
constexpr std::string_view kApproximateNote =
    "This calculated value is an approximate value, which may vary depending on the environment of actual use of "
    "the device.";

// Control names are local to a window: "Label1(20)" here is a relative humidity label, while
// kForm9 gives the same name "Heating (Winter)". A lookup therefore has to be given the table of
// the window whose controls it names. The first entry is the window itself, keyed by its form
// name.
constexpr Caption kForm8[] = {
    {"Form8", "ORVANTIS  Aerivo Economicla Calculation", false},
    {"ctlGraphicButton1(0)", "Print"},
    {"ctlGraphicButton1(1)", "Specification"},
    {"ctlGraphicButton1(2)", "Aerivo Selection"},
    {"ctlGraphicButton1(3)", "Pay Back"},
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
    {"mnuHelp", "Help", false},
    {"mnuCalculationHelp", "Economical Calculation Help", false},
    {"mnuVersion", "Version", false},
    {"lblSelection", "Selection"},
    {"lblPowerSupply", "Power Supply"},
    {"lblSelectedModels", "Selected Models"},
    {"lblAirVolume", "Air volume"},
    {"lblUnits", "Units"},
    {"lblSupplyAirVolume", "Supply Air"},
    {"lblSupplyStaticPressure", "Supply Static Pressure"},
    {"lblOutdoorCondition", "Outdoor Condition"},
    {"lblIndoorCondition", "Indoor Condition"},
    {"lblSupplyAir", "Supply air (SA)"},
    {"lblHeating", "Heating (Winter)"},
    {"lblCooling", "Cooling (Summer)"},
    {"lblOperationTime", "Operation time"},
    {"Label1(3)", "Aerivo Temp efficiency"},
    {"Label4(10)", "(%)"},
    {"Label1(32)", "Aerivo Enthalpy efficiency"},
    {"Label4(12)", "(%)"},
    {"Label13(1)", "Dry bulb temperature"},
    {"Label1(20)", "Relative humidity"},
    {"Label2(7)", "(%)"},
    {"Label13(4)", "Dry bulb temperature"},
    {"Label1(7)", "Relative humidity"},
    {"Label2(4)", "(%)"},
    {"Label13(5)", "Dry bulb temperature"},
    {"Label13(6)", "Relative humidity"},
    {"Label13(2)", "(%)"},
    {"Label1(24)", "Aerivo"},
    {"Label4(0)", "(kW)"},
    {"Label1(14)", "Aerivo Total heat recovered"},
    {"Label4(6)", "(kW)"},
    {"Label1(11)", "hour/day"},
    {"Label1(12)", "day/month"},
    {"Label1(13)", "month/year"},
    {"Label1(16)", "Energy cost"},
    {"Label1(17)", "COP"},
    {"Label5(3)", kApproximateNote},
    // Texts of ours where the design leaves a control unnamed.
    {"lblOperationHeading(0)", "Heating (Winter)"},
    {"lblOperationHeading(1)", "Cooling (Summer)"},
    {"lblOutdoorEnthalpy", "Enthalpy"},
    {"lblIndoorEnthalpy", "Enthalpy"},
    {"lblSupplyEnthalpy", "Enthalpy"},
    {"lblOutdoorAirLoad", "Outdoor(Supply) air load"},
    {"lblLoadSensible", "Sensible heat exchanger"},
    {"lblLoadSensibleUnit", "(kW)"},
    {"lblLoadConventional", "Conventional ventilator"},
    {"lblLoadConventionalUnit", "(kW)"},
    {"lblOutdoorAirRatio", "Outdoor air ratio"},
    {"lblOutdoorAirRatioUnit", "(%)"},
};

// This table lists its own mnuOption, mnuUnits and mnuPrice entries, because a lookup in one table
// never sees the entries of the other.
constexpr Caption kForm9[] = {
    {"Form9", "ORVANTIS  Aerivo Economical Calculation", false},
    {"Label1(9)", "Pay Back"},
    {"Label2(21)", "Energy saving by Aerivo (Annual)"},
    {"Label1(20)", "Heating (Winter)"},
    {"Label1(21)", "Cooling (Summer)"},
    {"Label2(17)", "Money saved"},
    {"Label2(15)", "Recovered load"},
    {"Label2(0)", "(kW)"},
    {"Label2(11)", "Price"},
    {"Label2(19)", "Annual electric. Cost"},
    {"Label2(7)", "Aerivo"},
    {"Label2(8)", "Sensible heat exchanger"},
    {"Label2(9)", "Conventional Vent."},
    {"Label2(27)", "Bonus"},
    {"Label8(0)", "Some possible bonuses"},
    {"Label8(1)", "1. "},
    {"Label8(2)", "The size of the air conditioning system may be reduced as Aerivo can reduce the outdoor air load."},
    {"Label8(3)", "2. "},
    {"Label8(4)", "As the Aerivo transfers both heat and humidity, humidification needs (in winter) may be reduced."},
    {"Label9(3)", "Can Not PayBack"},
    {"Label5(3)", kApproximateNote},
    {"ctlGraphicButton1", "Close"},
    {"mnuOption", "Option", false},
    {"mnuUnits", "Units", false},
    {"mnuPrice", "Price", false},
};

}  // namespace

// Each span views a static constexpr array of literals, so the span and the texts it points at
// stay valid for the whole run.
std::span<const Caption> CalculationCaptions() { return kForm8; }
std::span<const Caption> PayBackCaptions() { return kForm9; }

// A linear scan that returns the first entry whose control name matches exactly, index suffix
// included; if a name were listed twice, the later entry would never be reached.
std::optional<std::string_view> DesignCaption(std::span<const Caption> captions, std::string_view objectName) {
  for (const Caption& c : captions)
    if (c.control == objectName) return c.text;
  // A name absent from this table gives nullopt rather than an empty text, so the caller can tell
  // a control without design text from one whose text is empty.
  return std::nullopt;
}

}  // namespace vs
