/*
 * Turns the Prompt service's calls into modal QMessageBox dialogs owned by parent_. Ask and
 * TellWithDetail both go through Show, which builds one box on the stack, maps the icon, the
 * button set and the default answer to Qt's values, runs it with exec and maps the pressed button
 * back to a PromptAnswer. Boxes that name no title use one process-wide string shared by every
 * QtPrompt. Until SetApplicationTitle has been called, that string is empty.
 */
#include "app/qt/qt_prompt.h"

#include <QMessageBox>

namespace vs {
namespace {

// A function-local static, so the title exists on first use whatever the order of static
// initialisation.
QString& AppTitle() {
  static QString title;
  return title;
}

QMessageBox::StandardButton ToButton(PromptAnswer a) {
  switch (a) {
    case PromptAnswer::Ok: return QMessageBox::Ok;
    case PromptAnswer::Cancel: return QMessageBox::Cancel;
    case PromptAnswer::Yes: return QMessageBox::Yes;
    case PromptAnswer::No: return QMessageBox::No;
  }
  // Reached only for a value outside the enumerators; such a value falls back to Ok.
  return QMessageBox::Ok;
}

}  // namespace

void QtPrompt::SetApplicationTitle(const QString& title) { AppTitle() = title; }
QString QtPrompt::ApplicationTitle() { return AppTitle(); }

PromptAnswer QtPrompt::Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                           PromptIcon icon, PromptAnswer defaultAnswer) {
  return Show(text, title, buttons, icon, defaultAnswer, {});
}

void QtPrompt::TellWithDetail(const std::string& text, const std::string& detail, PromptIcon icon) {
  Show(text, {}, PromptButtons::Ok, icon, PromptAnswer::Ok, detail);
}

PromptAnswer QtPrompt::Show(const std::string& text, const std::string& title, PromptButtons buttons,
                            PromptIcon icon, PromptAnswer defaultAnswer, const std::string& detail) {
  QMessageBox box(parent_);
  box.setWindowTitle(title.empty() ? AppTitle() : QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  if (!detail.empty()) box.setDetailedText(QString::fromStdString(detail));
  switch (icon) {
    case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case PromptIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  box.setDefaultButton(ToButton(defaultAnswer));
  // Any result other than Ok, Yes or No is reported as Cancel.
  switch (box.exec()) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    default: return PromptAnswer::Cancel;
  }
}

}  // namespace vs
