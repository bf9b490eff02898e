// The time of day as the program reads it: the desktop form asks the system,
// tests set it.
#pragma once

#include <ctime>

namespace vs {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() const = 0;
};

class SystemClock : public Clock {
 public:
  std::time_t Now() const override { return std::time(nullptr); }
};

}  // namespace vs
