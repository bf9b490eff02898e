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
#include "ui/widgets/selection/selection_window.h"

namespace vs {

LauncherWindow::LauncherWindow(AppState& state, Prompt& prompt, std::optional<WindowServices> services,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      services_(services),
      model_(state, prompt) {
  setObjectName("Form11");
  setWindowTitle(LauncherScreen::kCaption);
  QtPrompt::SetApplicationTitle(LauncherScreen::kCaption);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Language", this);
  label->setObjectName("Label1");
  language_ = new QComboBox(this);
  language_->setObjectName("cboLanguage");
  language_->setEditable(false);
  label->setBuddy(language_);
  layout->addWidget(label);
  layout->addWidget(language_);
  layout->addSpacing(12);

  const char* captions[3] = {"Aerivo Selection", "Aerivo Economical Calculation", "Exit"};
  for (int i = 0; i < 3; ++i) {
    commands_[i] = new QPushButton(captions[i], this);
    commands_[i]->setObjectName(QString("Command1(%1)").arg(i));
    commands_[i]->setMinimumHeight(32);
    layout->addWidget(commands_[i]);
    connect(commands_[i], &QPushButton::clicked, this, [this, i] { OnCommand(i); });
  }
  setMinimumWidth(320);

  filling_ = true;
  model_.Load();
  for (const auto& name : model_.Languages()) language_->addItem(QString::fromStdString(name));
  language_->setCurrentIndex(model_.SelectedIndex());
  filling_ = false;
  connect(language_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (!filling_) model_.ChooseLanguage(index);
  });
  for (int i = 0; i < 2; ++i) commands_[i]->setEnabled(model_.SystemAvailable(i) && services_.has_value());

  adjustSize();
  CentreOnScreen(*this);
}

void LauncherWindow::OnCommand(int index) {
  if (index == 0 && services_) {
    // The selection screen opens with its events off while it loads; the
    // launcher then closes without ending the program.
    OpenSelectionWindow(state_, *services_);
    openedSystem_ = true;
    close();
  } else if (index == 1 && services_) {
    // The same for the calculation screen.
    OpenCalculationWindow(state_, *services_);
    openedSystem_ = true;
    close();
  } else if (index == 2) {
    model_.Exit();
    close();
  }
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
  // Exit ends the program without storing anything; the close box stores the
  // language and ends it too; after a system was opened the language is
  // stored and the program goes on in that screen.
  const bool endProgram = model_.Close(!openedSystem_);
  event->accept();
  if (endProgram) QApplication::quit();
}

}  // namespace vs
