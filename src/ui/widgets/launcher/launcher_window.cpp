#include "ui/widgets/launcher/launcher_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt/qt_prompt.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/screen_binder.h"
#include "ui/widgets/units/units_dialog_host.h"
#include "ui/widgets/selection/selection_window.h"

namespace vs {

LauncherWindow::LauncherWindow(ProgramSessions program, Prompt& prompt, std::optional<WindowServices> services,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      program_(program),
      services_(services),
      model_(program.Launcher(prompt)) {
  setObjectName("Form11");
  QtPrompt::SetApplicationTitle(LauncherScreen::kCaption);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(this);
  label->setObjectName("Label1");
  language_ = new QComboBox(this);
  language_->setObjectName("cboLanguage");
  language_->setEditable(false);
  label->setBuddy(language_);
  layout->addWidget(label);
  layout->addWidget(language_);
  layout->addSpacing(12);

  for (int i = 0; i < 3; ++i) {
    commands_[i] = new QPushButton(this);
    commands_[i]->setObjectName(QString("Command1(%1)").arg(i));
    commands_[i]->setMinimumHeight(32);
    layout->addWidget(commands_[i]);
    connect(commands_[i], &QPushButton::clicked, this, [this, i] { OnCommand(i); });
  }
  setMinimumWidth(320);

  binder_ = std::make_unique<ScreenBinder>(*this, model_->Captions());
  binder_->OnFill([this] { Fill(); });
  // The stored language is chosen by the load; the window then shows it.
  model_->Load();
  binder_->ApplyLanguage();
  binder_->Refresh();
  connect(language_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (!binder_->Refreshing()) ChooseLanguage(index);
  });

  adjustSize();
  CentreOnScreen(*this);
}

LauncherWindow::~LauncherWindow() = default;

void LauncherWindow::Fill() {
  QStringList names;
  for (const auto& name : model_->Languages()) names << QString::fromStdString(name);
  QStringList shown;
  for (int i = 0; i < language_->count(); ++i) shown << language_->itemText(i);
  if (shown != names) {
    language_->clear();
    language_->addItems(names);
  }
  language_->setCurrentIndex(model_->SelectedIndex());
  for (int i = 0; i < 2; ++i) commands_[i]->setEnabled(model_->SystemAvailable(i) && services_.has_value());
}

void LauncherWindow::ChooseLanguage(int index) {
  const bool loaded = model_->ChooseLanguage(index);
  // The launcher shows the language at once (a failed one fell back to
  // English); windows loaded later show it too.
  binder_->ApplyLanguage();
  binder_->Refresh();
  adjustSize();
  if (!loaded) return;
  // The units dialog is loaded again (its close writes the units) to show the language.
  if (services_ && services_->units) services_->units->Reload();
  if (languageChanged_) languageChanged_();
}

void LauncherWindow::OnCommand(int index) {
  if (index == 0 && services_) {
    // The selection screen opens with its events off while it loads; the
    // launcher then closes without ending the program.
    OpenSelectionWindow(program_, *services_);
    openedSystem_ = true;
    close();
  } else if (index == 1 && services_) {
    // The same for the calculation screen.
    OpenCalculationWindow(program_, *services_);
    openedSystem_ = true;
    close();
  } else if (index == 2) {
    model_->Exit();
    close();
  }
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
  // Exit ends the program without storing anything; the close box stores the
  // language and ends it too; after a system was opened the language is
  // stored and the program goes on in that screen.
  const bool endProgram = model_->Close(!openedSystem_);
  event->accept();
  if (endProgram) QApplication::quit();
}

}  // namespace vs
