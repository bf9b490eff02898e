// How the launcher and the switches show a main screen's window: it deletes
// itself when it closes, its load runs with events off, and it gets its
// events once it is shown.
#pragma once

#include <Qt>

namespace vs {

template <class MainWindow>
MainWindow* ShowMainWindow(MainWindow* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Screen().SetEventsEnabled(false);
  window->Load();
  window->show();
  window->Screen().SetEventsEnabled(true);
  return window;
}

}  // namespace vs
