// The menus both main screens share: File with New, Open, Save, Save as,
// Print and Exit, and the Version entry of Help. Each action carries its
// control name as objectName and the screen's caption for it.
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
};

// File > New, Open, Save, Save as, Print, Exit; Exit closes the window.
// Print is returned unconnected.
FileMenu BuildFileMenu(QMainWindow* window, const CaptionLookup& caption, const FileMenuCommands& commands);

}  // namespace vs
