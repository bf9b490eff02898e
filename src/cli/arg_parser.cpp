// Command-line splitting for ventsizer-cli (see arg_parser.h).
#include "cli/arg_parser.h"

#include <algorithm>

#include "cli/cli_error.h"

namespace vs::cli {

// Has reports a name given either with a value or as a flag; ParseArguments relies on it to reject
// a repeated option, whichever form the first occurrence used.
bool ParsedArgs::Has(std::string_view name) const {
  return values.count(std::string(name)) != 0 || Flag(name);
}

bool ParsedArgs::Flag(std::string_view name) const {
  return std::find(flags.begin(), flags.end(), name) != flags.end();
}

// A flag and an absent option both give nullopt here, while "--name=" gives a present empty
// string.
std::optional<std::string> ParsedArgs::Value(std::string_view name) const {
  auto it = values.find(std::string(name));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

ParsedArgs ParseArguments(const std::vector<std::string>& args, const std::vector<OptionDef>& defs) {
  ParsedArgs out;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Once a lone "--" has been seen, every later argument is positional, even one that starts
    // with "--".
    if (optionsEnded || a.size() < 2 || a.compare(0, 2, "--") != 0) {
      // A lone "-" (stdin) or a negative number standing alone is positional.
      out.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = a.substr(2);
    std::optional<std::string> inlineValue;
    // The split is at the first "=", so "--a=b=c" gives the name "a" and the value "b=c"; "--=x"
    // leaves an empty name, which no definition matches.
    if (auto eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    auto def = std::find_if(defs.begin(), defs.end(), [&](const OptionDef& s) { return s.name == name; });
    if (def == defs.end()) throw UsageError("unknown option --" + name + " (see --help)");
    // The repeat check comes before the flag/value check, so a repeated flag given a value reports
    // the repeat.
    if (out.Has(name)) throw UsageError("option --" + name + " is given twice");
    if (!def->takesValue) {
      if (inlineValue) throw UsageError("option --" + name + " takes no value");
      out.flags.push_back(name);
      continue;
    }
    if (inlineValue) {
      out.values[name] = *inlineValue;
    } else {
      // The next argument is the value even when it starts with "-" (negative temperatures).
      if (i + 1 >= args.size()) throw UsageError("option --" + name + " needs a value");
      // The index moves past the value taken, so it is read neither as an option nor as a
      // positional argument.
      out.values[name] = args[++i];
    }
  }
  return out;
}

}  // namespace vs::cli
