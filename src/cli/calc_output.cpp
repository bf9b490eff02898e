// What the calc command prints (see calc_output.h).
#include "cli/calc_output.h"

#include <nlohmann/json.hpp>

#include "cli/command_common.h"
#include "cli/json_text.h"
#include "cli/text_table.h"
#include "core/numbers.h"
#include "economics/calculation.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/calculation/calculation_results.h"

namespace vs::cli {

namespace {

// These prefixes are cut off row names before the rest becomes a JSON path:
// "screen.heating.supplyTemp" ends up under texts["heating"]["supplyTemp"].
constexpr std::string_view kScreenPrefix = "screen.";
constexpr std::string_view kPayBackPrefix = "payBack.";

Json SeasonInputJson(const SeasonInput& s) {
  Json j = Json::object();
  j["In_Temp"] = s.In_Temp;
  j["Out_Temp"] = s.Out_Temp;
  j["In_RH"] = s.In_RH;
  j["Out_RH"] = s.Out_RH;
  j["Hour_Day"] = s.Hour_Day;
  j["Day_Month"] = s.Day_Month;
  j["Month_Year"] = s.Month_Year;
  j["Energy_Cost"] = s.Energy_Cost;
  j["Cop"] = s.Cop;
  return j;
}

Json SeasonResultJson(const SeasonResult& r) {
  Json j = Json::object();
  j["OutdoorEnthalpy"] = r.OutdoorEnthalpy;
  j["IndoorEnthalpy"] = r.IndoorEnthalpy;
  j["SupplyTemp"] = r.SupplyTemp;
  j["SupplyRH"] = r.SupplyRH;
  j["SupplyEnthalpy"] = r.SupplyEnthalpy;
  j["SensibleSupplyEnthalpy"] = r.SensibleSupplyEnthalpy;
  j["ConventionalSupplyEnthalpy"] = r.ConventionalSupplyEnthalpy;
  j["RecoveredLoad"] = r.RecoveredLoad;
  j["OperatingHours"] = r.OperatingHours;
  j["TempEfficiency"] = r.TempEfficiency;
  j["EnthalpyEfficiency"] = r.EnthalpyEfficiency;
  return j;
}

// Money as a number of currency units (a double, as the economic engine's figures).
Json MoneyJson(Money m) { return m.ToDouble(); }

// One number per graph point, in the line's order; an empty line gives an empty array.
Json LineJson(const std::vector<Money>& v) {
  Json j = Json::array();
  for (Money m : v) j.push_back(MoneyJson(m));
  return j;
}

// Sets the member at the dotted `path` below `root` ("heating.supplyTemp").
void SetAt(Json& root, std::string_view path, const std::string& value) {
  // Each segment before a dot walks into, or creates through operator[], an object member; the
  // last segment gets the text. A path without a dot sets a member of root itself.
  Json* node = &root;
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    node = &(*node)[std::string(path.substr(0, dot))];
    path.remove_prefix(dot + 1);
  }
  (*node)[std::string(path)] = value;
}

Json StateJson(const CalculationState& st) {
  Json state = Json::object();
  state["Inp_Heating"] = SeasonInputJson(st.Inp_Heating);
  state["Inp_Cooling"] = SeasonInputJson(st.Inp_Cooling);
  state["CalcModel"] = st.CalcModel;
  state["CalcFanSpeed"] = st.CalcFanSpeed;
  state["CalcUnits"] = st.CalcUnits;
  state["CalcAirVolume"] = st.CalcAirVolume;
  state["CalcStaticPressure"] = st.CalcStaticPressure;
  state["Bonus"] = MoneyJson(st.Bonus);
  state["CalcFrequencyText"] = st.CalcFrequencyText;
  state["HeatingResult"] = SeasonResultJson(st.HeatingResult);
  state["CoolingResult"] = SeasonResultJson(st.CoolingResult);
  state["PriceAerivo"] = MoneyJson(st.PriceAerivo);
  state["PriceSensible"] = MoneyJson(st.PriceSensible);
  state["PriceConventional"] = MoneyJson(st.PriceConventional);
  state["AnnualCostAerivo"] = MoneyJson(st.AnnualCostAerivo);
  state["AnnualCostSensible"] = MoneyJson(st.AnnualCostSensible);
  state["AnnualCostConventional"] = MoneyJson(st.AnnualCostConventional);
  state["PayBackYear"] = st.PayBackYear;
  return state;
}

// Only rows named "payBack." are taken, each stored under its name without that prefix.
Json PayBackJson(const CliData& data, const CalculationScreen& screen) {
  const PayBackScreen& pb = screen.PayBack();
  Json j = Json::object();
  for (const ResultRow& row : PayBackResultRows()) {
    if (!row.name.starts_with(kPayBackPrefix)) continue;  // the year is printed with the state
    SetAt(j, row.name.substr(kPayBackPrefix.size()), CalculationResultText(screen, row.name));
    // The checkbox state sits beside the bonus text at the top level, written when the bonus row
    // is met.
    if (row.name == "payBack.bonus") j["bonusChecked"] = pb.BonusChecked();
  }
  // No graph is drawn for units that cannot pay back; one drawn earlier
  // stays under the message in the window but is not this calculation's.
  const bool drawn = pb.Graph().drawn && !pb.CannotPayBackShown();
  // When no graph belongs to this calculation, axisTop is null and the three lines come from a
  // default PayBackLine, so "graph" keeps its shape.
  j["axisTop"] = drawn ? Json(pb.Graph().top) : Json(nullptr);
  const PayBackLine none;
  const PayBackLine& lines = drawn ? pb.Graph().lines : none;
  // showSensible depends only on the price list, not on whether a graph was drawn.
  j["graph"] = Json{{"aerivo", LineJson(lines.aerivo)},
                    {"sensible", LineJson(lines.sensible)},
                    {"conventional", LineJson(lines.conventional)},
                    {"showSensible", PayBackScreen::ShowsSensibleLine(data.product.Prices)}};
  return j;
}

// The English design text of a window's control.
std::string Design(std::span<const Caption> captions, std::string_view control) {
  // The first caption whose control matches wins; a control without a caption gives an empty
  // string, so a header or label is printed empty.
  for (const Caption& c : captions)
    if (c.control == control) return std::string(c.text);
  return "";
}

// CalcReport passes only names of the pay-back caption rows; the found row is dereferenced without
// a check.
const ResultRow& Row(std::string_view name) { return *FindCalculationRow(name); }

}  // namespace

// The separator is written as "." to match the command's fixed kSep. The savings are computed
// again from the state rather than read from screen texts.
std::string CalcJson(const CliData& data, const CalcScreenRun& run) {
  const CalculationScreen& screen = run.Screen();
  const CalculationState& st = screen.State();
  Json j = Json::object();
  j["command"] = "calc";
  j["decimalSeparator"] = ".";
  j["units"] = UnitsJson(run.Units());
  j["powerSupply"] = SupplyLabel(data.product.Supplies, screen.PowerSupplies().index);
  j["currencySymbol"] = screen.PayBack().CurrencySymbol();
  j["state"] = StateJson(st);
  j["savings"] = Json{{"heating", MoneyJson(SeasonMoneySaved(st.Inp_Heating, st.HeatingResult))},
                      {"cooling", MoneyJson(SeasonMoneySaved(st.Inp_Cooling, st.CoolingResult))},
                      {"total", MoneyJson(TotalMoneySaved(st))}};
  Json texts = Json::object();
  for (const ResultRow& row : CalculationResultRows())
    SetAt(texts, row.name.substr(kScreenPrefix.size()), CalculationResultText(screen, row.name));
  j["screen"] = texts;
  j["payBack"] = PayBackJson(data, screen);
  return JsonText(j);
}

// Captions come from the English design texts of both windows. The values are the texts the
// screens show, not reformatted numbers.
std::string CalcReport(const CliData& data, const CalcScreenRun& run) {
  const CalculationScreen& screen = run.Screen();
  const CalculationState& st = screen.State();
  const UnitSettings& u = run.Units();
  const auto form8 = CalculationCaptions();
  const auto form9 = PayBackCaptions();
  auto text = [&screen](std::string_view name) { return CalculationResultText(screen, name); };

  std::string out;
  // The fan speed is printed under the lblAirVolume caption, as "-" when the model has none.
  out += Design(form8, "lblPowerSupply") + ": " + SupplyLabel(data.product.Supplies, screen.PowerSupplies().index) +
         "   Model: " + st.CalcModel + "   " + Design(form8, "lblAirVolume") + ": " +
         (st.CalcFanSpeed.empty() ? "-" : st.CalcFanSpeed) + "   " + Design(form8, "lblUnits") + ": " +
         std::to_string(st.CalcUnits) + "\n";
  out += Design(form8, "lblSupplyAirVolume") + ": " + text("screen.airVolume") + " " + AirflowUnitText(u) + "   " +
         Design(form8, "lblSupplyStaticPressure") + ": " + screen.Text(CalcField::StaticPressure) + " " +
         PressureUnitText(u) + "\n\n";

  // Each heating row beside its cooling row.
  TextTable tbl({"", Design(form8, "lblHeating"), Design(form8, "lblCooling")});
  const std::string heating = "screen.heating.";
  // Each heating row is paired by name with its cooling row ("screen.heating.supplyTemp" with
  // "screen.cooling.supplyTemp"). A cooling row without a heating counterpart is not printed.
  for (const ResultRow& row : CalculationResultRows()) {
    if (!row.name.starts_with(heating)) continue;
    const std::string cooling = "screen.cooling." + std::string(row.name.substr(heating.size()));
    tbl.Row({CaptionWithUnit(row, u), text(row.name), text(cooling)});
  }
  out += tbl.Render() + "\n";

  const PayBackScreen& pb = screen.PayBack();
  const std::string sym = pb.CurrencySymbol();
  // The first cell is the caption of the group's first slot, for example
  // "payBack.moneySaved.heating" with the currency symbol. Then one text per slot follows, so each
  // row has as many cells as the header.
  auto triple = [&](std::string_view group, std::initializer_list<const char*> slots) {
    std::vector<std::string> cells = {CaptionWithUnit(Row(std::string(group) + "." + *slots.begin()), u, sym)};
    for (const char* slot : slots) cells.push_back(text(std::string(group) + "." + slot));
    return cells;
  };
  out += Design(form9, "Label1(9)") + "\n";
  TextTable save({Design(form9, "Label2(21)"), Design(form9, "Label1(20)"), Design(form9, "Label1(21)"), "Total"});
  save.Row(triple("payBack.moneySaved", {"heating", "cooling", "total"}));
  save.Row(triple("payBack.recoveredLoad", {"heating", "cooling", "total"}));
  save.Row(triple("payBack.operatingHours", {"heating", "cooling", "total"}));
  out += save.Render() + "\n";
  TextTable cost({"", CaptionWithUnit(Row("payBack.price.aerivo"), u, sym),
                  CaptionWithUnit(Row("payBack.annualCost.aerivo"), u, sym)});
  // kinds and kindCaptions are parallel: index k pairs a line kind with its caption control.
  const char* kinds[] = {"aerivo", "sensible", "conventional"};
  const char* kindCaptions[] = {"Label2(7)", "Label2(8)", "Label2(9)"};
  for (std::size_t k = 0; k < 3; ++k)
    cost.Row({Design(form9, kindCaptions[k]), text(std::string("payBack.price.") + kinds[k]),
              text(std::string("payBack.annualCost.") + kinds[k])});
  out += cost.Render();
  // The bonus line appears only while its box is checked.
  if (pb.BonusChecked()) out += Design(form9, "Label2(27)") + ": " + text("payBack.bonus") + " " + sym + "\n";
  // The cannot-pay-back message comes first. Otherwise a PayBackYear of 0 means the search did not
  // run, and any other year is printed through the state's result text.
  if (pb.CannotPayBackShown())
    out += "Pay-back year: " + text("payBack.message") + "\n";
  else if (st.PayBackYear == 0)
    out += "Pay-back year: not searched (an annual cost is 0)\n";
  else
    out += "Pay-back year: " + text("state.PayBackYear") + "\n";
  return out;
}

}  // namespace vs::cli
