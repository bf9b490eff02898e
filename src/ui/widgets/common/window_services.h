// What a window needs from the desktop besides the program's state:
// message boxes, the open and save dialogs and the document viewer.
// The program passes its desktop forms; tests pass scripted ones.
#pragma once

namespace vs {

class DocumentOpener;
class FileDialogs;
class Prompt;

struct WindowServices {
  Prompt& prompt;
  FileDialogs& dialogs;
  DocumentOpener& opener;
};

}  // namespace vs
