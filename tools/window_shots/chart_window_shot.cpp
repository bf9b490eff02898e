// chart_window_shot <program folder> <chart.png> [outdoor °C] [--heaters] [--models <models.png>]
// Opens the selection window over the data and "Def.ini" of the program
// folder, puts the outdoor temperature (display unit) on it, opens the chart
// window and saves what it shows; with --models also the preference models
// window. Runs offscreen unless a platform is named.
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
#include "ui/widgets/chart_picture.h"
#include "ui/widgets/chart_window.h"
#include "ui/widgets/preference_window.h"
#include "ui/widgets/selection_binder.h"
#include "ui/widgets/selection_window.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: chart_window_shot <program folder> <chart.png> [outdoor] [--heaters] [--models <png>]\n");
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
  const char* modelsShot = nullptr;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--heaters") == 0) {
      window.Binder().Run([&] { window.Screen().ChooseInletHeater(0); });
    } else if (std::strcmp(argv[i], "--models") == 0 && i + 1 < argc) {
      modelsShot = argv[++i];
    } else {
      window.Binder().Run([&] {
        window.Screen().Type(vs::SelField::OutdoorTemp, argv[i]);
        window.Screen().Confirm(vs::SelField::OutdoorTemp);
      });
    }
  }
  vs::ChartWindow& chart = window.OpenChart();
  QApplication::processEvents();
  bool saved = chart.grab().save(QString::fromLocal8Bit(argv[2]));
  if (modelsShot) {
    window.OpenPreferences();
    QApplication::processEvents();
    saved = window.Preferences().grab().save(QString::fromLocal8Bit(modelsShot)) && saved;
  }
  window.hide();
  chart.hide();
  return saved ? 0 : 1;
}
