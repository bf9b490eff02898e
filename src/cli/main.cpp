// ventsizer-cli: selection, economical calculation and room schedules on the
// shipped catalogue, from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  int status = vs::cli::RunCli(args, std::cout, std::cerr);
  std::cout.flush();
  return status;
}
