// units_dialog_shot <program folder> <dialog.png> [font face]
// Loads the units dialog over the data and "Def.ini" of the program folder,
// with the language font face given, shows it and saves what it shows.
// Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>

#include "shot_program.h"
#include "ui/widgets/units/units_dialog_host.h"
#include "ui/widgets/units/units_window.h"

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "units_dialog_shot <program folder> <dialog.png> [font face]")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;
  if (argc > 3) program.state.LanguageFontName = argv[3];

  vs::UnitsDialogHost host(program.state, program.prompt);
  host.Show(nullptr);
  QApplication::processEvents();
  const bool saved = host.Window()->grab().save(QString::fromLocal8Bit(argv[2]));
  host.Window()->hide();
  return saved ? 0 : 1;
}
