// What a window needs from the desktop besides the program's state:
// message boxes, the open and save dialogs, the document viewer, the
// units dialog and the reports. The program passes its desktop forms; tests pass scripted ones.
#pragma once

namespace vs {

class DocumentOpener;
class FileDialogs;
class Prompt;
class ReportPrinter;
class UnitsDialogHost;

struct WindowServices {
  Prompt& prompt;
  FileDialogs& dialogs;
  DocumentOpener& opener;
  // The units dialog of the Units menus; none (the menus stay disabled)
  // where a window is made without it.
  UnitsDialogHost* units = nullptr;
  // The reports of Print and "Save report as PDF…"; none (the entries stay
  // disabled) where a window is made without it.
  ReportPrinter* reports = nullptr;
};

}  // namespace vs
