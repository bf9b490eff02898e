// The one reader of the program's state for the windows: every window asks
// it for the sessions of its models and the few program facts it shows
// (folders, the decimal separator), so no window reads the application
// object itself. Tests and tools build it over their own state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "economics/money_text.h"
#include "ui/calculation/calculation_document.h"
#include "ui/calculation/calculation_session.h"
#include "ui/charts/chart_screen.h"
#include "ui/launcher/launcher_screen.h"
#include "ui/preferences/preference_screen.h"
#include "ui/price/price_screen.h"
#include "ui/screen/phrase_lookup.h"
#include "ui/selection/selection_document.h"
#include "ui/selection/selection_session.h"
#include "ui/units/units_screen.h"

namespace vs {

class CalculationScreen;
class FileDialogs;
class Prompt;
class SelectionScreen;

class ProgramSessions {
 public:
  // Made wherever a window is given the program's state.
  ProgramSessions(AppState& state) : state_(state) {}  // NOLINT: implicit on purpose

  // The language in force, read at each lookup.
  PhraseLookup Phrases() const { return PhraseLookup(state_.Phrases, state_.LanguageFontName); }
  const std::string& AppFolder() const { return state_.AppFolder; }
  std::string SettingsPath() const { return state_.SettingsPath(); }
  char DecimalSeparator() const { return state_.DecimalSeparator; }
  const UnitSettings& Units() const { return state_.Units; }
  // The system whose screen opens now (0 selection, 1 calculation).
  void SetActiveSystem(int system) const { state_.ActiveSystem = system; }

  // The switch between the main screens (see screen_switch.h).
  void SwitchMainScreens(const std::function<void()>& openOther, const std::function<void()>& closeThis) const;

  // The selection screen, its document and the preference models window.
  SelectionSession Selection(Prompt& prompt, std::function<void()> redrawChart) const;
  SelectionDocumentSession SelectionDocument(SelectionScreen& screen, Prompt& prompt, FileDialogs& dialogs) const;
  PreferenceSession Preferences(std::function<void()> selectionChanged, PhraseLookup phrases) const;

  // The calculation screen (New reads the defaults the last close wrote into
  // the screen `screen` gives) and its document.
  CalculationSession Calculation(CurrencyFormat currency, std::function<CalculationScreen&()> screen) const;
  CalculationDocumentSession CalculationDocument(CalculationScreen& screen, Prompt& prompt,
                                                 FileDialogs& dialogs) const;

  std::unique_ptr<LauncherScreen> Launcher(Prompt& prompt) const;
  ChartSession Chart() const;
  UnitsSession Units(Prompt* prompt) const;
  std::unique_ptr<PriceScreen> Price(Prompt& prompt) const;

 private:
  AppState& state_;
};

}  // namespace vs
