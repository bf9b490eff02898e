// Where ventsizer-cli finds its data: the folder that holds the program
// (read from /proc/self/exe), unless --data names another.
#pragma once

#include <string>

namespace vs::cli {

// The program's folder, ending in "/"; "./" when it cannot be found.
std::string ProgramFolder();
// `dir` with a "/" at its end.
std::string WithSlash(std::string dir);

}  // namespace vs::cli
