// launcher_window_shot <program folder> <launcher.png>
// Opens the launcher over the data and "Def.ini" of the program folder (it
// chooses the stored language as it loads), shows it and saves what it shows.
// Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>

#include "shot_program.h"
#include "ui/widgets/launcher/launcher_window.h"

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "launcher_window_shot <program folder> <launcher.png>")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;
  vs::LauncherWindow launcher(program.state, program.prompt);
  launcher.show();
  QApplication::processEvents();
  const bool saved = launcher.grab().save(QString::fromLocal8Bit(argv[2]));
  launcher.model().Exit();  // nothing is stored
  return saved ? 0 : 1;
}
