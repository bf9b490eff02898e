// The spinner's auto-repeat clock, behind a small interface so that tests
// can fire its ticks by hand instead of waiting.
#pragma once

#include <functional>

namespace vs {

class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Calls `tick` every `intervalMs` until stopped; a new interval applies
  // from the next tick.
  virtual void Start(int intervalMs) = 0;
  virtual void SetInterval(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  virtual int Interval() const = 0;
  void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }

 protected:
  void Fire() {
    if (tick_) tick_();
  }

 private:
  std::function<void()> tick_;
};

}  // namespace vs
