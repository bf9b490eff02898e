// The "schedule" command of ventsizer-cli: one selection per room of a CSV
// file, written as a CSV schedule with the first listed entry of each room
// and its key figures.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/csv_reader.h"
#include "ui/selection/selection_driver.h"

namespace vs::cli {

const std::vector<OptionDef>& ScheduleOptionDefs();

// The room columns a ROOMS.csv header may name (any order, case and "_",
// "-" or blanks between words do not matter).
const std::vector<std::string>& ScheduleInputColumns();
// The columns of the schedule written.
const std::vector<std::string>& ScheduleOutputColumns();

// Where a schedule goes while it is made, one room at a time.
struct ScheduleSink {
  std::function<void(std::string_view)> write;                // the header, then a line per scheduled room
  std::function<void(std::size_t, const std::string&)> note;  // line number, a room no model fits
};

struct ScheduleSummary {
  std::size_t scheduled = 0;
  std::vector<std::pair<std::size_t, std::string>> failures;  // line number, reason; in line order
};

// Schedules every room `rooms` gives, each computed and written before the
// next is read, so memory does not grow with the rooms; only the skipped
// rows are kept, to be told at the end. One screen serves every room: each
// room's values are put over the last room's at once, as opening a file
// puts them. A bad header throws a usage error before anything is written;
// a bad row is recorded in `failures` and the other rows still go on.
ScheduleSummary Schedule(StandaloneSelectionScreen& screen, const PowerSupplyList& supplies,
                         const CsvReader::Source& rooms, const ScheduleSink& sink);

int RunScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
