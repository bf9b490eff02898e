// A prompt for tests: records every message and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/prompt.h"

namespace vs::test {

struct PromptRecord {
  std::string text;
  std::string title;
  PromptButtons buttons;
  PromptIcon icon;
  std::string detail;  // TellWithDetail's reason; empty for the others
};

class ScriptedPrompt : public Prompt {
 public:
  // Answers given in turn; when they run out, the default answer is given.
  std::deque<PromptAnswer> answers;
  std::vector<PromptRecord> shown;

  PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                   PromptIcon icon, PromptAnswer defaultAnswer) override;
  void TellWithDetail(const std::string& text, const std::string& detail, PromptIcon icon) override;
  // The texts shown, in order.
  std::vector<std::string> Texts() const;
};

}  // namespace vs::test
