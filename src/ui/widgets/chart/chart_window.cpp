// The chart window (see chart_window.h).
#include "ui/widgets/chart/chart_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>
#include <vector>

#include "app/file_dialogs.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "core/prompt.h"
#include "lang/phrase_list.h"
#include "ui/charts/chart_screen.h"
#include "ui/screen/accessible_text.h"
#include "ui/widgets/common/accessible_names.h"
#include "ui/widgets/chart/chart_picture.h"
#include "ui/widgets/price/price_window.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/screen_binder.h"
#include "ui/widgets/common/window_language.h"

namespace vs {
namespace {

constexpr const char* kSection = "Form3";
// A stored side beyond this (50 inches) comes from a broken file, not a screen.
constexpr std::int32_t kLargestTwips = 50 * 1440;
// Below this (a quarter inch) the window could not be found again.
constexpr std::int32_t kSmallestTwips = 360;

// The read-out frame and its rows, in twips from the frame's corner.
constexpr int kFrameWidth = 2712;
constexpr int kFrameHeight = 1344;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ChartWindowSize UsableChartWindowSize(std::int32_t height, std::int32_t width) {
  auto usable = [](std::int32_t v) { return v >= kSmallestTwips && v <= kLargestTwips; };
  if (!usable(height) || !usable(width)) return {};
  return {height, width};
}

ChartWindow::ChartWindow(ProgramSessions program, Prompt& prompt, FileDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      program_(program),
      prompt_(prompt),
      dialogs_(dialogs),
      model_(std::make_unique<ChartScreen>(program.Chart())) {
  setObjectName(kObjectName);
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  picture_ = new ChartPicture(
      [this] {
        // The read-out panel lies over the picture's corner: no text goes under it.
        double coveredWidth = 0, coveredHeight = 0;
        if (frame_ && picture_ && picture_->width() > 0 && picture_->height() > 0) {
          coveredWidth = static_cast<double>(frame_->width()) / picture_->width();
          coveredHeight = static_cast<double>(frame_->height()) / picture_->height();
        }
        // Drawn in the picture's own face: the language's once the window takes one.
        return ChartScene{model_->Selection(), model_->Units(), model_->Texts(coveredWidth, coveredHeight),
                          picture_ ? picture_->font().family() : QStringLiteral("Arial")};
      },
      this);
  MarkPictureBox(*picture_);
  setCentralWidget(picture_);
  picture_->setAccessibleName(Q(model_->PictureAccessibleName()));
  picture_->setAccessibleDescription(Q(model_->PictureAccessibleDescription()));
  picture_->OnPointer([this](double x, double y) { ShowReadout(x, y); });
  picture_->CopyAction()->setText(Q(model_->Captions().Phrase("Copy")));
  picture_->SaveAsAction()->setText(Q(model_->Captions().Phrase("Save as\xE2\x80\xA6")));
  connect(picture_->CopyAction(), &QAction::triggered, this, &ChartWindow::CopyChart);
  connect(picture_->SaveAsAction(), &QAction::triggered, this, &ChartWindow::SaveChartAs);

  BuildMenu();
  BuildReadoutPanel();
  binder_ = std::make_unique<ScreenBinder>(*this, model_->Captions());
  binder_->OnFill([this] { Fill(); });
  binder_->ApplyLanguage();
  Refresh();
  ApplyStoredSize();
  model_->Open();
}

// Destroyed without closing (its owner went first): the chart is gone all
// the same, and redraw requests must find it closed.
ChartWindow::~ChartWindow() { model_->Close(); }

// Rounded both ways, so a size read and written back stays where it was.
int ChartWindow::Pixels(int twips) const { return TwipsToPixels(*this, twips); }
int ChartWindow::Twips(int pixels) const { return PixelsToTwips(*this, pixels); }

void ChartWindow::BuildMenu() {
  auto add = [this](QMenu* menu, const char* name) {
    QAction* action = menu->addAction(Q(model_->Caption(name)));
    action->setObjectName(name);
    return action;
  };
  QMenu* option = menuBar()->addMenu(Q(model_->Caption("mnuOption")));
  option->setObjectName("mnuOption");
  unitsAction_ = add(option, "mnuUnits");
  unitsAction_->setEnabled(false);
  connect(unitsAction_, &QAction::triggered, this, [this] {
    if (unitsHandler_) unitsHandler_();
  });
  connect(add(option, "mnuPrice"), &QAction::triggered, this, [this] { ShowPriceDialog(program_, prompt_, this); });
  connect(add(option, "mnuModels"), &QAction::triggered, this, [this] {
    if (models_) models_();
  });
}

void ChartWindow::BuildReadoutPanel() {
  frame_ = new QGroupBox(picture_);
  frame_->setObjectName("Frame1");
  frame_->setGeometry(0, 0, Pixels(kFrameWidth), Pixels(kFrameHeight));
  frame_->setAutoFillBackground(true);
  QPalette grey = frame_->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  frame_->setPalette(grey);

  QFont small("Arial");
  small.setPointSizeF(7.5);
  auto* grid = new QGridLayout(frame_);
  // The names take what the values and units leave of the frame's width.
  grid->setContentsMargins(Pixels(30), Pixels(15), Pixels(30), Pixels(30));
  grid->setHorizontalSpacing(Pixels(45));
  grid->setVerticalSpacing(1);
  grid->setColumnStretch(0, 1);
  for (int i = 0; i < 6; ++i) {
    auto* name = new QLabel(frame_);
    name->setObjectName(QString("Label4(%1)").arg(i));
    auto* value = new QLabel(frame_);
    value->setObjectName(QString("Label1(%1)").arg(i));
    value->setFrameShape(QFrame::Box);
    value->setAutoFillBackground(true);
    QPalette white = value->palette();
    white.setColor(QPalette::Window, Qt::white);
    value->setPalette(white);
    value->setFixedWidth(Pixels(600));
    auto* unit = new QLabel(frame_);
    unit->setObjectName(QString("Label3(%1)").arg(i));
    for (QLabel* label : {name, value, unit}) label->setFont(small);
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(name, i, 0);
    grid->addWidget(value, i, 1);
    grid->addWidget(unit, i, 2);
    values_[static_cast<std::size_t>(i)] = value;
    units_[static_cast<std::size_t>(i)] = unit;
  }

  // The texts of the two load markers: hidden, kept for the language files.
  for (int index : {4, 5}) {
    auto* label = new QLabel(picture_);
    label->setObjectName(QString("Label2(%1)").arg(index));
    label->hide();
  }
}

void ChartWindow::Fill() {
  const ChartReadoutValues& values = model_->Readout();
  for (std::size_t i = 0; i < values.size(); ++i) {
    values_[i]->setText(Q(values[i]));
    ShowResultAccessibly(values_[i], Q(model_->ReadoutAccessibleName(static_cast<int>(i))),
                         Q(model_->ReadoutAccessibleValue(static_cast<int>(i))));
  }
}

void ChartWindow::Refresh() {
  binder_->Refresh();
  // The names and units may have grown with the language or the units.
  FitReadoutFrame();
}

void ChartWindow::FitReadoutFrame() {
  // At least the design size, and wide enough for the names and units in
  // full in any language, font and unit.
  const QSize fit = frame_->sizeHint();
  frame_->setGeometry(0, 0, std::max(Pixels(kFrameWidth), fit.width()), std::max(Pixels(kFrameHeight), fit.height()));
}

void ChartWindow::ApplyStoredSize() {
  std::int32_t height = kDesignHeight;
  std::int32_t width = kDesignWidth;
  LoadWindowSize(program_.SettingsPath(), kSection, height, width, program_.DecimalSeparator());
  const ChartWindowSize size = UsableChartWindowSize(height, width);
  outer_ = QSize(Pixels(size.width), Pixels(size.height));
  // The frame is known only once the window is shown; until then the size
  // goes to the inside, and the first show takes the frame off it.
  resize(outer_);
}

void ChartWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (outer_.isEmpty()) return;
  const QSize frame = frameGeometry().size() - size();
  resize(outer_ - frame);
  outer_ = QSize();
}

void ChartWindow::Redraw() {
  if (!model_->IsOpen()) return;
  // The read-out's unit captions follow a unit switch as the chart does.
  model_->FollowUnits();
  Refresh();
  picture_->update();
}

void ChartWindow::ShowReadout(double x, double y) { binder_->Run([&] { model_->Point(x, y); }); }

void ChartWindow::OnUnits(std::function<void()> handler) {
  unitsHandler_ = std::move(handler);
  unitsAction_->setEnabled(static_cast<bool>(unitsHandler_));
}

std::array<QString, 6> ChartWindow::ReadoutUnitTexts() const {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = units_[i]->text();
  return texts;
}

std::array<QString, 6> ChartWindow::ReadoutTexts() const {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = values_[i]->text();
  return texts;
}

void ChartWindow::CopyChart() {
  QGuiApplication::clipboard()->setImage(ChartImage(picture_->Scene(), picture_->size()));
}

void ChartWindow::SaveChartAs() {
  const std::optional<std::string> chosen =
      dialogs_.Show(FileDialogKind::Save, "PNG image (*.png)|*.png|SVG image (*.svg)|*.svg", program_.AppFolder());
  if (!chosen || chosen->empty()) return;
  std::string path = *chosen;
  const QString suffix = QFileInfo(Q(path)).suffix().toLower();
  if (suffix != "png" && suffix != "svg") path += ".png";
  if (QFileInfo::exists(Q(path)) &&
      prompt_.Ask(path + " already exists. Replace it?", {}, PromptButtons::YesNo, PromptIcon::Question,
                  PromptAnswer::No) != PromptAnswer::Yes)
    return;
  if (const WriteResult written = SaveChartPicture(picture_->Scene(), picture_->size(), path); !written)
    prompt_.Tell(written.message, PromptIcon::Exclamation);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
  // The outer size, frame and title bar included, is the one kept.
  const QRect outer = frameGeometry();
  const SettingsWriteResult saved =
      SaveWindowSize(program_.SettingsPath(), kSection, Twips(outer.height()), Twips(outer.width()));
  model_->Close();
  if (!saved) prompt_.Tell(saved.Error, PromptIcon::Exclamation);
  event->accept();
}

void ChartWindow::changeEvent(QEvent* event) {
  // Losing the focus empties the read-out: the pointer is elsewhere now.
  // (isActiveWindow would count the selection window, its parent, as this.)
  if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this && binder_)
    binder_->Run([this] { model_->Leave(); });
  QMainWindow::changeEvent(event);
}

}  // namespace vs
