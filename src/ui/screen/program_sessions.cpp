/*
 * Hands each window's session the parts of the one AppState held by reference: catalogue, units,
 * selection and calculation state, the decimal separator and the settings-modified flag, so a
 * change made through one window's session is what the others read. The lambdas built here capture
 * that AppState by reference, so it must outlive every session, screen and callback made from it.
 * Callers pass in the prompts, dialogs and callbacks; phrase lookups come from Phrases(), which
 * reads the language at each lookup rather than when the session is built.
 */
#include "ui/screen/program_sessions.h"

#include "app/settings_operations.h"
#include "ui/calculation/calculation_defaults.h"
#include "ui/screen/screen_switch.h"
#include "ui/selection/selection_defaults.h"

namespace vs {

// The qualification vs:: is needed: an unqualified SwitchMainScreens here would find this member
// first and never reach the free function in the namespace.
void ProgramSessions::SwitchMainScreens(const std::function<void()>& openOther,
                                        const std::function<void()>& closeThis) const {
  vs::SwitchMainScreens(state_, openOther, closeThis);
}

// The local reference lets the lambdas below capture the AppState rather than this object.
SelectionSession ProgramSessions::Selection(Prompt& prompt, std::function<void()> redrawChart) const {
  AppState& state = state_;
  ProductData& product = state.Product;
  // The settings path is asked for each time the preferences are loaded, not when the session is
  // built, and the results go straight back into Product.Models, FanSpeedChecks and
  // DecimalSeparator.
  auto loadPreferences = [&state] {
    LoadPreferences(state.SettingsPath(), state.Product.Models, state.FanSpeedChecks, state.DecimalSeparator);
  };
  // The screen to fill is given at call time, so this session needs no screen when it is made.
  auto readDefaults = [&state](SelectionScreen& screen) { return PutSelectionDefaults(state.SettingsPath(), screen); };
  return SelectionSession{.catalogue = product.Catalogue,
                          .modelList = product.Models,
                          .powerSupplies = product.Supplies,
                          .units = state.Units,
                          .previousPressure = state.PreviousPressure,
                          .previousAirflow = state.PreviousAirflow,
                          .decimalSeparator = state.DecimalSeparator,
                          .state = state.Selection,
                          .settingsModified = state.SettingsModified,
                          .fanSpeedChecks = state.FanSpeedChecks,
                          .prompt = &prompt,
                          .loadPreferences = loadPreferences,
                          .readDefaults = readDefaults,
                          .redrawChart = std::move(redrawChart),
                          .phrases = Phrases()};
}

// Unlike Selection's loadPreferences, settingsPath here is read once, when the session is built.
SelectionDocumentSession ProgramSessions::SelectionDocument(SelectionScreen& screen, Prompt& prompt,
                                                            FileDialogs& dialogs) const {
  return SelectionDocumentSession{.screen = screen,
                                  .prompt = prompt,
                                  .dialogs = dialogs,
                                  .appFolder = state_.AppFolder,
                                  .settingsPath = state_.SettingsPath()};
}

// The phrase lookup comes from the caller instead of Phrases(), so a caller may hand in any
// translation; this session gets no prompt and no previous pressure or airflow.
PreferenceSession ProgramSessions::Preferences(std::function<void()> selectionChanged, PhraseLookup phrases) const {
  ProductData& product = state_.Product;
  return PreferenceSession{.catalogue = product.Catalogue,
                           .modelList = product.Models,
                           .powerSupplies = product.Supplies,
                           .units = state_.Units,
                           .decimalSeparator = state_.DecimalSeparator,
                           .state = state_.Selection,
                           .fanSpeedChecks = state_.FanSpeedChecks,
                           .settingsPath = state_.SettingsPath(),
                           .selectionChanged = std::move(selectionChanged),
                           .phrases = std::move(phrases)};
}

// The screen arrives as a getter, so loadDefaults finds the screen only when it runs, not when the
// session is built.
CalculationSession ProgramSessions::Calculation(CurrencyFormat currency,
                                                std::function<CalculationScreen&()> screen) const {
  AppState& state = state_;
  ProductData& product = state.Product;
  // The getter is moved into the lambda's capture; after this line the parameter `screen` is empty
  // and must not be called.
  auto loadDefaults = [&state, screen = std::move(screen)] {
    // LoadCalculationDefaults writes into the screen, the calculation and selection state and the
    // settings-modified flag, all read from the path in force when it runs.
    LoadCalculationDefaults(state.SettingsPath(), screen(), state.Calculation, state.Selection, state.SettingsModified,
                            state.DecimalSeparator);
  };
  return CalculationSession{.catalogue = product.Catalogue,
                            .supplies = product.Supplies,
                            .prices = product.Prices,
                            .units = state.Units,
                            .previousPressure = state.PreviousPressure,
                            .previousAirflow = state.PreviousAirflow,
                            .selection = state.Selection,
                            .calculation = state.Calculation,
                            .settingsModified = state.SettingsModified,
                            .decimalSeparator = state.DecimalSeparator,
                            .currency = std::move(currency),
                            .loadDefaults = std::move(loadDefaults),
                            .redraw = {},
                            .phrases = Phrases()};
}

CalculationDocumentSession ProgramSessions::CalculationDocument(CalculationScreen& screen, Prompt& prompt,
                                                                FileDialogs& dialogs) const {
  return CalculationDocumentSession{.screen = screen,
                                    .prompt = prompt,
                                    .dialogs = dialogs,
                                    .calculation = state_.Calculation,
                                    .units = state_.Units,
                                    .selection = state_.Selection,
                                    .supplies = state_.Product.Supplies,
                                    .settingsModified = state_.SettingsModified,
                                    .decimalSeparator = state_.DecimalSeparator,
                                    .appFolder = state_.AppFolder,
                                    .settingsPath = state_.SettingsPath()};
}

// The launcher alone receives the whole AppState instead of a session of chosen parts.
std::unique_ptr<LauncherScreen> ProgramSessions::Launcher(Prompt& prompt) const {
  return std::make_unique<LauncherScreen>(state_, prompt);
}

ChartSession ProgramSessions::Chart() const {
  return ChartSession{.selection = state_.Selection,
                      .units = state_.Units,
                      .decimalSeparator = state_.DecimalSeparator,
                      .chartOpen = state_.ChartOpen,
                      .phrases = Phrases()};
}

// The previous pressure and airflow passed here are the slots SetUnitIndex fills with the old unit
// when pressure or airflow changes.
UnitsSession ProgramSessions::Units(Prompt* prompt) const {
  return UnitsSession{.units = state_.Units,
                      .previousPressure = state_.PreviousPressure,
                      .previousAirflow = state_.PreviousAirflow,
                      .chartOpen = state_.ChartOpen,
                      .phrases = Phrases(),
                      .settingsPath = state_.SettingsPath(),
                      .prompt = prompt};
}

// The price list file is "Price.pra" under the data path, read with the decimal separator in force
// now.
std::unique_ptr<PriceScreen> ProgramSessions::Price(Prompt& prompt) const {
  return std::make_unique<PriceScreen>(state_.Product.Prices, state_.DataPath("Price.pra"), prompt,
                                       state_.DecimalSeparator, Phrases());
}

}  // namespace vs
