// The "schedule" command of ventsizer-cli (see schedule_command.h).
#include "cli/schedule_command.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/csv.h"
#include "cli/input_ranges.h"
#include "cli/option_values.h"
#include "cli/output_file.h"
#include "cli/select_command.h"
#include "core/numbers.h"

namespace vs::cli {

namespace {

enum Column {
  kRoom, kPersons, kAirflowPerPerson, kTotalAir, kSupplyPressure, kExtractPressure, kRoomTemp, kRoomRh,
  kOutdoorTemp, kOutdoorRh, kPowerSupply, kColumnCount
};

// Lower case, words joined by "_".
std::string Normalised(std::string_view name) {
  std::string out;
  for (char c : Trim(name)) {
    if (c == ' ' || c == '-' || c == '_') {
      if (!out.empty() && out.back() != '_') out += '_';
    } else {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// Column index of each input column in the file, or -1.
using ColumnMap = std::array<int, kColumnCount>;

ColumnMap MapHeader(const CsvRecord& header) {
  ColumnMap map;
  map.fill(-1);
  const auto& names = ScheduleInputColumns();
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    std::string n = Normalised(header.fields[i]);
    if (n.empty()) continue;
    auto it = std::find(names.begin(), names.end(), n);
    if (it == names.end()) {
      std::string known;
      for (const auto& k : names) known += (known.empty() ? "" : ", ") + k;
      throw UsageError("line " + std::to_string(header.line) + ": unknown column \"" + header.fields[i] +
                       "\"; the columns are " + known);
    }
    auto c = static_cast<std::size_t>(it - names.begin());
    if (map[c] >= 0) throw UsageError("line " + std::to_string(header.line) + ": column \"" + n + "\" appears twice");
    map[c] = static_cast<int>(i);
  }
  return map;
}

struct RoomRow {
  std::string name;
  SelectionRequest request;
};

RoomRow ReadRoom(const CliData& data, const UnitSettings& units, const ColumnMap& map, const CsvRecord& rec,
                 std::size_t headerSize) {
  if (rec.fields.size() != headerSize)
    throw UsageError(std::to_string(rec.fields.size()) + " fields where the header has " + std::to_string(headerSize));
  auto cell = [&](Column c) -> std::string_view {
    return map[c] < 0 ? std::string_view() : Trim(rec.fields[static_cast<std::size_t>(map[c])]);
  };
  const auto& names = ScheduleInputColumns();
  auto number = [&](Column c, const ValueRange& range, double& target) {
    if (!cell(c).empty()) target = CheckedNumber(names[c], cell(c), range);
  };
  RoomRow row;
  row.name = cell(kRoom).empty() ? "Room " + std::to_string(rec.line) : std::string(cell(kRoom));
  SelectionRequest& r = row.request;
  r = DefaultSelectionRequest(units);
  r.powerSupply = PowerSupplyPosition(data.product.Supplies, std::string(cell(kPowerSupply)), names[kPowerSupply]);
  const bool perPerson = !cell(kPersons).empty() || !cell(kAirflowPerPerson).empty();
  if (!cell(kTotalAir).empty()) {
    if (perPerson) throw UsageError("give either total_air or persons and airflow_per_person, not both");
    number(kTotalAir, TotalAirRange(units), r.totalAir);
    r.perPerson = false;
  }
  number(kPersons, PersonsRange(), r.persons);
  number(kAirflowPerPerson, AirflowPerPersonRange(units), r.airflowPerPerson);
  if (r.perPerson && r.airflowPerPerson * r.persons > TotalAirRange(units).high)
    throw UsageError("airflow_per_person × persons: " + PlainText(r.airflowPerPerson) + " × " + PlainText(r.persons) +
                     " is out of range; the total supply air allowed is " + RangeText(TotalAirRange(units)));
  number(kSupplyPressure, StaticPressureRange(units), r.supplyPressure);
  number(kExtractPressure, StaticPressureRange(units), r.extractPressure);
  number(kRoomTemp, TemperatureRange(units), r.roomTemp);
  number(kRoomRh, HumidityRange(), r.roomHumidity);
  number(kOutdoorTemp, TemperatureRange(units), r.outdoorTemp);
  number(kOutdoorRh, HumidityRange(), r.outdoorHumidity);
  return row;
}

std::vector<std::string> ScheduleLine(std::size_t line, const RoomRow& room, const PowerSupplyList& supplies,
                                      const SelectionRun& run) {
  const SelectionResults& r = run.results;
  const auto& a = r.aerivo;
  const bool chosen = run.chosen > 0;
  return {std::to_string(line),
          room.name,
          supplies[static_cast<std::size_t>(room.request.powerSupply)].Label,
          PlainText(RequestedTotalAir(room.request)),
          chosen ? run.state.SelectedModel : "",
          chosen ? std::to_string(run.state.UnitCount) : "",
          chosen ? run.state.SelectedFanSpeed : "",
          chosen ? run.entries.front() : "",
          chosen ? a.realAirVolume : "",
          r.heatExchangeEfficiency,
          r.enthalpyExchangeEfficiency,
          chosen ? a.dryBulb : "",
          chosen ? a.absoluteHumidity : "",
          chosen ? a.relativeHumidity : "",
          chosen ? a.enthalpy : "",
          chosen ? a.heatRecoveredKW : "",
          chosen ? a.outdoorLoadKW : "",
          chosen ? a.outdoorLoadRatio : "",
          r.conventional.outdoorLoadKW};
}

}  // namespace

const std::vector<OptionDef>& ScheduleOptionDefs() {
  static const std::vector<OptionDef> defs = {{"data"}, {"help", false}, {"units"}, {"out"}, {"fan-speeds"},
                                                {"models"}};
  return defs;
}

const std::vector<std::string>& ScheduleInputColumns() {
  static const std::vector<std::string> names = {
      "room", "persons", "airflow_per_person", "total_air", "supply_pressure", "extract_pressure",
      "room_temp", "room_rh", "outdoor_temp", "outdoor_rh", "power_supply"};
  return names;
}

const std::vector<std::string>& ScheduleOutputColumns() {
  static const std::vector<std::string> names = {
      "line", "room", "power_supply", "total_air", "model", "units", "fan_speed", "entry", "real_air_volume",
      "temp_efficiency", "enthalpy_efficiency", "supply_temp", "supply_abs_humidity", "supply_rh",
      "supply_enthalpy", "heat_recovered_kw", "outdoor_air_load_kw", "outdoor_air_load_ratio",
      "conventional_outdoor_air_load_kw"};
  return names;
}

ScheduleResult Schedule(const CliData& data, SelectionSetup& setup, const UnitSettings& units,
                        std::string_view csvText) {
  ScheduleResult out;
  CsvParseResult parsed = ParseCsv(csvText);
  out.failures = parsed.errors;
  out.csv = CsvLine(ScheduleOutputColumns());
  if (parsed.records.empty()) {
    if (parsed.errors.empty()) throw UsageError("the room file holds no header row");
    return out;
  }
  const CsvRecord& header = parsed.records.front();
  const ColumnMap map = MapHeader(header);
  for (std::size_t i = 1; i < parsed.records.size(); ++i) {
    const CsvRecord& rec = parsed.records[i];
    try {
      RoomRow room = ReadRoom(data, units, map, rec, header.fields.size());
      SelectionRun run = RunSelection(setup, room.request);
      if (run.chosen == 0) out.notes.emplace_back(rec.line, "no model delivers " + PlainText(RequestedTotalAir(room.request)) + " " + AirflowUnitText(units) + " for room \"" + room.name + "\"");
      out.csv += CsvLine(ScheduleLine(rec.line, room, *setup.supplies, run));
      ++out.scheduled;
    } catch (const CliError& e) {
      out.failures.emplace_back(rec.line, e.what());
    }
  }
  std::sort(out.failures.begin(), out.failures.end());
  return out;
}

int RunScheduleCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, ScheduleOptionDefs());
  if (args.Flag("help")) {
    out << ScheduleHelp();
    return kExitOk;
  }
  if (args.positional.size() != 1) throw UsageError("schedule needs one room file: schedule ROOMS.csv");
  const std::string path = args.positional.front();
  UnitSettings units;
  if (auto u = args.Value("units")) units = ParseUnits(*u);
  FanSpeedChecks checks{1, 1, 1, 1};
  if (auto v = args.Value("fan-speeds")) checks = ParseFanSpeeds(*v, "--fan-speeds");
  ModelMarks marks;
  if (auto v = args.Value("models")) marks = ParseModels(*v, "--models");

  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read the room file " + path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  CliData data = LoadData(args, err, false);
  SelectionSetup setup = PrepareSelection(data, marks, checks);
  ScheduleResult result = Schedule(data, setup, units, text);

  for (const auto& [line, reason] : result.notes) err << "ventsizer-cli: " << path << " line " << std::to_string(line) << ": " << reason << '\n';
  for (const auto& [line, reason] : result.failures)
    err << "ventsizer-cli: " << path << " line " << std::to_string(line) << ": " << reason << " (row skipped)\n";

  if (auto file = args.Value("out")) {
    std::string error;
    if (!WriteFileReplacing(*file, result.csv, error)) throw CliError(kExitOutput, error);
  } else {
    out << result.csv;
  }
  return result.failures.empty() ? kExitOk : kExitRowFailed;
}

}  // namespace vs::cli
