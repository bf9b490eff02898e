// The "schedule" command of ventsizer-cli: one selection per room of a CSV
// file, written as a CSV schedule with the first listed entry of each room
// and its key figures.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "ui/selection/selection_driver.h"

namespace vs::cli {

const std::vector<OptionDef>& ScheduleOptionDefs();

// The room columns a ROOMS.csv header may name (any order, case and "_",
// "-" or blanks between words do not matter).
const std::vector<std::string>& ScheduleInputColumns();
// The columns of the schedule written.
const std::vector<std::string>& ScheduleOutputColumns();

struct ScheduleResult {
  std::string csv;  // header and one line per scheduled room
  std::size_t scheduled = 0;
  std::vector<std::pair<std::size_t, std::string>> failures;  // line number, reason
  std::vector<std::pair<std::size_t, std::string>> notes;     // rooms no model fits
};

// Schedules every room of `csvText` on one screen, each room's values put
// over the last room's at once, as opening a file puts them. A bad header throws a usage error; a bad row is
// recorded in `failures` and the other rows still go on.
ScheduleResult Schedule(StandaloneSelectionScreen& screen, const PowerSupplyList& supplies, std::string_view csvText);

int RunScheduleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
