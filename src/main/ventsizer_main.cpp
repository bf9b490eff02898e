// ventsizer: starts the program, runs the start routine, shows the launcher.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include "app/qt/qt_prompt.h"
#include "app/startup.h"
#include "ui/widgets/launcher_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vs::AppState state;
  vs::QtPrompt prompt;

  bool started;
  {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    started = vs::StartUp(state, QCoreApplication::applicationDirPath().toStdString(),
                          QLocale::system().toString(0.1).toStdString(), prompt);
    QGuiApplication::restoreOverrideCursor();
  }
  if (!started) return 0;

  vs::LauncherWindow launcher(state, prompt);
  launcher.show();
  return app.exec();
}
