// selection_window_shot <program folder> <picture.png> [--heaters]
// Opens the selection window over the data and "Def.ini" of the program
// folder, as the launcher opens it, and saves what it shows. With --heaters
// the inlet heater is set to "Necessary" first, so the heater drawing and
// fields show. Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "shot_program.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window.h"

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "selection_window_shot <program folder> <picture.png> [--heaters]")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;

  const std::unique_ptr<vs::SelectionWindow> shown(vs::OpenSelectionWindow(program.state, program.Services()));
  vs::SelectionWindow& window = *shown;
  if (argc > 3 && std::strcmp(argv[3], "--heaters") == 0)
    window.Binder().Run([&] { window.Screen().ChooseInletHeater(0); });
  QApplication::processEvents();
  const bool saved = window.grab().save(QString::fromLocal8Bit(argv[2]));
  window.hide();
  return saved ? 0 : 1;
}
