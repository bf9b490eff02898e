/*
 * Creates the menu-bar menus and entries of a main window, each with its control name as
 * objectName and its text from the caption lookup. BuildFileMenu adds File's entries in a fixed
 * order with two separators. It connects New, Open, Save and Save as to the given commands and
 * Exit to the window's close, and hands back Save, Print and the PDF entry for the caller to wire
 * or enable.
 */
#include "ui/widgets/common/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vs {

QAction* AddMenuEntry(QMenu* menu, const CaptionLookup& caption, const char* name) {
  QAction* action = menu->addAction(caption(name));
  action->setObjectName(name);
  return action;
}

QMenu* AddMainMenu(QMainWindow* window, const CaptionLookup& caption, const char* name) {
  QMenu* menu = window->menuBar()->addMenu(caption(name));
  menu->setObjectName(name);
  return menu;
}

FileMenu BuildFileMenu(QMainWindow* window, const CaptionLookup& caption, const FileMenuCommands& commands) {
  QMenu* file = AddMainMenu(window, caption, "mnuFile");
  FileMenu made;
  // The window is the connection's context, so each command lambda is disconnected once the window
  // is destroyed.
  QObject::connect(AddMenuEntry(file, caption, "mnuNew"), &QAction::triggered, window, commands.newFile);
  QObject::connect(AddMenuEntry(file, caption, "mnuOpen"), &QAction::triggered, window, commands.open);
  made.save = AddMenuEntry(file, caption, "mnuSave");
  QObject::connect(made.save, &QAction::triggered, window, commands.save);
  QObject::connect(AddMenuEntry(file, caption, "mnuSaveAs"), &QAction::triggered, window, commands.saveAs);
  file->addSeparator();
  made.print = AddMenuEntry(file, caption, "mnuPrint");
  made.reportPdf = AddMenuEntry(file, caption, "mnuReportPdf");
  file->addSeparator();
  QObject::connect(AddMenuEntry(file, caption, "mnuExit"), &QAction::triggered, window, &QWidget::close);
  return made;
}

}  // namespace vs
