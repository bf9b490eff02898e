// The units dialog (see units_window.h).
#include "ui/widgets/units/units_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/busy_pointer.h"
#include "ui/widgets/common/screen_binder.h"

namespace vs {
namespace {

// Converts the model's std::string names and captions into the QString form the widgets take;
// fromStdString reads them as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The order matters: Build creates the frames, options and OK with their object names before the
// binder and ApplyAccessibleNames use the dialog. The option lambda and ShowChosen both
// dereference binder_, so the binder exists before any option is checked. model_.Load runs before
// ShowChosen, so the buttons show the loaded units.
UnitsWindow::UnitsWindow(UnitsSession session, QWidget* parent)
    : QDialog(parent), model_(std::move(session)) {
  setObjectName(kObjectName);
  setModal(true);
  // A fixed frame with neither minimise nor maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(QFont("Arial", 9));
  Build();
  binder_ = std::make_unique<ScreenBinder>(*this, model_.Captions());
  // ShowChosen becomes the binder's fill step, so every Refresh of the binder ends by checking the
  // model's choices.
  binder_->OnFill([this] { ShowChosen(); });
  model_.Load();
  binder_->ApplyLanguage();
  ApplyAccessibleNames();
  ShowChosen();
  // The layout sizes the dialog to its captions in whatever language.
  adjustSize();
  CentreOnScreen(*this);
}

UnitsWindow::~UnitsWindow() = default;

void UnitsWindow::Build() {
  auto* frames = new QHBoxLayout;
  for (UnitKind kind : kUnitKinds) {
    // The kind's enum value indexes frames_ and groups_, so it must stay below four, the arrays'
    // size.
    const auto k = static_cast<std::size_t>(kind);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(Q(UnitsScreen::FrameName(kind)));
    auto* column = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < UnitsScreen::OptionCount(kind); ++i) {
      auto* option = new QRadioButton(frame);
      option->setObjectName(Q(UnitsScreen::OptionName(kind, i)));
      // The button id is the option's position, so Chosen(kind) and the id from idToggled map
      // straight to a button; the third option has id 2.
      group->addButton(option, i);
      column->addWidget(option);
    }
    column->addStretch(1);
    // A click runs once the option is selected, never for the one it leaves.
    connect(group, &QButtonGroup::idToggled, this, [this, kind](int id, bool checked) {
      // Refreshing() is true while ShowChosen checks buttons, so the model's own choices are not
      // fed back into Choose.
      if (checked && !binder_->Refreshing()) OptionSelected(kind, id);
    });
    frames->addWidget(frame);
    frames_[k] = frame;
    groups_[k] = group;
  }

  ok_ = new QPushButton(this);
  ok_->setObjectName("Command1");
  ok_->setDefault(true);
  ok_->setMinimumWidth(90);
  connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  // SetFixedSize pins the dialog to the layout's size hint, which matches the fixed frame set in
  // the constructor.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UnitsWindow::ApplyAccessibleNames() {
  // Names are looked up by object name, so the names set in Build must match the model's keys.
  for (QGroupBox* frame : frames_) frame->setAccessibleName(Q(model_.AccessibleName(frame->objectName().toStdString())));
  for (QButtonGroup* group : groups_)
    for (QAbstractButton* option : group->buttons())
      option->setAccessibleName(Q(model_.AccessibleName(option->objectName().toStdString())));
  ok_->setAccessibleName(Q(model_.AccessibleName("Command1")));
}

void UnitsWindow::ShowChosen() {
  // The first pass only starts Refresh; the binder calls back here through OnFill with
  // Refreshing() true, and that second pass does the checking.
  if (!binder_->Refreshing()) {
    binder_->Refresh();  // fills through here under the binder's guard
    return;
  }
  // button() gives null for an id with no option, and then that frame's check is left as it was.
  for (UnitKind kind : kUnitKinds)
    if (QAbstractButton* option = groups_[static_cast<std::size_t>(kind)]->button(model_.Chosen(kind)))
      option->setChecked(true);
}

void UnitsWindow::OptionSelected(UnitKind kind, int index) {
  {
    // The busy pointer's scope ends before ShowChosen, so it shows only while Choose works.
    const BusyPointer busy;
    model_.Choose(kind, index);
  }
  // A choice the model did not take (not ready) shows what it holds.
  ShowChosen();
}

void UnitsWindow::PressOk() {
  const bool closeChart = model_.Ok();
  // hide() sends no close event, so OK leaves model_.Close unrun and the dialog stays loaded for
  // the next Show.
  hide();
  if (closeChart && closeChart_) closeChart_();
}

void UnitsWindow::Unload() {
  // hide() would not reach closeEvent, so Close is called here directly.
  model_.Close();
  hide();
}

void UnitsWindow::showEvent(QShowEvent* event) {
  // Each showing activates the model, then reshows its choices, so the buttons match what it holds
  // at that moment.
  model_.Activate();
  ShowChosen();
  QDialog::showEvent(event);
}

void UnitsWindow::closeEvent(QCloseEvent* event) {
  model_.Close();
  QDialog::closeEvent(event);
}

void UnitsWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the dialog as its close box does, writing the units.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    // QDialog's own Escape rejects, which hides without a close event; close() goes through
    // closeEvent, so model_.Close runs.
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vs
