// The preference models window (see preference_window.h).
#include "ui/widgets/preferences/preference_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/screen_binder.h"

namespace vs {
namespace {

// The window's fixed outer size in twips, and what its frame and title bar
// take of it.
constexpr int kWidthTwips = 2850;
constexpr int kHeightTwips = 3840;
constexpr int kFrameTwips = 120;
constexpr int kTitleTwips = 390;

// The rows inside the white box Label24, in twips of the client area.
constexpr int kLeft = 120;
constexpr int kBoxTop = 360;
constexpr int kRowTop = 390;
constexpr int kRowStep = 270;
constexpr int kRowHeight = 240;
constexpr int kBoxWidth = 2190;
constexpr int kScrollWidth = 300;
constexpr int kStripTop = kBoxTop + 8 * kRowStep + 120;

QColor LightYellow() { return {255, 255, 192}; }

}  // namespace

PreferenceWindow::PreferenceWindow(PreferenceSession session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(std::move(session)) {
  setObjectName(kObjectName);
  setFont(QFont("Arial", 9));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  setAutoFillBackground(true);
  setFixedSize(Pixels(kWidthTwips - kFrameTwips), Pixels(kHeightTwips - kFrameTwips - kTitleTwips));
  Build();
  binder_ = std::make_unique<ScreenBinder>(*this, model_.Captions());
  binder_->OnFill([this] { Fill(); });
  binder_->ApplyLanguage();
}

PreferenceWindow::~PreferenceWindow() = default;

int PreferenceWindow::Pixels(int twips) const { return TwipsToPixels(*this, twips); }

void PreferenceWindow::Build() {
  auto place = [this](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Pixels(x), Pixels(y), Pixels(width), Pixels(height));
  };
  auto* title = new QLabel(this);
  title->setObjectName("Label25(0)");
  QFont bold = font();
  bold.setBold(true);
  title->setFont(bold);
  place(title, kLeft, 60, kWidthTwips - 2 * kLeft - kFrameTwips, 285);

  auto* box = new QLabel(this);
  box->setObjectName("Label24");
  box->setFrameShape(QFrame::Box);
  box->setAutoFillBackground(true);
  QPalette white = box->palette();
  white.setColor(QPalette::Window, Qt::white);
  box->setPalette(white);
  place(box, kLeft, kBoxTop, kBoxWidth, 8 * kRowStep + 60);

  auto* strip = new QFrame(this);
  strip->setObjectName("Shape2");
  strip->setAutoFillBackground(true);
  QPalette yellow = strip->palette();
  yellow.setColor(QPalette::Window, LightYellow());
  strip->setPalette(yellow);
  place(strip, kLeft, kStripTop, kBoxWidth + kScrollWidth, 330);

  for (int r = 0; r <= PreferenceScreen::kRows; ++r) {
    const int y = r == 0 ? kStripTop + 45 : kRowTop + (r - 1) * kRowStep;
    auto* check = new QCheckBox(this);
    check->setObjectName(QString("Check2(%1)").arg(r));
    place(check, kLeft + 60, y, 255, kRowHeight);
    auto* name = new QLabel(this);
    name->setObjectName(QString("Label23(%1)").arg(r));
    place(name, kLeft + 360, y, kBoxWidth - 420, kRowHeight);
    boxes_[static_cast<std::size_t>(r)] = check;
    names_[static_cast<std::size_t>(r)] = name;
    // Only the user's clicks run the click rule; the program's own settings
    // of the boxes (scrolling, refilling) are made with signals blocked.
    connect(check, &QCheckBox::clicked, this, [this, r](bool checked) { binder_->Run([&] { model_.Click(r, checked); }); });
  }

  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName("VScroll1");
  scroll_->setAccessibleName(QStringLiteral("Preference model rows"));
  place(scroll_, kLeft + kBoxWidth, kBoxTop, kScrollWidth, 8 * kRowStep + 60);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { binder_->Run([&] { model_.Scroll(value); }); });

  auto* ok = new QPushButton(this);
  ok->setObjectName("Command1");
  place(ok, 870, kStripTop + 360, 990, 300);
  connect(ok, &QPushButton::clicked, this, [this] { Hide(); });
}

void PreferenceWindow::Refresh() { binder_->Refresh(); }

void PreferenceWindow::Fill() {
  const QSignalBlocker blockScroll(scroll_);
  scroll_->setRange(model_.ScrollMin(), model_.ScrollMax());
  scroll_->setPageStep(PreferenceScreen::kRows);
  scroll_->setValue(model_.ScrollValue());
  scroll_->setEnabled(model_.ScrollEnabled());
  for (int r = 0; r <= PreferenceScreen::kRows; ++r) {
    const PreferenceScreen::Row& row = model_.Box(r);
    QCheckBox* check = Box(r);
    const QSignalBlocker blockBox(check);
    const QString name = QString::fromStdString(row.name);
    check->setChecked(row.checked);
    check->setVisible(row.visible);
    check->setEnabled(row.enabled);
    check->setAccessibleName(name);
    names_[static_cast<std::size_t>(r)]->setText(name);
    names_[static_cast<std::size_t>(r)]->setEnabled(row.enabled);
  }
}

void PreferenceWindow::Present(Qt::WindowModality modality) {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  model_.Show();
  Refresh();
  setWindowModality(modality);
  if (!placed_) {
    // Loaded: in the middle of the screen; later showings keep the place.
    CentreOnScreen(*this);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void PreferenceWindow::ShowModal() { Present(Qt::ApplicationModal); }
void PreferenceWindow::ShowModeless() { Present(Qt::NonModal); }

void PreferenceWindow::RefillIfShown() {
  if (!isVisible()) return;
  model_.Refill();
  Refresh();
}

void PreferenceWindow::Hide() {
  model_.Ok();
  hide();
}

// Escape hides the window as "OK" does.
void PreferenceWindow::reject() { Hide(); }

void PreferenceWindow::CloseWithScreen() {
  // This window reports no failed write: the selection screen's close
  // writes "Form1" as well, and tells a failure.
  if (model_.Loaded()) model_.Close();
  hide();
}

void PreferenceWindow::closeEvent(QCloseEvent* event) {
  // The close box unloads the window: the marks are written, and the next
  // showing starts at the top of the list.
  CloseWithScreen();
  event->accept();
}

}  // namespace vs
