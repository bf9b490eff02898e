// Helpers of the ventsizer-cli tests (see cli_test_support.h).
#include "cli_test_support.h"

#include <sstream>

#include "cli/cli.h"
#include "core/prompt.h"

namespace vs::cli::test {

std::string DistFolder() { return std::string(VS_DIST_DIR) + "/"; }

// "--data <shipped folder>" goes right after the command name, and only when a command is given;
// both streams are captured in memory.
CliOutcome RunCommand(std::vector<std::string> args, bool withData) {
  std::vector<std::string> argv = {"ventsizer-cli"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (withData && argv.size() >= 2) argv.insert(argv.begin() + 2, {"--data", DistFolder()});
  std::ostringstream out, err;
  CliOutcome o;
  o.status = RunCli(argv, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// A silent prompt keeps load messages from being shown during the tests.
CliData ShippedData(bool withPrices) {
  SilentPrompt prompt;
  return LoadCliData(DistFolder(), prompt, withPrices);
}

}  // namespace vs::cli::test
