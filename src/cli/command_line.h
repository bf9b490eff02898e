// The options of a ventsizer-cli command, read with CLI11: "--name value",
// "--name=value", flags and positional arguments, checked against the
// command's table of options. Refusals keep ventsizer-cli's own wording and
// are usage errors (exit status 2); each command prints its own --help text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs::cli {

struct OptionDef {
  std::string name;        // without the leading "--"
  bool takesValue = true;  // false: a flag
};

struct ParsedArgs {
  std::map<std::string, std::string> values;  // options with a value, by name
  std::vector<std::string> flags;             // flags given, by name
  std::vector<std::string> positional;

  bool Has(std::string_view name) const;
  bool Flag(std::string_view name) const;
  std::optional<std::string> Value(std::string_view name) const;
};

// Reads `args` (without the program and command names). Throws a usage
// CliError for an unknown option, a missing value, a value given to a flag
// or an option given twice. The value of an option is the next argument even
// when it starts with "-" (negative temperatures); "--name=" gives it the
// empty value. A lone "--" ends the options.
ParsedArgs ParseArguments(const std::vector<std::string>& args, const std::vector<OptionDef>& defs);

}  // namespace vs::cli
