// What the calc command prints (see calc_output.h).
#include "cli/calc_output.h"

#include "cli/command_common.h"
#include "cli/json_writer.h"
#include "cli/text_table.h"
#include "core/numbers.h"
#include "economics/calculation_texts.h"
#include "economics/payback_texts.h"

namespace vs::cli {

namespace {

constexpr char kSep = '.';

void WriteSeasonInput(JsonWriter& j, const char* key, const SeasonInput& s) {
  j.BeginObject(key);
  j.Number("In_Temp", s.In_Temp);
  j.Number("Out_Temp", s.Out_Temp);
  j.Number("In_RH", s.In_RH);
  j.Number("Out_RH", s.Out_RH);
  j.Integer("Hour_Day", s.Hour_Day);
  j.Integer("Day_Month", s.Day_Month);
  j.Integer("Month_Year", s.Month_Year);
  j.Number("Energy_Cost", s.Energy_Cost);
  j.Number("Cop", s.Cop);
  j.EndObject();
}

void WriteSeasonResult(JsonWriter& j, const char* key, const SeasonResult& r) {
  j.BeginObject(key);
  j.Number("OutdoorEnthalpy", r.OutdoorEnthalpy);
  j.Number("IndoorEnthalpy", r.IndoorEnthalpy);
  j.Number("SupplyTemp", r.SupplyTemp);
  j.Number("SupplyRH", r.SupplyRH);
  j.Number("SupplyEnthalpy", r.SupplyEnthalpy);
  j.Number("SensibleSupplyEnthalpy", r.SensibleSupplyEnthalpy);
  j.Number("ConventionalSupplyEnthalpy", r.ConventionalSupplyEnthalpy);
  j.Number("RecoveredLoad", r.RecoveredLoad);
  j.Number("OperatingHours", r.OperatingHours);
  j.Number("TempEfficiency", r.TempEfficiency);
  j.Number("EnthalpyEfficiency", r.EnthalpyEfficiency);
  j.EndObject();
}

void WriteMoney(JsonWriter& j, const char* key, Money m) { j.Number(key, m.ToDouble()); }

void WriteSeasonTexts(JsonWriter& j, const char* key, const CalcSeasonTexts& t) {
  j.BeginObject(key);
  j.String("outdoorEnthalpy", t.outdoorEnthalpy);
  j.String("indoorEnthalpy", t.indoorEnthalpy);
  j.String("supplyTemp", t.supplyTemp);
  j.String("supplyRelativeHumidity", t.supplyRelativeHumidity);
  j.String("supplyEnthalpy", t.supplyEnthalpy);
  j.String("tempEfficiency", t.tempEfficiency);
  j.String("enthalpyEfficiency", t.enthalpyEfficiency);
  j.String("loadAerivo", t.loadAerivo);
  j.String("loadSensible", t.loadSensible);
  j.String("loadConventional", t.loadConventional);
  j.String("heatRecovered", t.heatRecovered);
  j.String("outdoorAirRatio", t.outdoorAirRatio);
  j.EndObject();
}

void WriteTriple(JsonWriter& j, const char* key, const std::array<std::string, 3>& v, const char* a, const char* b,
                 const char* c) {
  j.BeginObject(key);
  j.String(a, v[0]);
  j.String(b, v[1]);
  j.String(c, v[2]);
  j.EndObject();
}

void WriteLine(JsonWriter& j, const char* key, const std::vector<Money>& v) {
  j.BeginArray(key);
  for (Money m : v) j.NumberItem(m.ToDouble());
  j.EndArray();
}

}  // namespace

std::string CalcJson(const CliData& data, const CalcRequest& rq, const CalcRun& run) {
  const CalculationState& st = run.state;
  JsonWriter j;
  j.BeginObject();
  j.String("command", "calc");
  j.String("decimalSeparator", ".");
  WriteUnits(j, rq.units);
  j.String("powerSupply", SupplyLabel(data.product.Supplies, rq.powerSupply));
  j.String("currencySymbol", data.product.Prices.empty() ? "" : data.product.Prices[0].CurrencySymbol);

  j.BeginObject("state");
  WriteSeasonInput(j, "Inp_Heating", st.Inp_Heating);
  WriteSeasonInput(j, "Inp_Cooling", st.Inp_Cooling);
  j.String("CalcModel", st.CalcModel);
  j.String("CalcFanSpeed", st.CalcFanSpeed);
  j.Integer("CalcUnits", st.CalcUnits);
  j.Number("CalcAirVolume", st.CalcAirVolume);
  j.Number("CalcStaticPressure", st.CalcStaticPressure);
  WriteMoney(j, "Bonus", st.Bonus);
  j.String("CalcFrequencyText", st.CalcFrequencyText);
  WriteSeasonResult(j, "HeatingResult", st.HeatingResult);
  WriteSeasonResult(j, "CoolingResult", st.CoolingResult);
  WriteMoney(j, "PriceAerivo", st.PriceAerivo);
  WriteMoney(j, "PriceSensible", st.PriceSensible);
  WriteMoney(j, "PriceConventional", st.PriceConventional);
  WriteMoney(j, "AnnualCostAerivo", st.AnnualCostAerivo);
  WriteMoney(j, "AnnualCostSensible", st.AnnualCostSensible);
  WriteMoney(j, "AnnualCostConventional", st.AnnualCostConventional);
  j.Integer("PayBackYear", st.PayBackYear);
  j.EndObject();

  j.BeginObject("savings");
  WriteMoney(j, "heating", SeasonMoneySaved(st.Inp_Heating, st.HeatingResult));
  WriteMoney(j, "cooling", SeasonMoneySaved(st.Inp_Cooling, st.CoolingResult));
  WriteMoney(j, "total", TotalMoneySaved(st));
  j.EndObject();

  j.BeginObject("screen");
  j.String("airVolume", run.airVolumeText);
  WriteSeasonTexts(j, "heating", CalcScreenTexts(rq.units, st, Season::Heating, kSep));
  WriteSeasonTexts(j, "cooling", CalcScreenTexts(rq.units, st, Season::Cooling, kSep));
  j.EndObject();

  const PayBackTexts pb = MakePayBackTexts(st, CliCurrencyFormat(), kSep);
  j.BeginObject("payBack");
  WriteTriple(j, "recoveredLoad", pb.recoveredLoad, "heating", "cooling", "total");
  WriteTriple(j, "operatingHours", pb.operatingHours, "heating", "cooling", "total");
  WriteTriple(j, "moneySaved", pb.moneySaved, "heating", "cooling", "total");
  WriteTriple(j, "price", pb.prices, "aerivo", "sensible", "conventional");
  WriteTriple(j, "annualCost", pb.annualCosts, "aerivo", "sensible", "conventional");
  j.String("bonus", run.bonusText);
  j.Bool("bonusChecked", rq.bonus.has_value());
  j.String("message", pb.message);
  if (run.axisTop)
    j.Number("axisTop", *run.axisTop);
  else
    j.Null("axisTop");
  const PayBackLine lines = PayBackLines(st, rq.bonus.has_value());
  j.BeginObject("graph");
  WriteLine(j, "aerivo", lines.aerivo);
  WriteLine(j, "sensible", lines.sensible);
  WriteLine(j, "conventional", lines.conventional);
  j.Bool("showSensible", !data.product.Prices.empty() && data.product.Prices[0].ShowSensible == 1);
  j.EndObject();
  j.EndObject();

  j.EndObject();
  return j.Text();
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
