// The message-box service of ventsizer-cli: every message is written as one
// line to a stream (stderr in the program) and answered with its default.
#pragma once

#include <ostream>

#include "core/prompt.h"

namespace vs::cli {

class StreamPrompt : public Prompt {
 public:
  explicit StreamPrompt(std::ostream& out) : out_(out) {}
  PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                   PromptIcon icon, PromptAnswer defaultAnswer) override;
  int MessageCount() const { return count_; }

 private:
  std::ostream& out_;
  int count_ = 0;
};

}  // namespace vs::cli
