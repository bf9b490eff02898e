// selection_window_shot <program folder> <picture.png> [--heaters]
// Opens the selection window over the data and "Def.ini" of the program
// folder, as the launcher opens it, and saves what it shows. With --heaters
// the inlet heater is set to "Necessary" first, so the heater drawing and
// fields show. Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/null_services.h"
#include "app/startup.h"
#include "core/prompt.h"
#include "ui/widgets/selection_binder.h"
#include "ui/widgets/selection_window.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: selection_window_shot <program folder> <picture.png> [--heaters]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vs::AppState state;
  vs::SilentPrompt prompt;
  if (!vs::StartUp(state, argv[1], "0.1", prompt)) return 1;
  vs::NoFileDialogs dialogs;
  vs::NoDocumentOpener opener;

  vs::SelectionWindow window(state, {prompt, dialogs, opener});
  window.Screen().SetEventsEnabled(false);
  window.Load();
  window.show();
  window.Screen().SetEventsEnabled(true);
  window.FocusInitialField();
  if (argc > 3 && std::strcmp(argv[3], "--heaters") == 0)
    window.Binder().Run([&] { window.Screen().ChooseInletHeater(0); });
  QApplication::processEvents();
  const bool saved = window.grab().save(QString::fromLocal8Bit(argv[2]));
  window.hide();
  return saved ? 0 : 1;
}
