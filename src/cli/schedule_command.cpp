// The "schedule" command of ventsizer-cli (see schedule_command.h).
#include "cli/schedule_command.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/csv.h"
#include "cli/field_option.h"
#include "cli/option_values.h"
#include "cli/output_file.h"
#include "cli/select_command.h"
#include "core/file_reader.h"
#include "core/numbers.h"

namespace vs::cli {

namespace {

// Each enumerator's value is the index of its name in ScheduleInputColumns, because MapHeader
// stores a column at its name's position there. The two lists must keep the same order, and
// kColumnCount sizes ColumnMap.
enum Column {
  kRoom, kPersons, kAirflowPerPerson, kTotalAir, kSupplyPressure, kExtractPressure, kRoomTemp, kRoomRh,
  kOutdoorTemp, kOutdoorRh, kPowerSupply, kColumnCount
};

// Lower case, words joined by "_".
std::string Normalised(std::string_view name) {
  // For example, " Airflow-per  Person " trims to "Airflow-per  Person" and becomes
  // "airflow_per_person": the second blank adds nothing, since the output already ends in "_". A
  // leading "-" adds nothing while the output is empty, but a trailing "_" is kept, so "room_"
  // stays "room_".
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

// Blank header cells are skipped, and their columns keep -1. Any other name must match an input
// column after Normalised. Two header cells that normalise alike, such as "Room Temp" and
// "room-temp", are refused as a duplicate.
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
  SelectionEntryValues inputs;
};

// The room's value of a field, checked against the field's range; nothing
// when the cell is empty.
void ReadCell(std::string_view cell, Column column, SelField field, const UnitSettings& units,
              SelectionEntryValues& in) {
  // An empty cell leaves the value the row already holds, which is New's value from ReadRoom's
  // defaults.
  if (cell.empty()) return;
  in[field] = FieldOptionValue(ScheduleInputColumns()[column], cell, SelectionFieldDef(field), units,
                               field == SelField::Persons ? "persons" : "");
}

// Every field of a room is given: the room's value, else what New showed,
// so that a screen reused for many rooms forgets the last room.
RoomRow ReadRoom(const PowerSupplyList& supplies, const UnitSettings& units, const SelectionEntryValues& defaults,
                 const ColumnMap& map, const CsvRecord& rec, std::size_t headerSize) {
  // Every row must have exactly as many fields as the header, blank columns included. For example,
  // 4 fields under a 5-column header is refused with "4 fields where the header has 5".
  if (rec.fields.size() != headerSize)
    throw UsageError(std::to_string(rec.fields.size()) + " fields where the header has " + std::to_string(headerSize));
  // A column missing from the header and an empty cell both give an empty view, so the two are
  // treated alike.
  auto cell = [&](Column c) -> std::string_view {
    return map[c] < 0 ? std::string_view() : Trim(rec.fields[static_cast<std::size_t>(map[c])]);
  };
  const auto& names = ScheduleInputColumns();
  RoomRow row;
  row.name = cell(kRoom).empty() ? "Room " + std::to_string(rec.line) : std::string(cell(kRoom));
  SelectionEntryValues& in = row.inputs;
  in = defaults;
  in.powerSupply = PowerSupplyPosition(supplies, std::string(cell(kPowerSupply)), names[kPowerSupply]);
  // total_air excludes both per-person columns. When it is given, the per-person values from the
  // defaults are cleared and per-person entry is switched off. Otherwise perPerson keeps the value
  // it had in the defaults.
  const bool perPerson = !cell(kPersons).empty() || !cell(kAirflowPerPerson).empty();
  if (!cell(kTotalAir).empty()) {
    if (perPerson) throw UsageError("give either total_air or persons and airflow_per_person, not both");
    ReadCell(cell(kTotalAir), kTotalAir, SelField::TotalAir, units, in);
    in.perPerson = false;
    in[SelField::Persons].reset();
    in[SelField::AirflowPerPerson].reset();
  }
  // After a total_air cell, both per-person cells are empty (or the row has already thrown), so
  // these two reads change nothing then.
  ReadCell(cell(kPersons), kPersons, SelField::Persons, units, in);
  ReadCell(cell(kAirflowPerPerson), kAirflowPerPerson, SelField::AirflowPerPerson, units, in);
  ReadCell(cell(kSupplyPressure), kSupplyPressure, SelField::SupplyPressure, units, in);
  ReadCell(cell(kExtractPressure), kExtractPressure, SelField::ExtractPressure, units, in);
  ReadCell(cell(kRoomTemp), kRoomTemp, SelField::RoomTemp, units, in);
  ReadCell(cell(kRoomRh), kRoomRh, SelField::RoomHumidity, units, in);
  ReadCell(cell(kOutdoorTemp), kOutdoorTemp, SelField::OutdoorTemp, units, in);
  ReadCell(cell(kOutdoorRh), kOutdoorRh, SelField::OutdoorHumidity, units, in);
  return row;
}

// The values New put into the fields a room may give.
SelectionEntryValues NewValues(const SelectionScreen& screen) {
  // Reads what the screen shows, with "." as separator. TotalAir and the power supply are not
  // filled here, so a room that gives no total_air leaves that field empty in its inputs.
  SelectionEntryValues in;
  for (SelField f : {SelField::AirflowPerPerson, SelField::Persons, SelField::OutdoorTemp, SelField::OutdoorHumidity,
                     SelField::RoomTemp, SelField::RoomHumidity, SelField::ExtractPressure})
    in[f] = ToNumber(screen.Text(f), '.');
  // When the supply pressure does not apply to the model, the stored value is taken instead of the
  // shown text. selection_output does the same for its "supplyPressure" input.
  in[SelField::SupplyPressure] = screen.Results().supplyPressureApplies
                                     ? ToNumber(screen.Text(SelField::SupplyPressure), '.')
                                     : screen.StoredSupplyPressure();
  return in;
}

// The room's line of the schedule, in the order of ScheduleOutputColumns,
// into `out` (a string reused for every room).
void ScheduleLine(std::size_t line, const std::string& room, const StandaloneSelectionScreen& screen,
                  std::string& out) {
  // Writes one CSV record of 19 cells, matching ScheduleOutputColumns position by position. A
  // change to one list must be made in the other.
  const SelectionScreen& sc = screen.Screen();
  const SelectionResults& r = sc.Results();
  const auto& a = r.aerivo;
  const SelectionState& st = screen.State();
  // With no chosen entry, the model-dependent cells are written empty. The efficiencies and the
  // conventional outdoor load are still written.
  const bool chosen = sc.ChosenEntry() >= 0;
  const std::string_view none;
  auto ifChosen = [&](std::string_view text) { return chosen ? text : none; };
  const std::string lineText = std::to_string(line);
  const std::string units = chosen ? std::to_string(st.UnitCount) : "";
  // The views point into lineText, units, `room` and the screen's strings, which all outlive the
  // loop below that reads them.
  const std::string_view fields[] = {
      lineText,
      room,
      sc.PowerSupplyText(),
      sc.Text(SelField::TotalAir),
      ifChosen(st.SelectedModel),
      units,
      ifChosen(st.SelectedFanSpeed),
      chosen ? std::string_view(sc.Entries()[static_cast<std::size_t>(sc.ChosenEntry())].text) : none,
      ifChosen(a.realAirVolume),
      r.heatExchangeEfficiency,
      r.enthalpyExchangeEfficiency,
      ifChosen(a.dryBulb),
      ifChosen(a.absoluteHumidity),
      ifChosen(a.relativeHumidity),
      ifChosen(a.enthalpy),
      ifChosen(a.heatRecoveredKW),
      ifChosen(a.outdoorLoadKW),
      ifChosen(a.outdoorLoadRatio),
      r.conventional.outdoorLoadKW};
  // `out` still holds the previous room's line, so it is cleared before this room's cells go in.
  out.clear();
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (i) out += ',';
    AppendCsvField(out, fields[i]);
  }
  out += '\n';
}

}  // namespace

const std::vector<OptionDef>& ScheduleOptionDefs() {
  // "help" is read with Flag and so takes no value; the other options are read with Value.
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

ScheduleSummary Schedule(StandaloneSelectionScreen& screen, const PowerSupplyList& supplies,
                         const CsvReader::Source& rooms, const ScheduleSink& sink) {
  ScheduleSummary out;
  CsvReader reader(rooms);
  CsvRecord header, rec;
  std::string error;
  bool hasHeader = false;
  // Records that fail to parse before the first good one are kept as failures, and the next record
  // is tried. The first good record becomes the header.
  while (!hasHeader && reader.Next(header, error)) {
    if (error.empty())
      hasHeader = true;
    else
      out.failures.emplace_back(header.line, error);
  }
  // Only a file with no records at all is refused here. When every record failed, the header line
  // is still written, the function returns at once, and the failures are reported.
  if (!hasHeader && out.failures.empty()) throw UsageError("the room file holds no header row");
  // MapHeader throws on a bad header before the first sink.write, so nothing has been written when
  // the header is refused.
  const ColumnMap map = hasHeader ? MapHeader(header) : ColumnMap{};
  // With --out, this first write is what opens the output file.
  sink.write(CsvLine(ScheduleOutputColumns()));
  if (!hasHeader) return out;

  const UnitSettings& units = screen.Units();
  // Taken once, before the first room, from the screen as New left it; each room starts from these
  // values.
  const SelectionEntryValues defaults = NewValues(screen.Screen());
  std::string line;
  // A read failure from the source (for example the file reader's error in RunScheduleCommand) is
  // thrown from Next outside the try below, so it ends the schedule rather than skipping a row.
  while (reader.Next(rec, error)) {
    if (!error.empty()) {
      out.failures.emplace_back(rec.line, error);
      continue;
    }
    try {
      const RoomRow room = ReadRoom(supplies, units, defaults, map, rec, header.fields.size());
      SelectionEntry entry(screen.Screen());
      // When Put refuses the per-person values, the row fails with the screen's message, which
      // names the CSV columns instead of the options.
      if (!entry.Put(room.inputs)) throw UsageError(entry.PersonsCutMessage("airflow_per_person", "persons"));
      // A room no model fits is not a failure: it is told through sink.note, and its line is still
      // written with empty model cells.
      if (screen.Screen().ChosenEntry() < 0)
        sink.note(rec.line, "no model delivers " + screen.Screen().Text(SelField::TotalAir) + " " +
                                AirflowUnitText(units) + " for room \"" + room.name + "\"");
      ScheduleLine(rec.line, room.name, screen, line);
    } catch (const CliError& e) {
      out.failures.emplace_back(rec.line, e.what());
      continue;
    }
    // Outside the row's refusals: a failed write ends the schedule.
    sink.write(line);
    ++out.scheduled;
  }
  return out;
}

int RunScheduleCommand(const std::vector<std::string>& argList, std::ostream& out, std::ostream& err) {
  ParsedArgs args = ParseArguments(argList, ScheduleOptionDefs());
  if (args.Flag("help")) {
    out << ScheduleHelp();
    return kExitOk;
  }
  // Exactly one room file is taken; zero or several positional arguments are refused.
  if (args.positional.size() != 1) throw UsageError("schedule needs one room file: schedule ROOMS.csv");
  const std::string path = args.positional.front();
  UnitSettings units;
  if (auto u = args.Value("units")) units = ParseUnits(*u);
  // All four fan-speed classes are checked unless --fan-speeds narrows them.
  FanSpeedChecks checks{1, 1, 1, 1};
  if (auto v = args.Value("fan-speeds")) checks = ParseFanSpeeds(*v, "--fan-speeds");
  ModelMarks marks;
  if (auto v = args.Value("models")) marks = ParseModels(*v, "--models");

  FileChunkReader file;
  // The room file is opened before the data is loaded, so a missing file is reported first and
  // with its own message. Other open failures pass on the reader's message.
  const ReadResult opened = file.Open(path);
  if (opened.status == ReadStatus::Missing) throw UsageError("cannot read the room file " + path);
  if (!opened.ok()) throw UsageError(opened.message);
  // Read returns 0 at the end of the file. A 0 that comes with an error message is a read failure,
  // thrown as a usage error.
  auto rooms = [&file](char* to, std::size_t size) {
    const std::size_t n = file.Read(to, size);
    if (n == 0 && !file.Error().empty()) throw UsageError(file.Error());
    return n;
  };

  CliData data = LoadData(args, err, false);
  RequireKnownModels(data, marks);
  StandaloneSelectionScreen screen(data.product, units, marks, checks);

  std::optional<StreamedOutputFile> outFile;
  // With no --out, lines go to `out`. With --out, the file is opened only at its first write and
  // replaced at Finish.
  if (auto target = args.Value("out")) outFile.emplace(*target);
  ScheduleSink sink{
      .write =
          [&](std::string_view text) {
            if (outFile)
              outFile->Write(text);
            else
              out << text;
          },
      // Told as they are met; the skipped rows follow at the end.
      .note = [&](std::size_t line, const std::string& reason) {
        err << "ventsizer-cli: " << path << " line " << line << ": " << reason << '\n';
      }};
  const ScheduleSummary summary = Schedule(screen, data.product.Supplies, rooms, sink);

  // Failures are reported after every row has been tried, in line order. Notes about rooms no
  // model fits were already printed as they came.
  for (const auto& [line, reason] : summary.failures)
    err << "ventsizer-cli: " << path << " line " << std::to_string(line) << ": " << reason << " (row skipped)\n";
  // The output file is committed even when rows failed, so it holds the scheduled rooms.
  if (outFile) outFile->Finish();
  // A run with any skipped row exits with kExitRowFailed, even though its schedule was written.
  return summary.failures.empty() ? kExitOk : kExitRowFailed;
}

}  // namespace vs::cli
