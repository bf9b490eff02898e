#include "controls/graphic_spin.h"

#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "controls/controls_accessibility.h"
#include "controls/picture_style.h"
#include "controls/qt_repeat_timer.h"
#include "core/numbers.h"

namespace vs {
namespace {

constexpr int kFirstDelayMs = 500;
constexpr int kRepeatMs = 20;

QSize PictureSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

// A written text as a whole number: the user's decimal separator first, then
// the invariant point (a program's own "12.5" under a decimal comma).
std::optional<qint32> WholeFromText(const QString& text) {
  const std::string utf8 = text.toStdString();
  const QString point = QLocale().decimalPoint();
  const char sep = point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
  std::optional<double> number = ParseNumber(utf8, sep);
  if (!number && sep != '.') number = ParseNumber(utf8, '.');
  if (!number) return std::nullopt;
  return ToInt32Saturated(*number);
}

}  // namespace

ctlGraphicSpin::ctlGraphicSpin(QWidget* parent) : QWidget(parent) {
  InstallControlsAccessibility();
  // The click takes the focus first, so a text field being edited is
  // confirmed (on its focus-out) before the step changes its value.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  SetRepeatTimer(std::make_unique<QtRepeatTimer>());
  ApplySpinPictures(*this);
}

ctlGraphicSpin::~ctlGraphicSpin() = default;

QString ctlGraphicSpin::pValue() const { return QString::number(value_); }

// A text that is no number leaves the value as it was.
void ctlGraphicSpin::setPValue(const QString& value) {
  if (const auto whole = WholeFromText(value)) value_ = *whole;
}

void ctlGraphicSpin::setPValue(double value) { value_ = ToInt32Saturated(value); }

QString ctlGraphicSpin::pMin() const { return QString::number(min_); }

void ctlGraphicSpin::setPMin(const QString& value) {
  if (const auto whole = WholeFromText(value)) min_ = *whole;
}

QString ctlGraphicSpin::pMax() const { return QString::number(max_); }

void ctlGraphicSpin::setPMax(const QString& value) {
  if (const auto whole = WholeFromText(value)) max_ = *whole;
}

void ctlGraphicSpin::setPNormalPic(const QPixmap& picture) {
  normal_ = picture;
  ApplySize();
  update();
}

void ctlGraphicSpin::setPUpPressedPic(const QPixmap& picture) {
  upPressed_ = picture;
  ApplySize();
  update();
}

void ctlGraphicSpin::setPDownPressedPic(const QPixmap& picture) {
  downPressed_ = picture;
  ApplySize();
  update();
}

const QPixmap& ctlGraphicSpin::ShownPic() const {
  if (half_ == 1) return upPressed_;
  if (half_ == 2) return downPressed_;
  return normal_;
}

void ctlGraphicSpin::SetRepeatTimer(std::unique_ptr<RepeatTimer> timer) {
  if (half_ != 0) Release();
  if (!timer) timer = std::make_unique<QtRepeatTimer>();
  timer_ = std::move(timer);
  timer_->Stop();
  timer_->SetInterval(kFirstDelayMs);
  timer_->OnTick([this] { Tick(); });
}

QSize ctlGraphicSpin::sizeHint() const { return PictureSize(ShownPic()); }

void ctlGraphicSpin::StepOnce(bool up) {
  if (half_ != 0) Release();
  half_ = up ? 1 : 2;
  Step();
  half_ = 0;
  // Last, as a press does: a Change handler may open a box or close the window.
  Announce();
}

void ctlGraphicSpin::SetValueByUser(double value) {
  qint32 whole = ToInt32Saturated(value);
  if (min_ <= max_) whole = std::clamp(whole, min_, max_);
  value_ = whole;
  Announce();
}

void ctlGraphicSpin::Press(int y) {
  // The control is as high as its picture. The middle line belongs to the
  // lower half: y < h / 2, without the division.
  PressHalf(2 * y < height() ? 1 : 2);
}

void ctlGraphicSpin::PressHalf(int half) {
  half_ = half;
  Step();
  timer_->Start(kFirstDelayMs);
  ApplySize();
  update();
  // A press announces itself even when the value sits at its limit.
  Announce();
}

void ctlGraphicSpin::Release() {
  half_ = 0;
  timer_->Stop();
  timer_->SetInterval(kFirstDelayMs);
  ApplySize();
  update();
}

void ctlGraphicSpin::Tick() {
  if (half_ == 0) {
    timer_->Stop();
    return;
  }
  timer_->SetInterval(kRepeatMs);
  if (Step()) Announce();
}

bool ctlGraphicSpin::Step() {
  if (half_ == 1) {
    if (value_ >= max_) return false;
    ++value_;
    return true;
  }
  if (half_ == 2) {
    if (value_ <= min_) return false;
    --value_;
    return true;
  }
  return false;
}

void ctlGraphicSpin::Announce() {
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
  }
  emit Change();
}

void ctlGraphicSpin::ApplySize() {
  const QSize size = PictureSize(ShownPic());
  if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
}

void ctlGraphicSpin::paintEvent(QPaintEvent*) {
  const QPixmap& picture = ShownPic();
  if (picture.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, picture);
}

void ctlGraphicSpin::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const int y = event->position().toPoint().y();
  if (focusPolicy() & Qt::ClickFocus) {
    // A press from the system has been given the focus already; asking again
    // would make a refusing field confirm (and complain) twice.
    if (!event->spontaneous()) setFocus(Qt::MouseFocusReason);
    // The field left behind refused its text and kept the focus (or its
    // confirmation disabled the control): the press no longer applies.
    if (!isEnabled() || !isVisible() || (isActiveWindow() && !hasFocus())) return;
  }
  Press(y);
}

void ctlGraphicSpin::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || half_ == 0) return QWidget::mouseReleaseEvent(event);
  Release();
}

void ctlGraphicSpin::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double click arrives as this event instead of a
  // press; it steps once more, so each click of the pair counts.
  mousePressEvent(event);
}

void ctlGraphicSpin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    StepOnce(event->key() == Qt::Key_Up);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ctlGraphicSpin::focusOutEvent(QFocusEvent* event) {
  // A box that takes the focus while the button is held swallows its
  // release; the repeat must not run on behind it.
  if (half_ != 0) Release();
  QWidget::focusOutEvent(event);
}

void ctlGraphicSpin::hideEvent(QHideEvent* event) {
  if (half_ != 0) Release();
  QWidget::hideEvent(event);
}

void ctlGraphicSpin::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled() && half_ != 0) Release();
  QWidget::changeEvent(event);
}

void ctlGraphicSpin::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplySize();
}

}  // namespace vs
