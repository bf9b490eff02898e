#include "support/scripted_prompt.h"

namespace vs::test {

PromptAnswer ScriptedPrompt::Ask(const std::string& text, const std::string& title,
                                 PromptButtons buttons, PromptIcon icon, PromptAnswer defaultAnswer) {
  shown.push_back({text, title, buttons, icon});
  if (answers.empty()) return defaultAnswer;
  PromptAnswer a = answers.front();
  answers.pop_front();
  return a;
}

std::vector<std::string> ScriptedPrompt::Texts() const {
  std::vector<std::string> out;
  for (const auto& r : shown) out.push_back(r.text);
  return out;
}

}  // namespace vs::test
