// ventsizer-cli's options read with CLI11 (see command_line.h).
#include "cli/command_line.h"

#include <algorithm>
#include <cstddef>

#include <CLI/CLI.hpp>

#include "cli/cli_error.h"

namespace vs::cli {

bool ParsedArgs::Has(std::string_view name) const {
  return values.count(std::string(name)) != 0 || Flag(name);
}

bool ParsedArgs::Flag(std::string_view name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

std::optional<std::string> ParsedArgs::Value(std::string_view name) const {
  auto it = values.find(std::string(name));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

namespace {

// "--name=value" → "name".
std::string OptionName(const std::string& arg) {
  std::string name = arg.substr(std::min(arg.find_first_not_of('-'), arg.size()));
  return name.substr(0, name.find('='));
}

// CLI11 reads "--name=" as "--name" and takes the next argument as its
// value. Nothing after "=" is an empty value: such an option of the table
// is handed over as "--name" followed by an empty argument. A value given
// separately and whatever follows a lone "--" are left as they are.
std::vector<std::string> EmptyValuesKept(const std::vector<std::string>& args, const std::vector<OptionDef>& defs) {
  auto takesValue = [&](const std::string& name) {
    return std::any_of(defs.begin(), defs.end(), [&](const OptionDef& d) { return d.takesValue && d.name == name; });
  };
  std::vector<std::string> out;
  out.reserve(args.size() + 1);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    const bool isOption = arg.size() > 2 && arg.compare(0, 2, "--") == 0;
    if (isOption && takesValue(OptionName(arg))) {
      const std::size_t equals = arg.find('=');
      if (equals == std::string::npos) {
        out.push_back(arg);
        if (i + 1 < args.size()) out.push_back(args[++i]);  // its value, whatever it looks like
        continue;
      }
      if (equals + 1 == arg.size()) {
        out.push_back(arg.substr(0, equals));
        out.push_back("");
        continue;
      }
    }
    out.push_back(arg);
  }
  return out;
}

}  // namespace

ParsedArgs ParseArguments(const std::vector<std::string>& args, const std::vector<OptionDef>& defs) {
  CLI::App app;
  app.set_help_flag();  // each command has its own --help text
  app.allow_extras();   // unknown options are collected and refused below, in our words
  ParsedArgs out;
  app.add_option("arguments", out.positional)->expected(0, CLI::detail::expected_max_vector_size);
  std::vector<std::pair<const OptionDef*, CLI::Option*>> options;
  for (const auto& def : defs) {
    CLI::Option* o = def.takesValue ? app.add_option("--" + def.name) : app.add_flag("--" + def.name);
    // Every occurrence is kept, so that one given twice can be refused.
    o->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    options.emplace_back(&def, o);
  }

  // CLI11 takes its arguments last first.
  const std::vector<std::string> given = EmptyValuesKept(args, defs);
  std::vector<std::string> reversed(given.rbegin(), given.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& e) {
    // An option's value is taken whatever it looks like, so only the last
    // argument can lack one.
    if (args.empty()) throw UsageError(e.what());
    throw UsageError("option --" + OptionName(args.back()) + " needs a value");
  } catch (const CLI::ParseError& e) {
    throw UsageError(e.what());
  }

  for (const auto& extra : app.remaining()) {
    if (extra == "--") continue;  // CLI11 keeps the end of the options among the extras
    throw UsageError("unknown option " + extra.substr(0, extra.find('=')) + " (see --help)");
  }
  for (const auto& [def, o] : options) {
    if (o->count() == 0) continue;
    if (o->count() > 1) throw UsageError("option --" + def->name + " is given twice");
    if (def->takesValue) {
      out.values[def->name] = o->results().front();
    } else {
      // CLI11 reads "--json=1" as the flag with the value "1".
      if (o->results().front() != "true") throw UsageError("option --" + def->name + " takes no value");
      out.flags.push_back(def->name);
    }
  }
  return out;
}

}  // namespace vs::cli
