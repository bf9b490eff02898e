// The launcher window "Select System" (Form11): language list and the system
// buttons. Its rules live in LauncherScreen.
#pragma once

#include <QWidget>
#include <optional>

#include "ui/launcher/launcher_screen.h"
#include "ui/widgets/common/window_services.h"

class QComboBox;
class QPushButton;

namespace vs {

class LauncherWindow : public QWidget {
  Q_OBJECT
 public:
  // Without `services` the launcher opens no screen (its tests need none).
  LauncherWindow(AppState& state, Prompt& prompt, std::optional<WindowServices> services = std::nullopt,
                 QWidget* parent = nullptr);

  LauncherScreen& model() { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnCommand(int index);

  AppState& state_;
  std::optional<WindowServices> services_;
  LauncherScreen model_;
  QComboBox* language_ = nullptr;
  QPushButton* commands_[3] = {};
  bool filling_ = false;  // true while the list is filled, so it chooses nothing itself
  bool openedSystem_ = false;  // closed by the program after a system was chosen
};

}  // namespace vs
