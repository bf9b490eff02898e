/*
 * Keeps a window's children in proportion as the window is resized. RecordLayout takes a snapshot
 * of every descendant that is not a window of its own, storing its geometry and point size, along
 * with the window's size and font. The event filter installed by the constructor calls ApplyLayout
 * on each resize. ApplyLayout scales positions by the width and height ratios and fonts by the
 * smaller ratio, always working from the snapshot. The applying_ flag stops a resize raised during
 * scaling from starting a second pass.
 */
#include "ui/widgets/price/screen_scaling.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include "core/numbers.h"

namespace vs {
namespace {

bool IsLine(const QWidget* w) {
  const auto* frame = qobject_cast<const QFrame*>(w);
  return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

int Whole(double v) { return ToInt32Saturated(v); }

// The smallest size a scaled font gets: a shrunken window never asks for a
// size of 0 or less, which the font system refuses.
constexpr double kSmallestPoints = 1.0;

// A recorded size of 0 stands for a font not set in points: pointSizeF gives -1 for such a font,
// and RecordLayout clamps that to 0. So that font is left alone.
void ScaleFont(QWidget* w, double recorded, double rf) {
  if (recorded <= 0) return;
  QFont f = w->font();
  f.setPointSizeF(std::max(recorded * rf, kSmallestPoints));
  w->setFont(f);
}

}  // namespace

ScreenScaling::ScreenScaling(QWidget* window) : QObject(window), window_(window) {
  RecordLayout();
  window_->installEventFilter(this);
}

void ScreenScaling::RecordLayout() {
  children_.clear();
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (w->isWindow()) continue;  // a popup or dialog of its own
    Entry e;
    e.widget = w;
    e.line = IsLine(w);
    const QRect g = w->geometry();
    e.left = g.x();
    e.top = g.y();
    // A line stores its far end point (x + width) instead of its width. Each end is then rounded
    // on its own, for example x 10, width 100 at rx 1.5 gives the end points 15 and 165, so a
    // width of 150.
    e.width = e.line ? g.x() + g.width() : g.width();
    e.height = e.line ? g.y() + g.height() : g.height();
    if (!e.line) e.pointSize = std::max(w->font().pointSizeF(), 0.0);
    children_.push_back(e);
  }
  size_ = window_->size();
  pointSize_ = std::max(window_->font().pointSizeF(), 0.0);
}

void ScreenScaling::ApplyLayout() {
  // An empty recorded size would divide by zero, and a minimised window reports a size that is not
  // its real one.
  if (size_.width() <= 0 || size_.height() <= 0 || window_->isMinimized()) return;
  // size_ is a QSizeF, so the ratio is not cut to a whole number: a recorded width of 800 shown at
  // 1000 gives rx 1.25.
  const double rx = window_->width() / size_.width();
  const double ry = window_->height() / size_.height();
  if (rx <= 0 || ry <= 0) return;
  // With rx 1.25 and ry 1.1, rf is 1.1, so a recorded 9 pt font becomes 9.9 pt and the text fits
  // the tighter direction.
  const double rf = std::min(rx, ry);
  applying_ = true;
  ScaleFont(window_, pointSize_, rf);
  for (const Entry& e : children_) {
    QWidget* w = e.widget;
    // QPointer turns null when its widget is deleted.
    if (!w) continue;  // gone since the snapshot
    if (e.line) {
      const int x1 = Whole(e.left * rx), y1 = Whole(e.top * ry);
      w->setGeometry(x1, y1, Whole(e.width * rx) - x1, Whole(e.height * ry) - y1);
      continue;
    }
    ScaleFont(w, e.pointSize, rf);
    w->setGeometry(Whole(e.left * rx), Whole(e.top * ry), Whole(e.width * rx), Whole(e.height * ry));
    // A self-sizing label fits its text in the scaled font.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->property("autoSize").toBool()) label->adjustSize();
  }
  applying_ = false;
}

bool ScreenScaling::eventFilter(QObject* watched, QEvent* event) {
  // The event is passed on, never consumed, so the window still handles its own resize.
  if (watched == window_ && event->type() == QEvent::Resize && !applying_) ApplyLayout();
  return QObject::eventFilter(watched, event);
}

}  // namespace vs
