// The calculation window (see calculation_window.h).
#include "ui/widgets/calculation/calculation_window.h"

#include <QCloseEvent>
#include <QMenu>

#include "app/document_opener.h"
#include "app/documents.h"
#include "app/qt/currency_format_qt.h"
#include "app/version.h"
#include "controls/graphic_button.h"
#include "reports/content/calculation_report.h"
#include "ui/calculation/calculation_defaults.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/screen/screen_switch.h"
#include "ui/widgets/calculation/calculation_binder.h"
#include "ui/widgets/price/price_window.h"
#include "ui/widgets/calculation/load_bar_chart_picture.h"
#include "ui/widgets/calculation/payback_window.h"
#include "ui/charts/load_bar_chart.h"
#include "lang/phrase_list.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/main_menus.h"
#include "ui/widgets/common/main_window_show.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/common/report_commands.h"
#include "ui/widgets/selection/selection_window.h"
#include "ui/widgets/units/units_dialog_host.h"
#include "ui/widgets/common/form_geometry.h"

namespace vs {
namespace {

// The window's design size in twips, kept when "Def.ini" holds none.
constexpr std::int32_t kWidthTwips = 15375;
constexpr std::int32_t kHeightTwips = 10830;

}  // namespace

CalculationWindow::CalculationWindow(ProgramSessions program, WindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program),
      services_(services) {
  setObjectName(kObjectName);
  setFont(QFont("Arial", 9));

  // New reads the defaults the last close wrote.
  screen_ = std::make_unique<CalculationScreen>(
      program_.Calculation(CurrencyFormatFrom(QLocale()), [this]() -> CalculationScreen& { return *screen_; }));
  setWindowTitle(QString::fromStdString(screen_->Caption(kObjectName)));

  auto* form = new FormBackground(this);
  form->setObjectName("Form8Background");
  setCentralWidget(form);
  BuildMenus();
  controls_ = BuildCalculationControls(form);
  PlaceLoadCharts();
  binder_ = std::make_unique<CalculationBinder>(*this, *screen_, controls_, program_.Units());
  document_ = std::make_unique<CalculationDocument>(
      program_.CalculationDocument(*screen_, services_.prompt, services_.dialogs));
  binder_->OnRefreshed([this] {
    RefreshMenus();
    for (QWidget* picture : controls_.pictures)
      if (auto* chart = qobject_cast<LoadBarChartPicture*>(picture)) chart->Refresh();
    if (payBack_ && payBack_->isVisible()) payBack_->Refresh();
  });
  binder_->ApplyLanguage();
  ConnectButtons();
  if (services_.units) services_.units->SetTarget(this);

  // Fixed at the design size, centred on the screen. The size the close
  // stores is the outer one and is not read back: applied to the inside, it
  // would grow by the frame every session.
  setFixedSize(TwipsToPixels(*this, kWidthTwips), TwipsToPixels(*this, kHeightTwips));
  CentreOnScreen(*this);
}

CalculationWindow::~CalculationWindow() {
  if (services_.units) services_.units->ClearTarget(this);
}

void CalculationWindow::OpenPayBack() {
  if (!payBack_) {
    payBack_ = std::make_unique<PayBackWindow>(
        *screen_, PayBackWindowContext{CurrencyFormatFrom(QLocale()), program_.DecimalSeparator(), program_.SettingsPath()});
    // The pay-back window recalculates after the dialog itself; prices
    // change nothing this window shows.
    payBack_->OnPrice([this] { ShowPriceDialog(program_, services_.prompt, payBack_.get()); });
    if (services_.units) payBack_->OnUnits([this] { services_.units->Show(payBack_.get()); });
  }
  binder_->Run([this] { screen_->PayBackOpened(); });
  payBack_->Refresh();
  payBack_->show();
  payBack_->raise();
  payBack_->activateWindow();
}

void CalculationWindow::PlaceLoadCharts() {
  // The layout leaves a box per season; the bar charts take their places
  // and draw the screen's load texts whenever they are painted.
  for (std::size_t i = 0; i < controls_.pictures.size(); ++i) {
    QWidget*& slot = controls_.pictures[i];
    const Season season = i == 0 ? Season::Heating : Season::Cooling;
    auto loads = [this, season] {
      return LoadBarsOf(screen_->SeasonTexts(season), program_.DecimalSeparator(), screen_->Captions().Phrases());
    };
    auto* chart = new LoadBarChartPicture(season, std::move(loads), font().family(), slot->parentWidget());
    chart->setGeometry(slot->geometry());
    // Named by the title it draws, in the language in force.
    chart->setAccessibleName(QString::fromStdString(screen_->Captions().Phrase(
        season == Season::Heating ? "Outdoor air load Heating(Winter)" : "Outdoor air load Cooling(Summer)")));
    chart->Refresh();
    chart->show();
    delete slot;
    slot = chart;
  }
}

void CalculationWindow::BuildMenus() {
  const CaptionLookup caption = [this](std::string_view name) { return ShownCaption(screen_->Caption(name)); };
  const FileMenu file = BuildFileMenu(this, caption, DocumentFileCommands(this));
  save_ = file.save;
  file.print->setEnabled(services_.reports != nullptr);
  file.reportPdf->setEnabled(services_.reports != nullptr);
  connect(file.print, &QAction::triggered, this, [this] { PrintCalculationReport(); });
  connect(file.reportPdf, &QAction::triggered, this, [this] { SaveCalculationReportPdf(); });

  QMenu* option = AddMainMenu(this, caption, "mnuOption");
  QAction* units = AddMenuEntry(option, caption, "mnuUnits");
  units->setEnabled(services_.units != nullptr);
  connect(units, &QAction::triggered, this, [this] {
    binder_->ConfirmFocused();  // a typed value is converted, not lost
    services_.units->Show(this);
  });
  // The calculation takes the edited prices at once.
  connect(AddMenuEntry(option, caption, "mnuPrice"), &QAction::triggered, this, [this] {
    ShowPriceDialog(program_, services_.prompt, this);
    binder_->Run([this] { screen_->PricesChanged(); });
  });

  QMenu* help = AddMainMenu(this, caption, "mnuHelp");
  connect(AddMenuEntry(help, caption, "mnuCalculationHelp"), &QAction::triggered, this, [this] {
    OpenProgramDocument(services_.opener, services_.prompt, program_.AppFolder(), CalculationHelpName());
  });
  help->addSeparator();
  connect(AddMenuEntry(help, caption, "mnuVersion"), &QAction::triggered, this,
          [this] { ShowVersion(services_.prompt); });
}

void CalculationWindow::ConnectButtons() {
  // 0 the calculation report, 3 the pay-back window, 1 the model's sheet
  // of figures, 2 back to the selection screen.
  controls_.buttons[0]->setEnabled(services_.reports != nullptr);
  connect(controls_.buttons[0], &ctlGraphicButton::Click, this, [this] { PrintCalculationReport(); });
  connect(controls_.buttons[3], &ctlGraphicButton::Click, this, [this] { OpenPayBack(); });
  connect(controls_.buttons[1], &ctlGraphicButton::Click, this, [this] { OpenSpecification(); });
  connect(controls_.buttons[2], &ctlGraphicButton::Click, this, [this] { SwitchToSelection(); });
}

// The pay-back window need not be open: the screen keeps its texts and graph
// current in every recalculation.
void CalculationWindow::PrintCalculationReport() {
  binder_->ConfirmFocused();  // the report shows what was typed
  PrintReport(services_, [this] { return BuildCalculationReport(*screen_); }, ReportSources{nullptr, screen_.get()});
  activateWindow();
}

void CalculationWindow::SaveCalculationReportPdf() {
  binder_->ConfirmFocused();
  SaveReportPdf(services_, [this] { return BuildCalculationReport(*screen_); }, ReportSources{nullptr, screen_.get()},
                document_ ? document_->CurrentFile() : std::string(), {});
  activateWindow();
}

void CalculationWindow::RefreshMenus() {
  if (save_ && document_) save_->setEnabled(document_->SaveEnabled());
}

// Without a chosen model the name is empty and nothing opens.
void CalculationWindow::OpenSpecification() {
  const CalculationState& calculation = screen_->State();
  OpenProgramDocument(services_.opener, services_.prompt, program_.AppFolder(),
                      SpecificationSheetName(calculation.CalcModel, calculation.CalcFrequencyText));
}

void CalculationWindow::Load() {
  const bool wasEnabled = screen_->EventsEnabled();
  screen_->Open();
  screen_->SetEventsEnabled(wasEnabled);
  binder_->Refresh();
}

void CalculationWindow::SwitchToSelection() {
  binder_->ConfirmFocused();
  // The other screen opens first (it makes itself the active system), so
  // this close asks no "Stop" question.
  program_.SwitchMainScreens(
      [this] { OpenSelectionWindow(program_, services_); },
      [this] {
        switching_ = true;
        close();
        switching_ = false;
      });
}

void CalculationWindow::closeEvent(QCloseEvent* event) {
  binder_->ConfirmFocused();
  // The outer size in whole twips, as the next opening takes it.
  const QRect outer = frameGeometry();
  const auto reason =
      switching_ ? CalculationDocument::CloseReason::SwitchToSelection : CalculationDocument::CloseReason::User;
  bool close = false;
  binder_->Run([&] {
    close = document_->Close(reason, PixelsToTwips(*this, outer.height()), PixelsToTwips(*this, outer.width()));
  });
  if (!close) {
    event->ignore();
    activateWindow();
    return;
  }
  if (services_.units) services_.units->Unload();  // writes the units
  if (payBack_) payBack_->close();
  event->accept();
}

CalculationWindow* OpenCalculationWindow(ProgramSessions program, WindowServices services) {
  program.SetActiveSystem(1);
  auto* window = ShowMainWindow(new CalculationWindow(program, services));
  window->activateWindow();
  return window;
}

}  // namespace vs
