// The failures a ventsizer-cli command reports and the exit statuses they map
// to. Commands throw CliError; the dispatcher prints the message on stderr.
#pragma once

#include <stdexcept>
#include <string>

namespace vs::cli {

// Exit statuses of ventsizer-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRowFailed = 1;  // schedule: at least one room could not be scheduled
inline constexpr int kExitUsage = 2;      // unknown option, bad or out-of-range value
inline constexpr int kExitData = 3;       // Model.pra or Price.pra missing or garbled
inline constexpr int kExitOutput = 4;     // the output file could not be written

class CliError : public std::runtime_error {
 public:
  CliError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A refused argument or value (exit status 2).
inline CliError UsageError(const std::string& message) { return CliError(kExitUsage, message); }

}  // namespace vs::cli
