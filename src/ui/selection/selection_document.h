// The selection screen's File menu and close sequence: New, Open, Save,
// Save as with their dialogs and questions, the selection defaults and the
// preferences written when the screen closes. The window confirms the
// focused field first and then calls these.
#pragma once

#include <string>
#include <string_view>

#include "ui/screen/project_file.h"
#include "ui/selection/selection_outcome.h"

namespace vs {

class FileDialogs;
class Prompt;
class SelectionScreen;

// The dialogs' filter: selection files, then every file.
inline constexpr std::string_view kSelectionFileFilter = "Aerivoﾌｧｲﾙ (*.aer)|*.aer|全てのﾌｧｲﾙ (*.*)|*.*";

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
  // Its project file writes through this object: not copied.
  SelectionDocument(const SelectionDocument&) = delete;
  SelectionDocument& operator=(const SelectionDocument&) = delete;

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
  // The file of the last successful Open, Save or Save as; empty after New.
  // A cancelled dialog or a failed read or write leaves it.
  const std::string& CurrentFile() const { return file_.Current(); }

  enum class CloseReason { User, SwitchToCalculation };
  // The close sequence: "Stop Aerivo Selection" (not asked on a switch),
  // "Save the settings" when modified; the defaults, preferences and units
  // are written in every case. True when the screen is to close. A save
  // that fails to write keeps the screen open when the user closes it (the
  // message has said why); a switch closes it all the same.
  bool Close(CloseReason reason);
  // "Form2", "Form1" and, until the units dialog writes them itself, "Form4".
  // A failed write is told (once, though the three share the file). True
  // when all three were written.
  bool WriteDefaults();

 private:
  SelectionDocumentSession s_;
  ProjectFile file_;
};

}  // namespace vs
