// Pieces every ventsizer-cli command shares (see command_common.h).
#include "cli/command_common.h"

#include "cli/program_folder.h"
#include "cli/stream_prompt.h"
#include "core/numbers.h"

namespace vs::cli {

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string_view item = Trim(std::string_view(text).substr(start, comma - start));
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

CliData LoadData(const ParsedArgs& args, std::ostream& err, bool withPrices) {
  std::string folder = args.Value("data") ? WithSlash(*args.Value("data")) : ProgramFolder();
  StreamPrompt prompt(err);
  return LoadCliData(folder, prompt, withPrices);
}

}  // namespace vs::cli
