// The launcher window "Select System" (Form11): language list and the system
// buttons. Its rules live in LauncherScreen.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "ui/launcher/launcher_screen.h"
#include "ui/screen/program_sessions.h"
#include "ui/widgets/common/window_services.h"

class QComboBox;
class QPushButton;

namespace vs {

class ScreenBinder;

class LauncherWindow : public QWidget {
  Q_OBJECT
 public:
  // Without `services` the launcher opens no screen (its tests need none).
  LauncherWindow(ProgramSessions program, Prompt& prompt, std::optional<WindowServices> services = std::nullopt,
                 QWidget* parent = nullptr);
  ~LauncherWindow() override;

  LauncherScreen& model() { return *model_; }

  // After a language change that loaded a language (the units dialog is
  // loaded again so that it shows it).
  void OnLanguageChanged(std::function<void()> handler) { languageChanged_ = std::move(handler); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnCommand(int index);
  void Fill();
  void ChooseLanguage(int index);

  ProgramSessions program_;
  std::optional<WindowServices> services_;
  std::unique_ptr<LauncherScreen> model_;
  QComboBox* language_ = nullptr;
  QPushButton* commands_[3] = {};
  std::unique_ptr<ScreenBinder> binder_;
  std::function<void()> languageChanged_;
  bool openedSystem_ = false;  // closed by the program after a system was chosen
};

}  // namespace vs
