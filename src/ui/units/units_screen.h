// The units dialog's model (Form4): which option of each frame is chosen,
// the option click that puts a unit in force and has the active main screen
// re-express itself, and the unit settings written when the dialog closes.
// The window, the host that loads it and ventsizer's tests drive it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "core/units.h"
#include "ui/screen/phrase_lookup.h"
#include "ui/screen/screen_captions.h"
#include "ui/screen/result_row.h"
#include "ui/screen/screen_field.h"

namespace vs {

class Prompt;

// The main screen that is open: it converts its fields of `kind` from the
// unit in force before to the one in force now, and recomputes.
class UnitSwitchTarget {
 public:
  virtual ~UnitSwitchTarget() = default;
  virtual void SwitchUnits(UnitKind kind) = 0;
};

struct UnitsSession {
  UnitSettings& units;
  std::int16_t& previousPressure;  // set by a pressure click, read by the switch
  std::int16_t& previousAirflow;   // likewise for airflow
  const bool& chartOpen;           // ChartOpen of the program
  PhraseLookup phrases;
  std::string settingsPath;        // "Def.ini", where the close writes "Form4"
  Prompt* prompt = nullptr;        // a failed write is told here; may be null
  UnitSwitchTarget* target = nullptr;  // null while no main screen is open
};

class UnitsScreen {
 public:
  explicit UnitsScreen(UnitsSession session) : s_(std::move(session)), captions_(CaptionTable(), s_.phrases) {}

  // objectName -> English design text of every control, frames first.
  static std::span<const vs::Caption> CaptionTable();
  const ScreenCaptions& Captions() const { return captions_; }
  // Number of options in the frame of `kind` (2 or 3).
  static int OptionCount(UnitKind kind);
  // "Option2(1)".
  static std::string OptionName(UnitKind kind, int index);
  // "Frame2".
  static std::string FrameName(UnitKind kind);

  // The caption of `objectName` in the language in force (the window's own
  // caption stays English); empty for a name the dialog does not have.
  std::string Caption(std::string_view objectName) const;
  // What assistive tools read: an option together with its frame
  // ("Temperature: °F"), anything else its caption.
  std::string AccessibleName(std::string_view objectName) const;
  const std::string& FontName() const { return s_.phrases.FontName(); }

  void SetTarget(UnitSwitchTarget* target) { s_.target = target; }
  UnitSwitchTarget* Target() const { return s_.target; }

  // Selects in each frame the option of the unit in force; no click runs.
  void Load();
  // The dialog is shown: ChartOpen is remembered for OK. The options follow
  // the units in force, which opening a project file in other units changes
  // without the dialog.
  void Activate();
  // Option `index` of the frame of `kind` becomes selected, by a click or by
  // the program. Its click runs only while the dialog is ready and only when
  // the selection changed: the unit goes into force (the pressure and
  // airflow units before it are kept) and the main screen switches. True
  // when a switch ran.
  bool Choose(UnitKind kind, int index);
  int Chosen(UnitKind kind) const { return chosen_[static_cast<std::size_t>(kind)]; }
  bool Ready() const { return ready_; }

  // OK: true when the chart window must be closed, because it was closed
  // when the dialog was shown (a switch may have opened it since).
  bool Ok() const { return !chartOpenAtActivation_; }
  // The dialog closes: the units in force go to "Form4" of "Def.ini". A
  // failure is told through the prompt and returned.
  SettingsWriteResult Close();

 private:
  void SelectUnitsInForce();

  UnitsSession s_;
  ScreenCaptions captions_;
  std::array<int, 4> chosen_{};
  bool ready_ = false;
  bool chartOpenAtActivation_ = false;
};

}  // namespace vs
