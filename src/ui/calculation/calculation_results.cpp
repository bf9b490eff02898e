// The calculation screen's and the pay-back window's result rows (see
// calculation_results.h).
#include "ui/calculation/calculation_results.h"

#include <array>
#include <vector>

#include "ui/calculation/calculation_screen.h"

namespace vs {

namespace {

using SeasonText = std::string CalcSeasonTexts::*;
using PayBackTriple = std::array<std::string, 3> PayBackTexts::*;

// Where a row's text comes from.
struct Source {
  // Only the members that suit `kind` are read: `season` and `seasonText` for Season, `triple` and
  // `slot` for PayBack; Field, Bonus, Message and Year need nothing more.
  enum Kind { Field, Season, PayBack, Bonus, Message, Year } kind = Field;
  vs::Season season = vs::Season::Heating;
  // A pointer to a member of CalcSeasonTexts, applied with .* to the heating or cooling texts the
  // screen holds.
  SeasonText seasonText = nullptr;
  PayBackTriple triple = nullptr;
  // Index into the three-string array: heating, cooling, total for loads, hours and money; aerivo,
  // sensible, conventional for prices and annual costs.
  std::size_t slot = 0;
};

// The public row paired with where its text comes from; callers only ever see `row`.
struct Entry {
  ResultRow row;
  Source source;
};

// Each Of overload fills the members its kind needs and nulls the rest, so a table entry names
// only its source.
Source Of(vs::Season s, SeasonText t) { return {Source::Season, s, t, nullptr, 0}; }
Source Of(PayBackTriple t, std::size_t slot) { return {Source::PayBack, vs::Season::Heating, nullptr, t, slot}; }
// For the kinds whose text needs no season or slot: the air volume field, the bonus, the message
// and the year.
Source Of(Source::Kind k) { return {k, vs::Season::Heating, nullptr, nullptr, 0}; }

constexpr auto H = vs::Season::Heating;
constexpr auto C = vs::Season::Cooling;

// Built once on first call as a function-local static; its order is the order
// CalculationResultRows returns: the air volume, the twelve heating rows, then the twelve cooling
// rows.
const std::vector<Entry>& ScreenEntries() {
  static const std::vector<Entry> e = {
      {{"screen.airVolume", "Text1(0)", "Supply Air", UnitLabel::Airflow}, Of(Source::Field)},
      {{"screen.heating.outdoorEnthalpy", "lblEnthalpy(0)", "Outdoor enthalpy", UnitLabel::Enthalpy},
       Of(H, &CalcSeasonTexts::outdoorEnthalpy)},
      {{"screen.heating.indoorEnthalpy", "lblEnthalpy(2)", "Indoor enthalpy", UnitLabel::Enthalpy},
       Of(H, &CalcSeasonTexts::indoorEnthalpy)},
      {{"screen.heating.supplyTemp", "Label3(14)", "Supply air dry bulb temperature", UnitLabel::Temperature},
       Of(H, &CalcSeasonTexts::supplyTemp)},
      {{"screen.heating.supplyRelativeHumidity", "Label3(15)", "Supply air relative humidity", UnitLabel::Percent},
       Of(H, &CalcSeasonTexts::supplyRelativeHumidity)},
      {{"screen.heating.supplyEnthalpy", "Label3(16)", "Supply air enthalpy", UnitLabel::Enthalpy},
       Of(H, &CalcSeasonTexts::supplyEnthalpy)},
      {{"screen.heating.tempEfficiency", "Label3(30)", "Temp.Efficiency", UnitLabel::Percent},
       Of(H, &CalcSeasonTexts::tempEfficiency)},
      {{"screen.heating.enthalpyEfficiency", "Label3(32)", "Enthalpy Efficiency", UnitLabel::Percent},
       Of(H, &CalcSeasonTexts::enthalpyEfficiency)},
      {{"screen.heating.loadAerivo", "Label3(20)", "Outdoor(Supply) air load, Aerivo", UnitLabel::KW},
       Of(H, &CalcSeasonTexts::loadAerivo)},
      {{"screen.heating.loadSensible", "Label3(22)", "Sensible heat exchanger", UnitLabel::KW},
       Of(H, &CalcSeasonTexts::loadSensible)},
      {{"screen.heating.loadConventional", "Label3(24)", "Conventional ventilator", UnitLabel::KW},
       Of(H, &CalcSeasonTexts::loadConventional)},
      {{"screen.heating.heatRecovered", "Label3(26)", "Aerivo Total heat recovered", UnitLabel::KW},
       Of(H, &CalcSeasonTexts::heatRecovered)},
      {{"screen.heating.outdoorAirRatio", "Label3(28)", "Outdoor air ratio", UnitLabel::Percent},
       Of(H, &CalcSeasonTexts::outdoorAirRatio)},
      {{"screen.cooling.outdoorEnthalpy", "lblEnthalpy(1)", "Outdoor enthalpy", UnitLabel::Enthalpy},
       Of(C, &CalcSeasonTexts::outdoorEnthalpy)},
      {{"screen.cooling.indoorEnthalpy", "lblEnthalpy(3)", "Indoor enthalpy", UnitLabel::Enthalpy},
       Of(C, &CalcSeasonTexts::indoorEnthalpy)},
      {{"screen.cooling.supplyTemp", "Label3(17)", "Supply air dry bulb temperature", UnitLabel::Temperature},
       Of(C, &CalcSeasonTexts::supplyTemp)},
      {{"screen.cooling.supplyRelativeHumidity", "Label3(18)", "Supply air relative humidity", UnitLabel::Percent},
       Of(C, &CalcSeasonTexts::supplyRelativeHumidity)},
      {{"screen.cooling.supplyEnthalpy", "Label3(19)", "Supply air enthalpy", UnitLabel::Enthalpy},
       Of(C, &CalcSeasonTexts::supplyEnthalpy)},
      {{"screen.cooling.tempEfficiency", "Label3(31)", "Temp.Efficiency", UnitLabel::Percent},
       Of(C, &CalcSeasonTexts::tempEfficiency)},
      {{"screen.cooling.enthalpyEfficiency", "Label3(33)", "Enthalpy Efficiency", UnitLabel::Percent},
       Of(C, &CalcSeasonTexts::enthalpyEfficiency)},
      {{"screen.cooling.loadAerivo", "Label3(21)", "Outdoor(Supply) air load, Aerivo", UnitLabel::KW},
       Of(C, &CalcSeasonTexts::loadAerivo)},
      {{"screen.cooling.loadSensible", "Label3(23)", "Sensible heat exchanger", UnitLabel::KW},
       Of(C, &CalcSeasonTexts::loadSensible)},
      {{"screen.cooling.loadConventional", "Label3(25)", "Conventional ventilator", UnitLabel::KW},
       Of(C, &CalcSeasonTexts::loadConventional)},
      {{"screen.cooling.heatRecovered", "Label3(27)", "Aerivo Total heat recovered", UnitLabel::KW},
       Of(C, &CalcSeasonTexts::heatRecovered)},
      {{"screen.cooling.outdoorAirRatio", "Label3(29)", "Outdoor air ratio", UnitLabel::Percent},
       Of(C, &CalcSeasonTexts::outdoorAirRatio)},
  };
  return e;
}

// The pay-back table; the year row has no control, and the bonus row names the bonus text box.
const std::vector<Entry>& PayBackEntries() {
  static const std::vector<Entry> e = {
      {{"payBack.recoveredLoad.heating", "Label3(0)", "Recovered load", UnitLabel::KW},
       Of(&PayBackTexts::recoveredLoad, 0)},
      {{"payBack.recoveredLoad.cooling", "Label3(1)", "Recovered load", UnitLabel::KW},
       Of(&PayBackTexts::recoveredLoad, 1)},
      {{"payBack.recoveredLoad.total", "Label3(2)", "Recovered load", UnitLabel::KW},
       Of(&PayBackTexts::recoveredLoad, 2)},
      {{"payBack.operatingHours.heating", "Label4(0)", "Operating hours", UnitLabel::Hours},
       Of(&PayBackTexts::operatingHours, 0)},
      {{"payBack.operatingHours.cooling", "Label4(1)", "Operating hours", UnitLabel::Hours},
       Of(&PayBackTexts::operatingHours, 1)},
      {{"payBack.operatingHours.total", "Label4(2)", "Operating hours", UnitLabel::Hours},
       Of(&PayBackTexts::operatingHours, 2)},
      {{"payBack.moneySaved.heating", "Label5(0)", "Money saved", UnitLabel::Currency},
       Of(&PayBackTexts::moneySaved, 0)},
      {{"payBack.moneySaved.cooling", "Label5(1)", "Money saved", UnitLabel::Currency},
       Of(&PayBackTexts::moneySaved, 1)},
      {{"payBack.moneySaved.total", "Label5(2)", "Money saved", UnitLabel::Currency},
       Of(&PayBackTexts::moneySaved, 2)},
      {{"payBack.price.aerivo", "Label7(1)", "Price", UnitLabel::Currency}, Of(&PayBackTexts::prices, 0)},
      {{"payBack.price.sensible", "Label7(2)", "Price", UnitLabel::Currency}, Of(&PayBackTexts::prices, 1)},
      {{"payBack.price.conventional", "Label7(3)", "Price", UnitLabel::Currency}, Of(&PayBackTexts::prices, 2)},
      {{"payBack.annualCost.aerivo", "Label6(0)", "Annual electric. Cost", UnitLabel::Currency},
       Of(&PayBackTexts::annualCosts, 0)},
      {{"payBack.annualCost.sensible", "Label6(1)", "Annual electric. Cost", UnitLabel::Currency},
       Of(&PayBackTexts::annualCosts, 1)},
      {{"payBack.annualCost.conventional", "Label6(2)", "Annual electric. Cost", UnitLabel::Currency},
       Of(&PayBackTexts::annualCosts, 2)},
      {{"payBack.bonus", "Text1", "Bonus", UnitLabel::Currency}, Of(Source::Bonus)},
      {{"payBack.message", "Label9(3)", "", UnitLabel::None}, Of(Source::Message)},
      {{"state.PayBackYear", "", "Pay-back year", UnitLabel::None}, Of(Source::Year)},
  };
  return e;
}

// Copies only the rows and drops the sources, which stay private to this file.
std::vector<ResultRow> Rows(const std::vector<Entry>& entries) {
  std::vector<ResultRow> rows;
  for (const Entry& e : entries) rows.push_back(e.row);
  return rows;
}

// Linear search of the screen table, then the pay-back table; the first match wins, so a name in
// both would resolve to the screen entry. The pointer stays valid for the whole run because both
// tables are statics.
const Entry* Find(std::string_view name) {
  for (const auto* table : {&ScreenEntries(), &PayBackEntries()})
    for (const Entry& e : *table)
      if (e.row.name == name) return &e;
  return nullptr;
}

}  // namespace

// Copied once from the entries; the span points into that static vector and never dangles.
std::span<const ResultRow> CalculationResultRows() {
  static const std::vector<ResultRow> rows = Rows(ScreenEntries());
  return rows;
}

std::span<const ResultRow> PayBackResultRows() {
  static const std::vector<ResultRow> rows = Rows(PayBackEntries());
  return rows;
}

// Uses the same search as CalculationResultText, so any name found here also has a text.
const ResultRow* FindCalculationRow(std::string_view name) {
  const Entry* e = Find(name);
  return e ? &e->row : nullptr;
}

// Finds the entry by name, then reads the text that its source kind names from the screen or its
// pay-back window, at the moment of the call.
std::string CalculationResultText(const CalculationScreen& screen, std::string_view name) {
  const Entry* e = Find(name);
  if (!e) return "";
  const Source& s = e->source;
  const PayBackScreen& pb = screen.PayBack();
  switch (s.kind) {
    case Source::Field:
      // Only "screen.airVolume" has this kind, so the field is read directly instead of through an
      // index.
      return screen.Text(CalcField::AirVolume);
    case Source::Season:
      // For example, Of(C, &CalcSeasonTexts::supplyTemp) selects the cooling texts and returns
      // their supplyTemp.
      return screen.SeasonTexts(s.season).*s.seasonText;
    case Source::PayBack:
      // For example, "payBack.moneySaved.total" holds moneySaved with slot 2, so it returns the
      // third string of the moneySaved array.
      return (pb.Texts().*s.triple)[s.slot];
    case Source::Bonus:
      return pb.BonusText();
    case Source::Message:
      return pb.Texts().message;
    case Source::Year:
      // The year as a plain integer, without the decimal separator or any unit.
      return std::to_string(screen.State().PayBackYear);
  }
  // Reached only for a kind value outside the enumerators.
  return "";
}

}  // namespace vs
