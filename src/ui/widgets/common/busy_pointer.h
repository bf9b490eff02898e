// The busy mouse pointer while the program works (a unit switch, a report),
// given back however the work ends.
#pragma once

#include <QApplication>

namespace vs {

class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace vs
