// Command-line splitting for ventsizer-cli: "--name value", "--name=value",
// flags and positional arguments, checked against a table of known options.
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

// Splits `args` (without the program and command names). Throws a usage
// CliError for an unknown option, a missing value, a value given to a flag
// or an option given twice. A lone "--" ends the options.
ParsedArgs ParseArguments(const std::vector<std::string>& args, const std::vector<OptionDef>& defs);

}  // namespace vs::cli
