// The spinner's repeat clock on a QTimer, ticking on the user-interface thread.
#pragma once

#include <QTimer>

#include "controls/repeat_timer.h"

namespace vs {

class QtRepeatTimer : public RepeatTimer {
 public:
  QtRepeatTimer();
  void Start(int intervalMs) override;
  void SetInterval(int intervalMs) override;
  void Stop() override;
  bool Active() const override;
  int Interval() const override;

 private:
  QTimer timer_;
};

}  // namespace vs
