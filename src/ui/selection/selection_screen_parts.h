// Pieces the selection screen's source files share: the scoped guards of its
// event flag and of the outcome an operation records, and the spin's
// whole-number rule. Not for use outside the screen.
#pragma once

#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "ui/selection/selection_screen.h"

namespace vs {

// Keeps the screen's events off for a scope, so that filling controls does
// not compute, and gives back the value it found: every caller that turns
// them off wants them as they were afterwards.
class SelectionScreen::EventsOff {
 public:
  explicit EventsOff(SelectionScreen& screen) : screen_(screen), was_(screen.eventsEnabled_) {
    screen_.eventsEnabled_ = false;
  }
  ~EventsOff() { screen_.eventsEnabled_ = was_; }
  EventsOff(const EventsOff&) = delete;
  EventsOff& operator=(const EventsOff&) = delete;

 private:
  SelectionScreen& screen_;
  bool was_;
};

// Collects what one public operation changed. Operations call each other
// (an option confirms a field); only the outermost owns the outcome, the
// inner ones record into it and hand back an empty one.
class SelectionScreen::Recording {
 public:
  explicit Recording(SelectionScreen& screen) : screen_(screen), owner_(screen.outcome_ == nullptr) {
    if (owner_) screen_.outcome_ = &own_;
  }
  ~Recording() {
    if (owner_) screen_.outcome_ = nullptr;
  }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  bool Owner() const { return owner_; }
  SelectionOutcome Take() {
    if (!owner_) return {};
    owner_ = false;
    screen_.outcome_ = nullptr;
    return std::move(own_);
  }

 private:
  SelectionScreen& screen_;
  bool owner_;
  SelectionOutcome own_;
};

// The field value a spin value stands for, and back. A scale below 1 (tens
// of watts) divides by its inverse, which is exact (1 / 0.1 is 10), so the
// inexact 0.1 never enters a product.
inline double SpinToValue(double spin, double scale) { return scale >= 1 ? spin / scale : spin * (1 / scale); }
inline double ValueToSpin(double value, double scale) { return scale >= 1 ? value * scale : value / (1 / scale); }

}  // namespace vs
