// The message-box service of ventsizer-cli (see stream_prompt.h).
#include "cli/stream_prompt.h"

namespace vs::cli {

PromptAnswer StreamPrompt::Ask(const std::string& text, const std::string& title, PromptButtons,
                               PromptIcon, PromptAnswer defaultAnswer) {
  ++count_;
  out_ << "ventsizer-cli: ";
  if (!title.empty()) out_ << title << ": ";
  out_ << text << '\n';
  return defaultAnswer;
}

}  // namespace vs::cli
