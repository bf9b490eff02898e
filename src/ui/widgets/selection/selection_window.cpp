// The selection window (see selection_window.h).
#include "ui/widgets/selection/selection_window.h"

#include <QCloseEvent>
#include <QMenu>

#include "app/document_opener.h"
#include "app/documents.h"
#include "app/settings_operations.h"
#include "app/version.h"
#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "reports/content/selection_report.h"
#include "ui/selection/selection_captions.h"
#include "ui/screen/screen_switch.h"
#include "ui/selection/selection_defaults.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/common/report_commands.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/main_menus.h"
#include "ui/widgets/common/main_window_show.h"
#include "ui/widgets/preferences/preference_window.h"
#include "ui/widgets/price/price_window.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/units/units_dialog_host.h"

namespace vs {
namespace {

// The window's design size in twips: 15375 × 10830.
constexpr int kWidthTwips = 15375;
constexpr int kHeightTwips = 10830;

}  // namespace

// Only the title and the close button are asked for, so the window offers no minimise or maximise.
SelectionWindow::SelectionWindow(ProgramSessions program, WindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      services_(services) {
  setObjectName(kObjectName);
  setFont(QFont("Arial", 9));

  // The model's callback redraws the chart only while one is open.
  screen_ = std::make_unique<SelectionScreen>(program_.Selection(services_.prompt, [this] {
    if (chart_) chart_->Redraw();
  }));
  // The title comes from the model's captions, so screen_ must exist first.
  setWindowTitle(QString::fromStdString(screen_->Caption(kObjectName)));
  document_ = std::make_unique<SelectionDocument>(
      program_.SelectionDocument(*screen_, services_.prompt, services_.dialogs));

  auto* form = new FormBackground(this);
  form->setObjectName("Form2Background");
  setCentralWidget(form);
  // BuildMenus reads captions from screen_, which is why it follows the model's creation.
  BuildMenus();
  controls_ = BuildSelectionControls(form);
  // The binder needs the controls built just above it.
  binder_ = std::make_unique<SelectionBinder>(*this, *screen_, controls_);
  // After each refresh the menus follow the model: Save's state and a shown preference window.
  binder_->OnRefreshed([this] { RefreshMenus(); });
  binder_->ApplyLanguage();
  ConnectButtons();
  // The units dialog switches this screen; its OK may close the chart.
  if (services_.units)
    services_.units->SetTarget(this, [this] {
      if (chart_) chart_->close();
    });

  // Loaded on its first showing; the marks it shows are those of the
  // program's model list.
  preferences_ = new PreferenceWindow(
      program_.Preferences([this] { binder_->Run([this] { screen_->PreferencesChanged(); }); },
                           screen_->Captions().Phrases()),
      this);

  // Fixed size, centred on the screen.
  setFixedSize(TwipsToPixels(*this, kWidthTwips), TwipsToPixels(*this, kHeightTwips));
  CentreOnScreen(*this);
}

SelectionWindow::~SelectionWindow() {
  // Clearing the target stops the units dialog from calling back into a deleted window.
  if (services_.units) services_.units->ClearTarget(this);
}

void SelectionWindow::BuildMenus() {
  const CaptionLookup caption = [this](std::string_view name) { return ShownCaption(screen_->Caption(name)); };
  const FileMenu file = BuildFileMenu(this, caption, DocumentFileCommands(this));
  save_ = file.save;
  // Printing and the PDF report are only possible with a reports service.
  file.print->setEnabled(services_.reports != nullptr);
  file.reportPdf->setEnabled(services_.reports != nullptr);
  connect(file.print, &QAction::triggered, this, [this] { PrintSelectionReport(); });
  connect(file.reportPdf, &QAction::triggered, this, [this] { SaveSelectionReportPdf(); });

  QMenu* option = AddMainMenu(this, caption, "mnuOption");
  QAction* units = AddMenuEntry(option, caption, "mnuUnits");
  units->setEnabled(services_.units != nullptr);
  connect(units, &QAction::triggered, this, [this] {
    binder_->ConfirmFocused();  // a typed value is converted, not lost
    services_.units->Show(this);
  });
  connect(AddMenuEntry(option, caption, "mnuPrice"), &QAction::triggered, this,
          [this] { ShowPriceDialog(program_, services_.prompt, this); });
  connect(AddMenuEntry(option, caption, "mnuModels"), &QAction::triggered, this, [this] { OpenPreferences(); });

  QMenu* help = AddMainMenu(this, caption, "mnuHelp");
  connect(AddMenuEntry(help, caption, "mnuHelpContents"), &QAction::triggered, this, [this] { OpenHelp(); });
  help->addSeparator();
  connect(AddMenuEntry(help, caption, "mnuVersion"), &QAction::triggered, this,
          [this] { ShowVersion(services_.prompt); });
}

void SelectionWindow::ConnectButtons() {
  // 0 the selection report, 1 opens the specification sheet, 2 switches to
  // the calculation screen, 3 the chart.
  controls_.buttons[0]->setEnabled(services_.reports != nullptr);
  connect(controls_.buttons[0], &ctlGraphicButton::Click, this, [this] { PrintSelectionReport(); });
  connect(controls_.buttons[1], &ctlGraphicButton::Click, this, [this] { OpenSpecification(); });
  connect(controls_.buttons[2], &ctlGraphicButton::Click, this, [this] { SwitchToCalculation(); });
  connect(controls_.buttons[3], &ctlGraphicButton::Click, this, [this] { OpenChart(); });
}

void SelectionWindow::PrintSelectionReport() {
  binder_->ConfirmFocused();  // the report shows what was typed
  // The report is built by the lambda from the model as it stands after the confirm. Activating
  // the window afterwards brings this window back to the front.
  PrintReport(services_, [this] { return BuildSelectionReport(*screen_); }, ReportSources{screen_.get(), nullptr});
  activateWindow();
}

void SelectionWindow::SaveSelectionReportPdf() {
  binder_->ConfirmFocused();
  SaveReportPdf(services_, [this] { return BuildSelectionReport(*screen_); }, ReportSources{screen_.get(), nullptr},
                Document().CurrentFile(), {});
  activateWindow();
}

void SelectionWindow::Load() {
  // The previous setting is kept and restored, not forced on. This way the combo items and Load
  // raise no model events, and a single Refresh fills the controls afterwards.
  const bool wasEnabled = screen_->EventsEnabled();
  screen_->SetEventsEnabled(false);
  for (const std::string& label : screen_->PowerSupplyLabels())
    controls_.frequency->pAddItem(QString::fromStdString(label));
  screen_->Load();
  screen_->SetEventsEnabled(wasEnabled);
  binder_->Refresh();
}

void SelectionWindow::FocusInitialField() {
  activateWindow();
  // The window is activated first so the focus lands in this window.
  binder_->FocusField(screen_->InitialFocus());
}

void SelectionWindow::RefreshMenus() {
  // save_ may be null.
  if (save_) save_->setEnabled(document_->SaveEnabled());
  // New and Open replace the marks; a shown preference window follows.
  if (preferences_) preferences_->RefillIfShown();
}

ChartWindow* SelectionWindow::Chart() const { return chart_.data(); }

ChartWindow& SelectionWindow::OpenChart() {
  // The chart is built on first use. WA_DeleteOnClose deletes it on closing, so a later call
  // builds a new one once chart_ no longer holds it.
  if (!chart_) {
    chart_ = new ChartWindow(program_, services_.prompt, services_.dialogs, this);
    chart_->setAttribute(Qt::WA_DeleteOnClose);
    chart_->OnModels([this] { preferences_->ShowModeless(); });
    // The units dialog opened from the chart is shown over the chart.
    if (services_.units) chart_->OnUnits([this] { services_.units->Show(chart_); });
  }
  chart_->show();
  chart_->raise();
  chart_->activateWindow();
  return *chart_;
}

void SelectionWindow::OpenPreferences() {
  binder_->ConfirmFocused();
  // The fan speed groups are prepared before the modal preference window opens.
  screen_->PrepareFanSpeedGroups();
  preferences_->ShowModal();
}

void SelectionWindow::OpenHelp() {
  OpenProgramDocument(services_.opener, services_.prompt, program_.AppFolder(), SelectionHelpName());
}

// Without a chosen model the name is empty and nothing opens.
void SelectionWindow::OpenSpecification() {
  OpenProgramDocument(
      services_.opener, services_.prompt, program_.AppFolder(),
      SpecificationSheetName(screen_->Session().state.SelectedModel, screen_->Session().state.SelectedFrequencyText));
}

void SelectionWindow::SwitchToCalculation() {
  binder_->ConfirmFocused();
  // The other screen opens first (it makes itself the active system), so
  // this close asks no "Stop" question.
  program_.SwitchMainScreens(
      [this] { OpenCalculationWindow(program_, services_); },
      [this] {
        // The flag is set only for this close, so closeEvent passes SwitchToCalculation. A later
        // close by the user is asked as usual.
        switching_ = true;
        close();
        switching_ = false;
      });
}

void SelectionWindow::closeEvent(QCloseEvent* event) {
  // The confirm runs first so the document's Close sees the typed value.
  binder_->ConfirmFocused();
  bool close = false;
  const auto reason =
      switching_ ? SelectionDocument::CloseReason::SwitchToCalculation : SelectionDocument::CloseReason::User;
  // Close runs through the binder so the controls are refilled. A false result keeps the window
  // open and brings it to the front.
  binder_->Run([&] { close = document_->Close(reason); });
  if (!close) {
    event->ignore();
    activateWindow();
    return;
  }
  // The units dialog (writing the units), the chart and the preference
  // models go with the screen.
  if (services_.units) services_.units->Unload();
  if (chart_) chart_->close();
  preferences_->CloseWithScreen();
  event->accept();
}

SelectionWindow* OpenSelectionWindow(ProgramSessions program, WindowServices services) {
  // System 0 is made active before the window is built, as the other screen does for itself when
  // it opens.
  program.SetActiveSystem(0);
  auto* window = ShowMainWindow(new SelectionWindow(program, services));
  // The initial field is focused only after the window is shown.
  window->FocusInitialField();
  return window;
}

}  // namespace vs
