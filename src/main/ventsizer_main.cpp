// ventsizer: starts the program, runs the start routine, shows the launcher.
// The desktop services (message boxes, file dialogs, the document viewer,
// the clock, the reports) are made here and handed to the windows that need
// them.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include "app/clock.h"

#include "app/qt/qt_file_dialogs.h"
#include "app/qt/qt_prompt.h"
#include "app/qt/xdg_document_opener.h"
#include "app/startup.h"
#include "reports/report_printer.h"
#include "ui/widgets/launcher/launcher_window.h"
#include "ui/widgets/units/units_dialog_host.h"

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

  vs::QtFileDialogs dialogs;
  vs::XdgDocumentOpener opener(prompt);
  // Loaded hidden now, shown from the windows' Units menus.
  vs::UnitsDialogHost units(state, prompt);
  units.Load();
  // Filled reports go to the user's cache, where old ones are cleared.
  vs::SystemClock clock;
  vs::ReportPrinter reports(
      prompt, opener, clock, state.AppFolder + "Template",
      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() + "/ventsizer/reports");
  // The program ends when its last window closes: the launcher, or the
  // screen it opened.
  vs::LauncherWindow launcher(state, prompt, vs::WindowServices{prompt, dialogs, opener, &units, &reports});
  launcher.show();
  return app.exec();
}
