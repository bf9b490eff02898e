// The selection screen's window (Form2): the controls on their painted
// background, the menus and the picture buttons, bound to the selection
// screen model; the File menu and the close sequence go to the selection
// document. The window adds no rule of its own.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "ui/screen/program_sessions.h"
#include "ui/selection/selection_document.h"
#include "ui/selection/selection_screen.h"
#include "ui/units/units_screen.h"
#include "ui/widgets/selection/selection_controls.h"
#include "ui/widgets/common/window_services.h"

class QAction;

namespace vs {

class ChartWindow;
class PreferenceWindow;
class SelectionBinder;

class SelectionWindow : public QMainWindow, public UnitSwitchTarget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Form2";

  SelectionWindow(ProgramSessions program, WindowServices services, QWidget* parent = nullptr);
  ~SelectionWindow() override;

  // The window's load: the power supplies into the combo box, then New.
  // Events are off meanwhile; whoever opens the window turns them on after
  // it is shown (see OpenSelectionWindow).
  void Load();
  // Puts the focus into the field the model names for a fresh screen.
  void FocusInitialField();

  SelectionScreen& Screen() { return *screen_; }
  SelectionDocument& Document() { return *document_; }
  SelectionBinder& Binder() { return *binder_; }
  const SelectionControls& Controls() const { return controls_; }

  // The chart button: the chart window, modeless, one instance, in front.
  ChartWindow& OpenChart();
  // The open chart window; null while it is closed.
  ChartWindow* Chart() const;
  // Option > "Models": the preference models window, modal (not waited for).
  void OpenPreferences();
  PreferenceWindow& Preferences() const { return *preferences_; }
  // Button 2: the calculation screen opens, then this one closes with the
  // close sequence of a switch.
  void SwitchToCalculation();
  // A click of the units dialog: the fields converted, the screen
  // recomputed, the chart drawn in the new unit.
  void SwitchUnits(UnitKind kind) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void ConnectButtons();
  void OpenHelp();
  void OpenSpecification();
  // Print and File > "Save report as PDF…".
  void PrintSelectionReport();
  void SaveSelectionReportPdf();
  void RefreshMenus();

  ProgramSessions program_;
  WindowServices services_;
  std::unique_ptr<SelectionScreen> screen_;
  std::unique_ptr<SelectionDocument> document_;
  SelectionControls controls_;
  std::unique_ptr<SelectionBinder> binder_;
  QAction* save_ = nullptr;
  QPointer<ChartWindow> chart_;
  PreferenceWindow* preferences_ = nullptr;  // a child: lives as long as the window
  bool switching_ = false;  // the close under way is a switch to the calculation
};

// The launcher's "Aerivo Selection": the selection system becomes the
// active one and the window is built, loaded with events off, shown, given
// its events and its first focus. The window deletes itself when it closes.
SelectionWindow* OpenSelectionWindow(ProgramSessions program, WindowServices services);

}  // namespace vs
