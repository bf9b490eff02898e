// The launcher window "Select System" (Form11): language list and the system
// buttons. Its rules live in LauncherModel.
#pragma once

#include <QWidget>

#include "ui/launcher_model.h"

class QComboBox;
class QPushButton;

namespace vs {

class LauncherWindow : public QWidget {
  Q_OBJECT
 public:
  LauncherWindow(AppState& state, Prompt& prompt, QWidget* parent = nullptr);

  LauncherModel& model() { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnCommand(int index);

  LauncherModel model_;
  QComboBox* language_ = nullptr;
  QPushButton* commands_[3] = {};
  bool filling_ = false;  // true while the list is filled, so it chooses nothing itself
};

}  // namespace vs
