// The desktop form of the message-box service: a QMessageBox per message.
#pragma once

#include <QString>
#include <QWidget>

#include "core/prompt.h"

namespace vs {

class QtPrompt : public Prompt {
 public:
  // `parent` may be null; boxes are then centred on the screen.
  explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
  PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                   PromptIcon icon, PromptAnswer defaultAnswer) override;
  void TellWithDetail(const std::string& text, const std::string& detail, PromptIcon icon) override;

  // The title of boxes that name none; the launcher sets it to its caption.
  static void SetApplicationTitle(const QString& title);
  static QString ApplicationTitle();

 private:
  // Shows one box; a non-empty `detail` is its detailed text.
  PromptAnswer Show(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon icon,
                    PromptAnswer defaultAnswer, const std::string& detail);

  QWidget* parent_;
};

}  // namespace vs
