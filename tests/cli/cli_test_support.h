// Helpers of the ventsizer-cli tests: running a command in-process with
// captured output, and the shipped data loaded as the program loads it.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_data.h"

namespace vs::cli::test {

struct CliOutcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs "ventsizer-cli <args...>" with --data pointing at the shipped data
// unless `withData` is false.
CliOutcome RunCommand(std::vector<std::string> args, bool withData = true);

// The shipped "Model.pra" (and "Price.pra") as the commands load them.
CliData ShippedData(bool withPrices);

// The folder of the shipped data, ending in "/".
std::string DistFolder();

}  // namespace vs::cli::test
