// The entry of ventsizer-cli: picks the command and maps failures to exit
// statuses. main() calls it with the process's streams; tests call it with
// string streams.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vs::cli {

// `argv` as main receives it (argv[0] the program). Returns the exit status.
int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace vs::cli
