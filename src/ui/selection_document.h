// The selection screen's File menu and close sequence: New, Open, Save,
// Save as with their dialogs and questions, the selection defaults and the
// preferences written when the screen closes. The window confirms the
// focused field first and then calls these.
#pragma once

#include <string>

#include "ui/selection_outcome.h"

namespace vs {

class FileDialogs;
class Prompt;
class SelectionScreen;

struct SelectionDocumentSession {
  SelectionScreen& screen;
  Prompt& prompt;
  FileDialogs& dialogs;
  std::string appFolder;     // where the dialogs start
  std::string settingsPath;  // "Def.ini"
};

class SelectionDocument {
 public:
  explicit SelectionDocument(SelectionDocumentSession session);

  SelectionOutcome New();
  // The open dialog, then the file; true when a file was read. A failed read
  // tells "Cannot Open The File" and changes nothing, the current file
  // included.
  bool Open();
  bool OpenFile(const std::string& path);
  // Writes the current file; without one, runs Save as.
  bool Save();
  // The save dialog, the ".aer" extension, "Confirm File Overwite", the write.
  bool SaveAs();
  // Writes the selection file at `path`; a failed write tells which file and
  // why, and leaves the old file and the unsaved mark.
  bool SaveFile(const std::string& path);

  bool SaveEnabled() const;
  // The file of the last successful Open or Save as; empty after New.
  const std::string& CurrentFile() const { return currentFile_; }

  enum class CloseReason { User, SwitchToCalculation };
  // The close sequence: "Stop Aerivo Selection" (not asked on a switch),
  // "Save the settings" when modified; the defaults, preferences and units
  // are written in every case. True when the screen is to close.
  bool Close(CloseReason reason);
  // "Form2", "Form1" and, until the units dialog writes them itself, "Form4".
  void WriteDefaults();

 private:
  SelectionDocumentSession s_;
  std::string currentFile_;
};

}  // namespace vs
