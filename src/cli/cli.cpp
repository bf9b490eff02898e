// The entry of ventsizer-cli (see cli.h).
#include "cli/cli.h"

#include <exception>

#include "cli/calc_command.h"
#include "cli/cli_error.h"
#include "cli/command_common.h"
#include "cli/schedule_command.h"
#include "cli/select_command.h"

namespace vs::cli {

// argv[0] is never read; argv[1] picks the command and everything after it is handed on, so no
// command sees the program or command name.
int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  // With no command word, the general help goes to the error stream and the status is kExitUsage
  // (2).
  if (argv.size() < 2) {
    err << GeneralHelp();
    return kExitUsage;
  }
  const std::string& command = argv[1];
  // With exactly two arguments, begin() + 2 equals end(), so `rest` is empty rather than out of
  // range.
  std::vector<std::string> rest(argv.begin() + 2, argv.end());
  // The try also covers the help branch, so a stream failure there is mapped to a status like any
  // other.
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      out << GeneralHelp();
      return kExitOk;
    }
    if (command == "select") return RunSelectCommand(rest, out, err);
    if (command == "calc") return RunCalcCommand(rest, out, err);
    if (command == "schedule") return RunScheduleCommand(rest, out, err);
    throw UsageError("unknown command \"" + command + "\"; use select, calc or schedule (see --help)");
  } catch (const CliError& e) {
    err << "ventsizer-cli: " << e.what() << '\n';
    return e.status();
  } catch (const std::exception& e) {
    err << "ventsizer-cli: " << e.what() << '\n';
    return kExitData;
  }
}

}  // namespace vs::cli
