// The economical calculation window (Form8): the controls on their painted
// background, the menus and the picture buttons, bound to the calculation
// screen model. The window adds no rule of its own.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "ui/screen/program_sessions.h"
#include "ui/calculation/calculation_document.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/units/units_screen.h"
#include "ui/widgets/calculation/calculation_window_controls.h"
#include "ui/widgets/common/window_services.h"

class QAction;

namespace vs {

class CalculationBinder;
class PayBackWindow;

class CalculationWindow : public QMainWindow, public UnitSwitchTarget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Form8";

  CalculationWindow(ProgramSessions program, WindowServices services, QWidget* parent = nullptr);
  ~CalculationWindow() override;

  // The window's load (events off meanwhile): the power supplies, New and
  // the record length. Whoever opens the window turns the events on after
  // it is shown (see OpenCalculationWindow).
  void Load();

  CalculationScreen& Screen() { return *screen_; }
  CalculationBinder& Binder() { return *binder_; }
  CalculationDocument& Document() { return *document_; }
  const CalculationControls& Controls() const { return controls_; }

  // Button 2: the selection screen opens, then this one closes with the
  // close sequence of a switch.
  void SwitchToSelection();
  // A click of the units dialog: the fields converted and recalculated.
  void SwitchUnits(UnitKind kind) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void PlaceLoadCharts();
  void OpenPayBack();
  void ConnectButtons();
  void RefreshMenus();
  void OpenSpecification();
  // Print and File > "Save report as PDF…".
  void PrintCalculationReport();
  void SaveCalculationReportPdf();

  ProgramSessions program_;
  WindowServices services_;
  std::unique_ptr<CalculationScreen> screen_;
  CalculationControls controls_;
  std::unique_ptr<CalculationBinder> binder_;
  std::unique_ptr<CalculationDocument> document_;
  std::unique_ptr<PayBackWindow> payBack_;  // made on first opening
  bool switching_ = false;  // the close under way is a switch to the selection
  QAction* save_ = nullptr;
};

// The launcher's "Aerivo Economical Calculation" and the selection window's
// switch: the calculation system becomes the active one and the window is
// built, loaded with events off, shown and given its events. The window
// deletes itself when it closes.
CalculationWindow* OpenCalculationWindow(ProgramSessions program, WindowServices services);

}  // namespace vs
