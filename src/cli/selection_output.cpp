// What the select command prints (see selection_output.h).
#include "cli/selection_output.h"

#include <nlohmann/json.hpp>

#include "cli/command_common.h"
#include "cli/text_table.h"
#include "core/numbers.h"
#include "ui/selection/selection_result_rows.h"

namespace vs::cli {

namespace {

// Any mode other than Power is named "temperature".
const char* HeaterModeName(HeaterMode m) { return m == HeaterMode::Power ? "power" : "temperature"; }

// Each air state becomes an object holding its t, rh, x and h members.
Json AirJson(const AirState& a) { return Json{{"t", a.t}, {"rh", a.rh}, {"x", a.x}, {"h", a.h}}; }

}  // namespace

// Copies SelectionState's members one by one under their own names. A member not listed here does
// not appear in the JSON "state".
Json SelectionStateJson(const SelectionState& s) {
  Json j = Json::object();
  j["TotalSupplyAir"] = s.TotalSupplyAir;
  j["SupplyPressure"] = s.SupplyPressure;
  j["RoomTempDisplay"] = s.RoomTempDisplay;
  j["RoomAir"] = AirJson(s.RoomAir);
  j["OutdoorTempDisplay"] = s.OutdoorTempDisplay;
  j["OutdoorAir"] = AirJson(s.OutdoorAir);
  j["PreheatedTempDisplay"] = s.PreheatedTempDisplay;
  j["PreheatedAir"] = AirJson(s.PreheatedAir);
  j["SupplyTempDisplay"] = s.SupplyTempDisplay;
  j["SupplyAir"] = AirJson(s.SupplyAir);
  j["ReheatedTempDisplay"] = s.ReheatedTempDisplay;
  j["ReheatedAir"] = AirJson(s.ReheatedAir);
  j["ExhaustTempDisplay"] = s.ExhaustTempDisplay;
  j["ExhaustAir"] = AirJson(s.ExhaustAir);
  j["SensibleSupplyAir"] = AirJson(s.SensibleSupplyAir);
  j["TempEfficiency"] = s.TempEfficiency;
  j["EnthalpyEfficiency"] = s.EnthalpyEfficiency;
  j["SelectedModel"] = s.SelectedModel;
  j["SelectedFanSpeed"] = s.SelectedFanSpeed;
  j["UnitCount"] = s.UnitCount;
  j["SelectedRecord"] = s.SelectedRecord;
  j["SelectedFrequencyText"] = s.SelectedFrequencyText;
  j["CurrentVoltage"] = s.CurrentVoltage;
  j["CurrentFrequency"] = s.CurrentFrequency;
  j["ChosenVoltage"] = s.ChosenVoltage;
  j["ChosenFrequency"] = s.ChosenFrequency;
  j["PreHeaterPower"] = s.PreHeaterPower;
  j["AfterHeaterPower"] = s.AfterHeaterPower;
  return j;
}

// Assembles one object with the keys command, decimalSeparator, units, inputs, entries,
// chosenEntry, results, fields and state. The inputs are read back from the screen after entry, so
// they show the values the screen holds rather than the options as typed. `entry` is echoed as
// given, counted from 1.
std::string SelectionJson(const StandaloneSelectionScreen& screen, int entry) {
  const SelectionScreen& sc = screen.Screen();
  const SelectionState& st = screen.State();
  auto number = [&](SelField f) { return ToNumber(sc.Text(f), '.'); };
  Json j = Json::object();
  j["command"] = "select";
  j["decimalSeparator"] = ".";
  j["units"] = UnitsJson(screen.Units());

  Json in = Json::object();
  in["powerSupply"] = sc.PowerSupplyText();
  in["heaters"] = sc.HeatersNecessary() ? "necessary" : "unnecessary";
  // RoomConditions 0 is per-person entry; any other value is reported as total supply air.
  in["roomConditions"] = sc.RoomConditions() == 0 ? "perPerson" : "totalSupplyAir";
  in["airflowPerPerson"] = number(SelField::AirflowPerPerson);
  in["persons"] = number(SelField::Persons);
  in["totalSupplyAir"] = number(SelField::TotalAir);
  in["supplyPressure"] =
      sc.Results().supplyPressureApplies ? number(SelField::SupplyPressure) : sc.StoredSupplyPressure();
  in["extractPressure"] = number(SelField::ExtractPressure);
  in["roomTemp"] = number(SelField::RoomTemp);
  in["roomHumidity"] = number(SelField::RoomHumidity);
  in["outdoorTemp"] = number(SelField::OutdoorTemp);
  in["outdoorHumidity"] = number(SelField::OutdoorHumidity);
  Json speeds = Json::array();
  // The checked classes are listed as the numbers 1 to 4; for example, slots 0 and 3 checked give
  // [1, 4].
  for (int i = 0; i < 4; ++i)
    if (sc.FanSpeedChecked(i)) speeds.push_back(static_cast<double>(i + 1));
  in["fanSpeeds"] = speeds;
  // The marked models: ["ALL"], the named ones, or none at all.
  Json models = Json::array();
  // Marks from "none" have all unset and no names, so they give an empty array.
  if (screen.Marks().all) models.push_back("ALL");
  for (const auto& m : screen.Marks().names) models.push_back(m);
  in["models"] = models;
  in["entry"] = entry;
  j["inputs"] = in;

  Json entries = Json::array();
  for (const ModelListItem& item : sc.Entries()) entries.push_back(item.text);
  j["entries"] = entries;

  // The chosen entry's index is counted from 1 here. The key is null when no entry is chosen, for
  // example when no model delivers the air.
  if (sc.ChosenEntry() >= 0) {
    j["chosenEntry"] = Json{{"index", sc.ChosenEntry() + 1},
                            {"text", sc.Entries()[static_cast<std::size_t>(sc.ChosenEntry())].text},
                            {"model", st.SelectedModel},
                            {"unitCount", st.UnitCount},
                            {"fanSpeed", st.SelectedFanSpeed}};
  } else {
    j["chosenEntry"] = nullptr;
  }

  Json results = Json::object();
  // Each result keeps its displayed text under its name, and supplyPressureApplies is added as a
  // boolean.
  for (const auto& [name, text] : ResultFields(sc.Results())) results[std::string(name)] = *text;
  results["supplyPressureApplies"] = sc.Results().supplyPressureApplies;
  j["results"] = results;

  // Unlike "inputs", these are the fields' raw texts, strings as the screen shows them, together
  // with each heater's mode.
  j["fields"] = Json{{"preHeaterMode", HeaterModeName(sc.PreHeaterMode())},
                     {"preHeaterPower", sc.Text(SelField::PreHeaterPower)},
                     {"preHeaterOutletTemp", sc.Text(SelField::PreHeaterTemp)},
                     {"afterHeaterMode", HeaterModeName(sc.AfterHeaterMode())},
                     {"afterHeaterPower", sc.Text(SelField::AfterHeaterPower)},
                     {"afterHeaterOutletTemp", sc.Text(SelField::AfterHeaterTemp)},
                     {"supplyPressure", sc.Text(SelField::SupplyPressure)}};

  j["state"] = SelectionStateJson(st);
  return JsonText(j);
}

// Builds the plain-text report from several parts: a summary line, the numbered model list, the
// air-state table, the heater line and key figures, the comparison table, and the exhaust air
// volume.
std::string SelectionReport(const StandaloneSelectionScreen& screen) {
  const SelectionScreen& sc = screen.Screen();
  const UnitSettings& u = screen.Units();
  const std::string q = AirflowUnitText(u), p = PressureUnitText(u);
  std::string out;
  // When the model ignores supply pressure, the line shows N/A together with the stored value, the
  // same value NewValues and the JSON take in this case.
  out += "Power supply: " + sc.PowerSupplyText() + "   Total supply air: " + sc.Text(SelField::TotalAir) + " " + q +
         "   Supply static pressure: " +
         (sc.Results().supplyPressureApplies
              ? sc.Text(SelField::SupplyPressure) + " " + p
              : "N/A (the chosen model ignores it; " + PlainText(sc.StoredSupplyPressure()) + " " + p + " kept)") +
         "\n\n";

  out += "Selected Aerivo model & Fan Speed\n";
  const auto& entries = sc.Entries();
  if (entries.empty()) out += "  (no model delivers the required air)\n";
  // The chosen entry is marked "* " and the entries are numbered from 1. For example, chosen index
  // 1 prints as "* 2  " followed by its text.
  for (std::size_t i = 0; i < entries.size(); ++i)
    out += (static_cast<int>(i) == sc.ChosenEntry() ? "* " : "  ") + std::to_string(i + 1) + "  " +
           entries[i].text + "\n";
  out += "\n";

  // The header's first cell is the corner text, and each later header cell carries its column's
  // unit for the current settings.
  std::vector<std::string> head = {std::string(kAirStatesCorner)};
  for (const TableColumn& c : SelectionAirStateColumns()) head.push_back(CaptionWithUnit(c.caption, c.unit, u));
  TextTable air(head);
  for (const AirStateRow& row : SelectionAirStateRows()) {
    std::vector<std::string> cells = {std::string(row.caption)};
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      std::string cell = sc.TextOf(row.cells[i]);
      // A result kept in another unit than its column's says which.
      const ResultRow* result = FindSelectionResultRow(row.cells[i]);
      // A cell with no result row behind it gets no unit label.
      if (result && result->unit != SelectionAirStateColumns()[i].unit)
        cell += " " + UnitLabelText(result->unit, u);
      cells.push_back(std::move(cell));
    }
    air.Row(cells);
  }
  out += air.Render() + "\n";

  out += "Pre heater: " + sc.Text(SelField::PreHeaterPower) + " W   After heater: " +
         sc.Text(SelField::AfterHeaterPower) + " W\n";
  std::string figures;
  // Each of these three names must have a result row, since the lookup is dereferenced without a
  // check. The figures are joined by three spaces.
  for (std::string_view name : {"efficiency.heatExchange", "efficiency.enthalpyExchange", "soundLevel"}) {
    const ResultRow& row = *FindSelectionResultRow(name);
    if (!figures.empty()) figures += "   ";
    figures += std::string(row.caption) + ": " + sc.TextOf(name) + " " + UnitLabelText(row.unit, u);
  }
  out += figures + "\n\n";

  std::vector<std::string> cmpHead = {std::string(kComparisonCorner)};
  for (std::string_view h : SelectionComparisonHeads()) cmpHead.emplace_back(h);
  TextTable cmp(cmpHead);
  // Only the first three cells of each comparison row are printed, one for each of the three value
  // columns after the caption.
  for (const ComparisonRow& row : SelectionComparisonRows())
    cmp.Row({CaptionWithUnit(row.caption, row.unit, u), sc.TextOf(row.cells[0]), sc.TextOf(row.cells[1]),
             sc.TextOf(row.cells[2])});
  out += cmp.Render();
  // The exhaust air volume is shown in the airflow unit used for the total supply air.
  out += "Exhaust real air volume: " + sc.TextOf("exhaust.realAirVolume") + " " + q + "\n";
  return out;
}

}  // namespace vs::cli
