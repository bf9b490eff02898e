// What the calc command prints (see calc_output.h).
#include "cli/calc_output.h"

#include <nlohmann/json.hpp>

#include "cli/command_common.h"
#include "cli/json_text.h"
#include "cli/text_table.h"
#include "core/numbers.h"
#include "economics/calculation_texts.h"
#include "economics/payback_texts.h"

namespace vs::cli {

namespace {

constexpr char kSep = '.';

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

Json SeasonTextsJson(const CalcSeasonTexts& t) {
  Json j = Json::object();
  j["outdoorEnthalpy"] = t.outdoorEnthalpy;
  j["indoorEnthalpy"] = t.indoorEnthalpy;
  j["supplyTemp"] = t.supplyTemp;
  j["supplyRelativeHumidity"] = t.supplyRelativeHumidity;
  j["supplyEnthalpy"] = t.supplyEnthalpy;
  j["tempEfficiency"] = t.tempEfficiency;
  j["enthalpyEfficiency"] = t.enthalpyEfficiency;
  j["loadAerivo"] = t.loadAerivo;
  j["loadSensible"] = t.loadSensible;
  j["loadConventional"] = t.loadConventional;
  j["heatRecovered"] = t.heatRecovered;
  j["outdoorAirRatio"] = t.outdoorAirRatio;
  return j;
}

Json TripleJson(const std::array<std::string, 3>& v, const char* a, const char* b, const char* c) {
  return Json{{a, v[0]}, {b, v[1]}, {c, v[2]}};
}

Json LineJson(const std::vector<Money>& v) {
  Json j = Json::array();
  for (Money m : v) j.push_back(MoneyJson(m));
  return j;
}

}  // namespace

std::string CalcJson(const CliData& data, const CalcRequest& rq, const CalcRun& run) {
  const CalculationState& st = run.state;
  Json j = Json::object();
  j["command"] = "calc";
  j["decimalSeparator"] = ".";
  j["units"] = UnitsJson(rq.units);
  j["powerSupply"] = SupplyLabel(data.product.Supplies, rq.powerSupply);
  j["currencySymbol"] = data.product.Prices.empty() ? "" : data.product.Prices[0].CurrencySymbol;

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
  j["state"] = state;

  j["savings"] = Json{{"heating", MoneyJson(SeasonMoneySaved(st.Inp_Heating, st.HeatingResult))},
                      {"cooling", MoneyJson(SeasonMoneySaved(st.Inp_Cooling, st.CoolingResult))},
                      {"total", MoneyJson(TotalMoneySaved(st))}};

  j["screen"] = Json{{"airVolume", run.airVolumeText},
                     {"heating", SeasonTextsJson(CalcScreenTexts(rq.units, st, Season::Heating, kSep))},
                     {"cooling", SeasonTextsJson(CalcScreenTexts(rq.units, st, Season::Cooling, kSep))}};

  const PayBackTexts pb = MakePayBackTexts(st, CliCurrencyFormat(), kSep);
  Json payBack = Json::object();
  payBack["recoveredLoad"] = TripleJson(pb.recoveredLoad, "heating", "cooling", "total");
  payBack["operatingHours"] = TripleJson(pb.operatingHours, "heating", "cooling", "total");
  payBack["moneySaved"] = TripleJson(pb.moneySaved, "heating", "cooling", "total");
  payBack["price"] = TripleJson(pb.prices, "aerivo", "sensible", "conventional");
  payBack["annualCost"] = TripleJson(pb.annualCosts, "aerivo", "sensible", "conventional");
  payBack["bonus"] = run.bonusText;
  payBack["bonusChecked"] = rq.bonus.has_value();
  payBack["message"] = pb.message;
  payBack["axisTop"] = run.axisTop ? Json(*run.axisTop) : Json(nullptr);
  const PayBackLine lines = PayBackLines(st, rq.bonus.has_value());
  payBack["graph"] = Json{{"aerivo", LineJson(lines.aerivo)},
                          {"sensible", LineJson(lines.sensible)},
                          {"conventional", LineJson(lines.conventional)},
                          {"showSensible", !data.product.Prices.empty() && data.product.Prices[0].ShowSensible == 1}};
  j["payBack"] = payBack;
  return JsonText(j);
}

std::string CalcReport(const CliData& data, const CalcRequest& rq, const CalcRun& run) {
  const CalculationState& st = run.state;
  const UnitSettings& u = rq.units;
  const std::string t = TemperatureUnitText(u), e = EnthalpyUnitText(u);
  std::string out;
  out += "Power Supply: " + SupplyLabel(data.product.Supplies, rq.powerSupply) + "   Model: " + st.CalcModel +
         "   Air volume: " + (st.CalcFanSpeed.empty() ? "-" : st.CalcFanSpeed) +
         "   Units: " + std::to_string(st.CalcUnits) + "\n";
  out += "Supply Air: " + run.airVolumeText + " " + AirflowUnitText(u) + "   Supply Static Pressure: " +
         PlainText(rq.inputs.StaticPressure, kSep) + " " + PressureUnitText(u) + "\n\n";

  const CalcSeasonTexts h = CalcScreenTexts(u, st, Season::Heating, kSep);
  const CalcSeasonTexts c = CalcScreenTexts(u, st, Season::Cooling, kSep);
  TextTable tbl({"", "Heating (Winter)", "Cooling (Summer)"});
  tbl.Row({"Outdoor enthalpy (" + e + ")", h.outdoorEnthalpy, c.outdoorEnthalpy});
  tbl.Row({"Indoor enthalpy (" + e + ")", h.indoorEnthalpy, c.indoorEnthalpy});
  tbl.Row({"Supply air dry bulb temperature (" + t + ")", h.supplyTemp, c.supplyTemp});
  tbl.Row({"Supply air relative humidity (%)", h.supplyRelativeHumidity, c.supplyRelativeHumidity});
  tbl.Row({"Supply air enthalpy (" + e + ")", h.supplyEnthalpy, c.supplyEnthalpy});
  tbl.Row({"Temp.Efficiency (%)", h.tempEfficiency, c.tempEfficiency});
  tbl.Row({"Enthalpy Efficiency (%)", h.enthalpyEfficiency, c.enthalpyEfficiency});
  tbl.Row({"Outdoor(Supply) air load, Aerivo (kW)", h.loadAerivo, c.loadAerivo});
  tbl.Row({"Sensible heat exchanger (kW)", h.loadSensible, c.loadSensible});
  tbl.Row({"Conventional ventilator (kW)", h.loadConventional, c.loadConventional});
  tbl.Row({"Aerivo Total heat recovered (kW)", h.heatRecovered, c.heatRecovered});
  tbl.Row({"Outdoor air ratio (%)", h.outdoorAirRatio, c.outdoorAirRatio});
  out += tbl.Render() + "\n";

  const PayBackTexts pb = MakePayBackTexts(st, CliCurrencyFormat(), kSep);
  const std::string sym = data.product.Prices.empty() ? "" : data.product.Prices[0].CurrencySymbol;
  out += "Pay Back\n";
  TextTable save({"Energy saving by Aerivo (Annual)", "Heating (Winter)", "Cooling (Summer)", "Total"});
  save.Row({"Money saved (" + sym + ")", pb.moneySaved[0], pb.moneySaved[1], pb.moneySaved[2]});
  save.Row({"Recovered load (kW)", pb.recoveredLoad[0], pb.recoveredLoad[1], pb.recoveredLoad[2]});
  save.Row({"Operating hours (h)", pb.operatingHours[0], pb.operatingHours[1], pb.operatingHours[2]});
  out += save.Render() + "\n";
  TextTable cost({"", "Price (" + sym + ")", "Annual electric. Cost (" + sym + ")"});
  cost.Row({"Aerivo", pb.prices[0], pb.annualCosts[0]});
  cost.Row({"Sensible heat exchanger", pb.prices[1], pb.annualCosts[1]});
  cost.Row({"Conventional Vent.", pb.prices[2], pb.annualCosts[2]});
  out += cost.Render();
  if (rq.bonus) out += "Bonus: " + run.bonusText + " " + sym + "\n";
  if (run.cannotPayBack)
    out += "Pay-back year: " + pb.message + "\n";
  else if (st.PayBackYear == 0)
    out += "Pay-back year: not searched (an annual cost is 0)\n";
  else
    out += "Pay-back year: " + std::to_string(st.PayBackYear) + "\n";
  return out;
}

}  // namespace vs::cli
