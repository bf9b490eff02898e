#include "controls/qt_repeat_timer.h"

namespace vs {

QtRepeatTimer::QtRepeatTimer() {
  // The 20 ms repeat is felt; the coarse timer's 5 % slack would make it uneven.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(500);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void QtRepeatTimer::Start(int intervalMs) { timer_.start(intervalMs); }

void QtRepeatTimer::SetInterval(int intervalMs) {
  // QTimer restarts an active timer on a new interval, which is what a tick
  // that shortens the interval wants: the next tick comes one new interval on.
  if (timer_.interval() != intervalMs) timer_.setInterval(intervalMs);
}

void QtRepeatTimer::Stop() { timer_.stop(); }

bool QtRepeatTimer::Active() const { return timer_.isActive(); }

int QtRepeatTimer::Interval() const { return timer_.interval(); }

}  // namespace vs
