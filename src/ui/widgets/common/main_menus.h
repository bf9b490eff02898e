// The menus both main screens share: File with New, Open, Save, Save as,
// Print and Exit over the screen's document, and the helpers that name each
// menu and entry. Each action carries its control name as objectName and the
// screen's caption for it.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QAction;
class QMainWindow;
class QMenu;

namespace vs {

using CaptionLookup = std::function<QString(std::string_view objectName)>;

// Adds an entry named `name` with its caption.
QAction* AddMenuEntry(QMenu* menu, const CaptionLookup& caption, const char* name);

// A menu of the window's menu bar, named `name`, with its caption.
QMenu* AddMainMenu(QMainWindow* window, const CaptionLookup& caption, const char* name);

struct FileMenuCommands {
  std::function<void()> newFile;
  std::function<void()> open;
  std::function<void()> save;
  std::function<void()> saveAs;
};

struct FileMenu {
  QAction* save = nullptr;
  QAction* print = nullptr;
  QAction* reportPdf = nullptr;
};

// File > New, Open, Save, Save as, Print, Save report as PDF, Exit; Exit
// closes the window. Print and the PDF entry are returned unconnected.
FileMenu BuildFileMenu(QMainWindow* window, const CaptionLookup& caption, const FileMenuCommands& commands);

// The File commands of a main window over its document, run through its
// binder. Open replaces every input, so a text still being typed is not
// taken first; Save and Save as write what the screen shows, so it is.
// A dialog or message box takes the focus; the form gets it back.
template <class MainWindow>
FileMenuCommands DocumentFileCommands(MainWindow* window) {
  auto operation = [window](auto run, bool confirmFirst) {
    return [window, run, confirmFirst] {
      if (confirmFirst) window->Binder().ConfirmFocused();
      window->Binder().Run([window, run] { run(window->Document()); });
      window->activateWindow();
    };
  };
  return {.newFile = [window] { window->Binder().Run([window] { window->Document().New(); }); },
          .open = operation([](auto& document) { document.Open(); }, false),
          .save = operation([](auto& document) { document.Save(); }, true),
          .saveAs = operation([](auto& document) { document.SaveAs(); }, true)};
}

}  // namespace vs
