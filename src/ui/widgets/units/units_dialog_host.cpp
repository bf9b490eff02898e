// The units dialog's owner (see units_dialog_host.h).
#include "ui/widgets/units/units_dialog_host.h"

#include <QWidget>
#include <QWindow>

#include "ui/widgets/units/units_window.h"

namespace vs {

UnitsDialogHost::UnitsDialogHost(ProgramSessions program, Prompt& prompt) : program_(program), prompt_(prompt) {}

UnitsDialogHost::~UnitsDialogHost() = default;

void UnitsDialogHost::Load() {
  if (window_) return;
  UnitsSession session = program_.Units(&prompt_);
  session.target = target_;
  window_ = std::make_unique<UnitsWindow>(std::move(session));
  window_->OnCloseChart([this] {
    if (closeChart_) closeChart_();
  });
}

void UnitsDialogHost::Show(QWidget* parent) {
  Load();
  // No parent of its own: the dialog outlives the windows it is shown from.
  // It stays in front of `parent` as its transient window.
  window_->winId();
  if (parent && parent->window()->windowHandle())
    window_->windowHandle()->setTransientParent(parent->window()->windowHandle());
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void UnitsDialogHost::Unload() {
  if (!window_) return;
  window_->Unload();
  window_.reset();
}

void UnitsDialogHost::Reload() {
  Unload();
  Load();
}

void UnitsDialogHost::SetTarget(UnitSwitchTarget* target, std::function<void()> closeChart) {
  target_ = target;
  closeChart_ = std::move(closeChart);
  if (window_) window_->Model().SetTarget(target_);
}

void UnitsDialogHost::ClearTarget(UnitSwitchTarget* target) {
  if (target_ == target) SetTarget(nullptr);
}

}  // namespace vs
