// The --help texts of ventsizer-cli: every option and every JSON name.
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_common.h"
#include "cli/field_option.h"
#include "cli/schedule_command.h"
#include "cli/text_table.h"
#include "core/numbers.h"
#include "selection/heater_bounds.h"
#include "selection/selection_state.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/calculation/payback_screen.h"
#include "ui/selection/selection_fields.h"

namespace vs::cli {

namespace {

// An option and its text, the text wrapped into the second column.
std::string HelpOption(const std::string& option, const std::string& text) {
  // The option text starts at column 27, and lines wrap so the text stays within 79 columns.
  constexpr std::size_t kColumn = 27, kWidth = 79;
  std::string out = "  " + option;
  // Widths come from DisplayWidth, not byte counts, because the texts hold characters such as "°"
  // and "×".
  std::size_t width = DisplayWidth(out);
  // An option name ending within 3 columns of the text column is followed by three blanks, with
  // its text on the same line. Example: "  --pre-heater-power W" is 22 wide and is padded to 27; "
  // --heaters necessary|unnecessary" is 33 wide and its text starts at 36.
  if (width + 3 > kColumn) {
    out += "   ";
    width += 3;
  } else {
    out.append(kColumn - width, ' ');
    width = kColumn;
  }
  std::size_t at = 0;
  bool first = true;
  // Words are split at single blanks; two blanks in a row give an empty word, written as an extra
  // blank.
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::size_t w = DisplayWidth(word);
    // Only a word that is not first on its line can wrap, so a word wider than the room left stays
    // where it is rather than looping.
    if (!first && width + 1 + w > kWidth) {
      out += "\n" + std::string(kColumn, ' ');
      width = kColumn;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++width;
    }
    out += word;
    width += w;
    first = false;
    // At the last word `end` equals size(), so `at` passes size() and the loop stops.
    at = end + 1;
  }
  return out + "\n";
}

// The most of each display unit of a field: "32767 m3/h, 9102 l/s, 19278 CFM".
std::string Highest(SelField field) {
  // The loop assumes the field is an airflow field with a fixed range in every airflow unit,
  // because the optional from Range is read unchecked.
  const FieldDef& def = SelectionFieldDef(field);
  std::string out;
  for (std::int16_t i = 0; i <= kMaxAirflowUnit; ++i) {
    UnitSettings u;
    u.Airflow = i;
    if (!out.empty()) out += ", ";
    // The text takes each unit's upper bound, in units 0 to kMaxAirflowUnit, joined by ", ".
    out += PlainText(Range(def, u)->high) + " " + UnitTextFor(def.quantity, u);
  }
  return out;
}

// The selection field table gives the text, so the help follows any change to a field's range.
std::string Ranges(SelField field) { return FieldRangesHelp(SelectionFieldDef(field)); }

// The select options; every fixed range is read from the screen's field table.
std::string SelectOptionsHelp() {
  // Appended to the three heater options whose given values the heater checks may change.
  const std::string reported = "; a value the heater checks change is reported on standard error";
  std::string s;
  // Defaults in brackets are written out here as the selection screen's New values for units
  // 0,0,0,0.
  s += HelpOption("--power-supply LABEL",
                  "power supply by its label, e.g. \"230V 50Hz\" [entry 1 of the catalogue's power supplies]");
  s += HelpOption("--heaters necessary|unnecessary", "inlet heaters [unnecessary]");
  s += HelpOption("--airflow-per-person N", Ranges(SelField::AirflowPerPerson) + " [20]");
  // The persons text also names the product rule and the total-air limit per unit, taken from
  // Highest.
  s += HelpOption("--persons N", Ranges(SelField::Persons) +
                                     " [20]; the total supply air is airflow per person × persons (at most " +
                                     Highest(SelField::TotalAir) + ")");
  s += HelpOption("--total-air N", "total supply air instead of per person: " + Ranges(SelField::TotalAir));
  s += HelpOption("--supply-pressure P", "external static pressure: " + Ranges(SelField::SupplyPressure) + " [100 Pa]");
  s += HelpOption("--extract-pressure P", "extract static pressure: " + Ranges(SelField::ExtractPressure) + " [150 Pa]");
  s += HelpOption("--outdoor-temp T", Ranges(SelField::OutdoorTemp) + ", rounded to a tenth [30]");
  s += HelpOption("--outdoor-rh RH", Ranges(SelField::OutdoorHumidity) + " [70]");
  s += HelpOption("--room-temp T", Ranges(SelField::RoomTemp) + ", rounded to a tenth [24]");
  s += HelpOption("--room-rh RH", Ranges(SelField::RoomHumidity) + " [50]");
  // The heater power limit is formatted once and used three times in the pre-heater text, so all
  // three always agree.
  const std::string most = PlainText(kMaxHeaterPower) + " W";
  s += HelpOption("--pre-heater-power W",
                  "pre heater, power given, whole W [0]: the screen's heater checks keep it from the power that keeps "
                  "the exhaust air unsaturated (and the air above " + PlainText(kLowestUnheatedOutdoorC) +
                      " °C), else 0 W, to " + most + "; when no power up to " + most + " is enough it takes " +
                      most + reported);
  s += HelpOption("--pre-heater-temp T",
                  "pre heater, outlet temperature given: kept from the outdoor temperature (raised by that same "
                  "limit) to 50 °C / 122 °F" + reported);
  s += HelpOption("--after-heater-power W", "after heater, power given: " + Ranges(SelField::AfterHeaterPower) + " [0]");
  s += HelpOption("--after-heater-temp T", "after heater, outlet temperature given: kept from the supply air "
                                           "temperature to 122 (°C or °F)" + reported +
                                           " (the four heater options need --heaters necessary)");
  // The class numbers 1 to 4 listed here are what --fan-speeds accepts along with "all".
  s += HelpOption("--fan-speeds LIST",
                  "fan-speed classes to consider, numbers 1-4 joined by commas: 1 \"Ex. High(1)\", 2 \"High(2)\", "
                  "3 \"Low(3)\", 4 \"Ex. Low(4)(5)\", or \"all\" [all]");
  s += HelpOption("--models LIST",
                  "preferred models: names joined by commas, ALL, or none (only rows without a fan speed remain) [ALL]");
  s += HelpOption("--entry N", "the entry of the model list to choose, from 1 [1]");
  return s;
}

// kCommon is shared by the general, calc and schedule help and by SelectHelp, so the common
// options and exit statuses are stated once.
const char* kCommon = R"HELP(Common options:
  --data DIR      folder holding "Model.pra" and "Price.pra" (default: the
                  folder of the ventsizer-cli program)
  --units T,P,A,E display units of every value read and written, the four
                  indexes of the settings section "Form4": temperature 0 °C,
                  1 °F; pressure 0 Pa, 1 mmH2O, 2 InH2O; airflow 0 m3/h,
                  1 l/s, 2 CFM; enthalpy 0 kJ/kg, 1 kcal/kg, 2 Btu/lb
                  (default 0,0,0,0)
  --help          this text

Numbers are read and written with "." as the decimal separator, whatever the
locale; texts taken from the screens (selection results, money texts) use "."
as well. Money texts are formatted as "1,234.00" (grouping ",", two decimals).

Exit status: 0 done; 1 schedule: at least one room row failed; 2 unknown
option, bad value or value out of range (the message names the option and its
range); 3 "Model.pra" or "Price.pra" missing or garbled; 4 the output file
could not be written.
)HELP";

}  // namespace

// The usage lines come first, then the common options.
std::string GeneralHelp() {
  return std::string(R"HELP(ventsizer-cli - Aerivo selection, economical calculation and room schedules

Usage:
  ventsizer-cli select [options]           choose a model for one room
  ventsizer-cli calc [options]             annual running costs and pay-back
  ventsizer-cli schedule ROOMS.csv [opts]  one selection per room of a CSV file
  ventsizer-cli COMMAND --help             the options of a command

)HELP") + kCommon;
}

// SelectHelp is assembled in a fixed order: the description, the selection options, the output
// options, the common text, then the JSON names.
std::string SelectHelp() {
  std::string s = R"HELP(ventsizer-cli select [options]

Runs the selection screen's computation: the list of models, fan speeds and
unit counts that deliver the required air at the supply static pressure, the
chosen entry and its results. Inputs left out take the defaults of the
selection screen's New (shown in brackets for the units 0,0,0,0; other units
get them converted).

Options (values in the display units of --units):
)HELP";
  s += SelectOptionsHelp();
  s += R"HELP(  --json                   JSON instead of the readable report
  --report-pdf FILE        also write the selection report as a PDF (the
                           report of the screen's "Print", with the unit and
                           the psychrometric chart)
  --paper a4|letter        the PDF's paper [a4]

)HELP";
  s += kCommon;
  s += R"HELP(
JSON output (--json), one object:
  command               "select"
  decimalSeparator      "."
  units                 {temperature, pressure, airflow, enthalpy: indexes;
                         temperatureText, pressureText, airflowText,
                         enthalpyText, humidityText: unit texts}
  inputs                the inputs in force: powerSupply (label), heaters,
                         roomConditions ("perPerson" or "totalSupplyAir"),
                         airflowPerPerson, persons, totalSupplyAir,
                         supplyPressure, extractPressure, roomTemp,
                         roomHumidity, outdoorTemp, outdoorHumidity,
                         fanSpeeds (class numbers), models (the marked
                         ones: ["ALL"], the names, or [] for none), entry
  entries               the model list, in order (texts "MODEL x N unit ,
                         "FAN SPEED"")
  chosenEntry           null when the list is empty, else {index (from 1),
                         text, model, unitCount, fanSpeed}
  results               every text of the selection results (strings as the
                         screen shows them), and supplyPressureApplies (false
                         while the supply static pressure shows "N/A"):
)HELP";
  // A default-built SelectionResults is used only for its names: ResultFields gives (name, text)
  // pairs and the texts are ignored. The listed names therefore follow ResultFields, not a
  // hand-kept list.
  SelectionResults empty;
  // Each line of names starts with 24 blanks and every name is preceded by one more blank.
  std::string line = "                        ";
  for (const auto& [name, text] : ResultFields(empty)) {
    (void)text;
    // A name starts a new line when adding it and its blank would pass 78 columns.
    if (line.size() + name.size() + 2 > 78) {
      s += line + "\n";
      line = "                        ";
    }
    line += " " + std::string(name);
  }
  // The last line is always written, even when it holds only the 24 blanks.
  s += line + "\n";
  s += R"HELP(  fields                the field texts the computation writes back:
                         preHeaterMode, preHeaterPower, preHeaterOutletTemp,
                         afterHeaterMode, afterHeaterPower,
                         afterHeaterOutletTemp, supplyPressure ("N/A" when
                         the chosen model ignores it)
  state                 the numbers of the selection state: TotalSupplyAir,
                         SupplyPressure, RoomTempDisplay, RoomAir,
                         OutdoorTempDisplay, OutdoorAir, PreheatedTempDisplay,
                         PreheatedAir, SupplyTempDisplay, SupplyAir,
                         ReheatedTempDisplay, ReheatedAir, ExhaustTempDisplay,
                         ExhaustAir, SensibleSupplyAir (air states as
                         {t °C, rh %, x g/kg, h kJ/kg}), TempEfficiency,
                         EnthalpyEfficiency (%), SelectedModel,
                         SelectedFanSpeed, UnitCount, SelectedRecord (catalogue
                         row from 0, -1 when none), SelectedFrequencyText,
                         CurrentVoltage, CurrentFrequency, ChosenVoltage,
                         ChosenFrequency, PreHeaterPower, AfterHeaterPower (W)
)HELP";
  return s;
}

namespace {

// The calc options' ranges and defaults, written from the calculation
// screen's field table so that each is stated once.

// "°C -40-50, °F -40-122" for a quantity with display units, "0-100 %" or
// "0-24 h" for one without.
std::vector<std::string> CalcRangeWords(int field) {
  // `last` is the highest display-unit index of the field's quantity, and 0 for a quantity without
  // display units.
  const FieldDef& f = CalculationField(field);
  auto span = [](const Bounds& b) { return PlainText(b.low) + "-" + PlainText(b.high); };
  int last = 0;
  if (f.quantity == Quantity::Temperature) last = kMaxTemperatureUnit;
  if (f.quantity == Quantity::Pressure) last = kMaxPressureUnit;
  if (f.quantity == Quantity::Airflow) last = kMaxAirflowUnit;
  // A quantity without display units gives one word, the range in default units plus its unit
  // text, for example "0-100 %". This path is also taken by any quantity whose top index is 0.
  if (last == 0) {
    std::string unit = UnitTextFor(f.quantity, UnitSettings{});
    // Range is read unchecked here and below, so every calculation field passed in must have a
    // fixed range.
    return {span(*Range(f, UnitSettings{})) + (unit.empty() ? "" : " " + unit)};
  }
  std::vector<std::string> words;
  for (int k = 0; k <= last; ++k) {
    UnitSettings u;
    const auto index = static_cast<std::int16_t>(k);
    if (f.quantity == Quantity::Temperature) u.Temperature = index;
    if (f.quantity == Quantity::Pressure) u.Pressure = index;
    if (f.quantity == Quantity::Airflow) u.Airflow = index;
    // One word per unit, "UNIT LOW-HIGH", with a comma on all but the last, for example "°C
    // -40-50," and "°F -40-122".
    words.push_back(UnitTextFor(f.quantity, u) + " " + span(*Range(f, u)) + (k < last ? "," : ""));
  }
  return words;
}

// New's value of a field in the first units.
std::string CalcDefault(int field) {
  // The New spin value is read unchecked, so the field must have one. It is formatted by
  // CalculationSpinText in default units with "." as the separator.
  const CalculationFieldDef& d = CalculationFields()[static_cast<std::size_t>(field)];
  return CalculationSpinText(field, UnitSettings{}, *d.newSpinValue, '.');
}

// One option: its name column, then the words wrapped at 78 columns.
std::string CalcOptionLines(const std::string& option, const std::vector<std::string>& words) {
  // The layout follows HelpOption but with the text column at 26 and the line limit at 78. Widths
  // here are byte counts from size().
  const std::size_t indent = 26;
  std::string out = "  " + option;
  // resize also cuts a name longer than 24 characters; both options given to this function are
  // shorter.
  out.resize(indent, ' ');
  std::size_t column = indent;
  bool first = true;
  for (const std::string& w : words) {
    // As in HelpOption, only a word that is not first on its line wraps, so a long word overflows
    // instead of looping.
    if (!first && column + 1 + w.size() > 78) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      first = true;
    }
    if (!first) {
      out += " ";
      ++column;
    }
    out += w;
    column += w.size();
    first = false;
  }
  return out + "\n";
}

// Words splits at single blanks, keeping empty words for doubled blanks. "supply static pressure:"
// gives three words; "" gives none, and a trailing blank adds no empty word.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t blank = text.find(' ', start);
    out.emplace_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return out;
}

// A heating field and its cooling field on one line, as "[heating, cooling]" defaults.
std::string CalcSeasonLine(const std::string& heating, const std::string& cooling, std::string_view suffix,
                           int field) {
  // Fixed columns: the heating option at 2, the cooling option at 28, the ranges at 55. resize
  // pads shorter names and would cut longer ones.
  std::string line = "  " + heating;
  line.resize(28, ' ');
  line += cooling;
  line.resize(55, ' ');
  // The range words are added without wrapping, so a line may run past 78 columns.
  for (const std::string& w : CalcRangeWords(field)) line += w + " ";
  if (!suffix.empty()) line += std::string(suffix) + " ";
  // The cooling default is read from field + 1, so each cooling field must follow its heating
  // field directly in the calculation field table.
  return line + "[" + CalcDefault(field) + ", " + CalcDefault(field + 1) + "]\n";
}

std::string CalcOptionsHelp() {
  // Pressure words are the description, each unit's range, then the New default with the pressure
  // unit of default units.
  std::vector<std::string> pressure = Words("supply static pressure:");
  for (const std::string& w : CalcRangeWords(CalcField::StaticPressure)) pressure.push_back(w);
  pressure.push_back("[" + CalcDefault(CalcField::StaticPressure) + " " + UnitTextFor(Quantity::Pressure, {}) + "]");
  std::vector<std::string> air = Words("total supply air of a model without fan-speed curves:");
  for (const std::string& w : CalcRangeWords(CalcField::AirVolume)) air.push_back(w);
  // This default is written out as text, not read from the field table through CalcDefault.
  air.push_back("[the selection screen's default, 400 m3/h]");

  // These four options are written out as text; their values are checked against the catalogue,
  // not a fixed range.
  std::string s = R"HELP(  --power-supply LABEL    e.g. "230V 50Hz" [entry 1]
  --model NAME            a model offered for the power supply [the first]
  --fan-speed NAME        a fan speed of the model, e.g. "High" [its first]
  --unit-count N          number of units, 1 to the number of catalogue rows [1]
)HELP";
  s += CalcOptionLines("--static-pressure P", pressure);
  s += CalcOptionLines("--air-volume N", air);
  // Each season line pairs a heating option with its cooling twin. The heating field's range words
  // stand for both, and the defaults are listed as [heating, cooling].
  s += CalcSeasonLine("--heating-indoor-temp T", "--cooling-indoor-temp T", "", CalcField::HeatingIndoorTemp);
  s += CalcSeasonLine("--heating-indoor-rh RH", "--cooling-indoor-rh RH", "", CalcField::HeatingIndoorRh);
  s += CalcSeasonLine("--heating-outdoor-temp T", "--cooling-outdoor-temp T", "", CalcField::HeatingOutdoorTemp);
  s += CalcSeasonLine("--heating-outdoor-rh RH", "--cooling-outdoor-rh RH", "", CalcField::HeatingOutdoorRh);
  s += CalcSeasonLine("--heating-hours N", "--cooling-hours N", "per day", CalcField::HeatingHours);
  s += CalcSeasonLine("--heating-days N", "--cooling-days N", "per month", CalcField::HeatingDays);
  s += CalcSeasonLine("--heating-months N", "--cooling-months N", "per year", CalcField::HeatingMonths);
  s += CalcSeasonLine("--heating-energy-cost C", "--cooling-energy-cost C", "", CalcField::HeatingEnergyCost);
  s += CalcSeasonLine("--heating-cop C", "--cooling-cop C", "", CalcField::HeatingCop);
  // The bonus range comes from the pay-back window's field in default units; it is read unchecked,
  // so that field needs a fixed range.
  const Bounds bonus = *Range(PayBackScreen::BonusField(), UnitSettings{});
  s += "  --bonus N               bonus of the pay-back view, " + PlainText(bonus.low) + "-" + PlainText(bonus.high) +
       R"HELP( whole; giving
                          it checks the "Bonus" box (it lowers the Aerivo line
                          of the graph, never below 0)
  --json                  JSON instead of the readable report
  --report-pdf FILE       also write the calculation report as a PDF (the
                          report of the screen's "Print", with the bar charts
                          and the pay-back graph)
  --paper a4|letter       the PDF's paper [a4]
)HELP";
  return s;
}

}  // namespace

// The calc help is built in this order: the description, the calc options, a blank line, the
// common text, then the JSON names.
std::string CalcHelp() {
  return std::string(R"HELP(ventsizer-cli calc [options]

Runs the economical calculation: for a heating and a cooling season the
supply air after the Aerivo unit, the outdoor-air loads of an Aerivo unit, a
sensible heat exchanger and a conventional ventilator, the money saved, the
annual energy costs, the prices and the pay-back year. Inputs left out take
the defaults of the calculation screen's New (in brackets, units 0,0,0,0).

Options (values in the display units of --units):
)HELP") + CalcOptionsHelp() + "\n" + kCommon + R"HELP(
JSON output (--json), one object:
  command, decimalSeparator, units (as for select), powerSupply (label),
  currencySymbol (of the price list)
  state      every figure of the economic engine, internal units (°C, %, Pa,
             m3/h, kJ/kg, kW, h, currency units):
             Inp_Heating, Inp_Cooling {In_Temp, Out_Temp, In_RH, Out_RH,
             Hour_Day, Day_Month, Month_Year, Energy_Cost, Cop}; CalcModel,
             CalcFanSpeed, CalcUnits, CalcAirVolume, CalcStaticPressure, Bonus,
             CalcFrequencyText; HeatingResult, CoolingResult {OutdoorEnthalpy,
             IndoorEnthalpy, SupplyTemp, SupplyRH, SupplyEnthalpy,
             SensibleSupplyEnthalpy, ConventionalSupplyEnthalpy,
             RecoveredLoad, OperatingHours, TempEfficiency,
             EnthalpyEfficiency}; PriceAerivo, PriceSensible,
             PriceConventional, AnnualCostAerivo, AnnualCostSensible,
             AnnualCostConventional; PayBackYear (1-30, 31 cannot pay back;
             while an annual cost is 0 no year is searched and the one found
             before is kept: the command calculates again whenever a value
             it enters changes a field, so this is the year of the last
             calculation whose three annual costs were all non-zero, 0 when
             there was none)
  savings    {heating, cooling, total}: money saved per year
  screen     texts of the calculation screen: airVolume ("Supply Air"), and
             heating, cooling {outdoorEnthalpy, indoorEnthalpy, supplyTemp,
             supplyRelativeHumidity, supplyEnthalpy, tempEfficiency,
             enthalpyEfficiency, loadAerivo, loadSensible, loadConventional,
             heatRecovered (kW), outdoorAirRatio (%)}
  payBack    texts of the pay-back window: recoveredLoad, operatingHours,
             moneySaved {heating, cooling, total}; price, annualCost {aerivo,
             sensible, conventional}; bonus, bonusChecked, message ("Can Not
             PayBack" or ""), axisTop (top of the money axis in thousands,
             null when no graph is drawn), graph {aerivo, sensible,
             conventional: totals spent by the end of years 0 to
             PayBackYear + 1; showSensible}
)HELP";
}

// Of the room columns, only the persons range is read from the selection field table; the other
// defaults are written out.
std::string ScheduleHelp() {
  std::string s = R"HELP(ventsizer-cli schedule ROOMS.csv [options]

Runs one selection per room and writes a CSV schedule with the first entry
of each room's model list and its key figures.

ROOMS.csv: comma-separated, fields may be quoted with double quotes; a header
row names the columns (any order, case-insensitive; "_", "-" and blanks
between words are alike). Every column may be left out or empty, which takes
the selection screen's default:
  room                name of the room [Room LINE]
  persons             )HELP" + FieldRangesHelp(SelectionFieldDef(SelField::Persons)) + R"HELP( [20]
  airflow_per_person  as --airflow-per-person [20 m3/h]
  total_air           as --total-air; excludes persons and airflow_per_person
  supply_pressure     as --supply-pressure [100 Pa]
  extract_pressure    as --extract-pressure [150 Pa]
  room_temp, room_rh  [24 °C, 50 %]
  outdoor_temp, outdoor_rh  [30 °C, 70 %]
  power_supply        label, e.g. 230V 50Hz [entry 1]
Values are in the display units of --units, with "." as decimal separator;
no heaters are used.

Options:
  --out FILE          write the schedule to FILE (through a temporary file
                      renamed over it) instead of standard output
  --fan-speeds LIST   as for select [all]
  --models LIST       as for select [ALL]

A row that cannot be read or whose value is out of range is reported on
standard error with its line number and reason; the other rows are still
scheduled and the exit status is 1. A room no model fits is written with
empty model columns and noted on standard error (exit status unchanged).

Schedule columns:
 )HELP";
  // The column names come from ScheduleOutputColumns, each after one blank, all on a single
  // unwrapped line.
  for (const auto& c : ScheduleOutputColumns()) s += " " + c;
  s += R"HELP(
  (line: line of the room in ROOMS.csv; entry: the model-list text; the
  figures are the selection results of the Aerivo column, in display units;
  conventional_outdoor_air_load_kw: the load without heat recovery)

)HELP";
  // The common text closes the schedule help, as for the other commands.
  s += kCommon;
  return s;
}

}  // namespace vs::cli
