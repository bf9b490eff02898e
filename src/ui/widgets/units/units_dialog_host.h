// Owns the units dialog for the whole run: loads it hidden at start-up,
// shows it from the Units menus of the selection, calculation, chart and
// pay-back windows, and unloads it (writing the units) when a main screen
// closes or the language changes. The main screen that is open registers
// itself as the target of the dialog's switches.
#pragma once

#include <functional>
#include <memory>

#include "ui/screen/program_sessions.h"

#include "ui/units/units_screen.h"

class QWidget;

namespace vs {

class Prompt;
class UnitsWindow;

class UnitsDialogHost {
 public:
  UnitsDialogHost(ProgramSessions program, Prompt& prompt);
  // Ends with the program: nothing is written (the launcher's Exit writes
  // nothing; the close sequences unload the dialog themselves).
  ~UnitsDialogHost();
  UnitsDialogHost(const UnitsDialogHost&) = delete;
  UnitsDialogHost& operator=(const UnitsDialogHost&) = delete;

  // The dialog's load, hidden: options from the units in force, captions in
  // the language in force. Nothing when it is loaded already.
  void Load();
  // Shows the dialog modally in front of `parent`, loading it first when it
  // was unloaded.
  void Show(QWidget* parent);
  // Closes the dialog, which writes the units to "Def.ini"; nothing when it
  // is not loaded.
  void Unload();
  // Unload, then load again hidden: the captions follow a language change.
  void Reload();

  // The main screen whose fields the dialog's switches convert, and what
  // closes its chart window after OK; null and empty while none is open.
  void SetTarget(UnitSwitchTarget* target, std::function<void()> closeChart = {});
  // Clears the target only when it is still `target` (a switch of screens
  // opens the new screen before the old one goes).
  void ClearTarget(UnitSwitchTarget* target);

  // The loaded dialog; null while it is unloaded.
  UnitsWindow* Window() const { return window_.get(); }

 private:
  ProgramSessions program_;
  Prompt& prompt_;
  std::unique_ptr<UnitsWindow> window_;
  UnitSwitchTarget* target_ = nullptr;
  std::function<void()> closeChart_;
};

}  // namespace vs
