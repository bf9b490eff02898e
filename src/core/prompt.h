// The message-box service as the computations and screen models see it. The
// desktop form shows a QMessageBox; tests install a scripted prompt that
// records every text and gives the answers they choose.
#pragma once

#include <string>

namespace vs {

enum class PromptIcon { None, Information, Question, Exclamation, Critical };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompt {
 public:
  virtual ~Prompt() = default;
  // Shows `text`; an empty `title` means the application's title.
  virtual PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                           PromptIcon icon, PromptAnswer defaultAnswer) = 0;

  // A message with an OK button only.
  void Tell(const std::string& text, PromptIcon icon = PromptIcon::None, const std::string& title = {}) {
    Ask(text, title, PromptButtons::Ok, icon, PromptAnswer::Ok);
  }

  // A message with an OK button and `detail`, the reason behind it, which the
  // desktop box keeps folded under the text. A prompt with no place for it
  // shows the text alone.
  virtual void TellWithDetail(const std::string& text, const std::string& detail, PromptIcon icon) {
    (void)detail;
    Tell(text, icon);
  }
};

// A prompt that shows nothing and answers with the default (batch tools).
class SilentPrompt : public Prompt {
 public:
  PromptAnswer Ask(const std::string&, const std::string&, PromptButtons, PromptIcon,
                   PromptAnswer defaultAnswer) override {
    return defaultAnswer;
  }
};

}  // namespace vs
