// chart_window_shot <program folder> <chart.png> [outdoor °C] [--heaters] [--models <models.png>]
// Opens the selection window over the data and "Def.ini" of the program
// folder, puts the outdoor temperature (display unit) on it, opens the chart
// window and saves what it shows; with --models also the preference models
// window. Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "shot_program.h"
#include "ui/widgets/chart/chart_picture.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/preferences/preference_window.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window.h"

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "chart_window_shot <program folder> <chart.png> [outdoor] [--heaters] [--models <png>]")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;

  const std::unique_ptr<vs::SelectionWindow> shown(vs::OpenSelectionWindow(program.state, program.Services()));
  vs::SelectionWindow& window = *shown;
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
