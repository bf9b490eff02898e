/*
 * Records every message shown and answers Ask from a queue of scripted answers, giving the
 * caller's default once the queue is empty.
 */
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

void ScriptedPrompt::TellWithDetail(const std::string& text, const std::string& detail, PromptIcon icon) {
  Tell(text, icon);
  // Tell must have added a record to shown; back() on an empty vector is undefined.
  shown.back().detail = detail;
}

std::vector<std::string> ScriptedPrompt::Texts() const {
  std::vector<std::string> out;
  for (const auto& r : shown) out.push_back(r.text);
  return out;
}

}  // namespace vs::test
