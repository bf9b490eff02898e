// The calculation screen's File menu and close sequence: New, Open, Save,
// Save as with their dialogs and questions, and the calculation defaults,
// window size and units written when the screen closes. The window confirms
// the focused field first and then calls these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "selection/selection_state.h"
#include "ui/screen/project_file.h"

namespace vs {

class CalculationScreen;
class FileDialogs;
class Prompt;

// The dialogs' filter: calculation files, then every file.
inline constexpr std::string_view kCalculationFileFilter = "Aerivoﾌｧｲﾙ (*.cal)|*.cal|全てのﾌｧｲﾙ (*.*)|*.*";

struct CalculationDocumentSession {
  CalculationScreen& screen;
  Prompt& prompt;
  FileDialogs& dialogs;
  // The program state the files and defaults read and write; the same
  // objects the screen's CalculationSession refers to.
  CalculationState& calculation;
  UnitSettings& units;
  SelectionState& selection;  // CurrentVoltage/Frequency, ChosenVoltage/Frequency
  const PowerSupplyList& supplies;
  bool& settingsModified;
  char decimalSeparator = '.';
  std::string appFolder;     // where the dialogs start
  std::string settingsPath;  // "Def.ini"
};

class CalculationDocument {
 public:
  explicit CalculationDocument(CalculationDocumentSession session);
  // Its project file writes through this object: not copied.
  CalculationDocument(const CalculationDocument&) = delete;
  CalculationDocument& operator=(const CalculationDocument&) = delete;

  // NewCalculation; forgets the current file and disables "Save".
  void New();
  // The open dialog, then the file; true when a file was read. A failed read
  // tells "Cannot Open The File" and changes nothing, the current file and
  // the "Save" entry included.
  bool Open();
  bool OpenFile(const std::string& path);
  // Writes the current file; without one, runs Save as.
  bool Save();
  // The save dialog, the ".cal" extension, "Confirm File Overwite", the write.
  bool SaveAs();
  // Writes the calculation file at `path`; a failed write tells which file
  // and why, and leaves the old file and the unsaved mark.
  bool SaveFile(const std::string& path);

  bool SaveEnabled() const;
  // The file of the last successful Open, Save or Save as; empty after New.
  const std::string& CurrentFile() const { return file_.Current(); }

  enum class CloseReason { User, SwitchToSelection };
  // The close sequence: "Stop Aerivo Economical Calculation" (not asked on a
  // switch), "Save the settings" when modified; the "Form8" defaults with the
  // window's outer size (whole twips) and the "Form4" units are written in
  // every case. True when the screen is to close; a failed save keeps it
  // open when the user closes it, a switch goes on all the same.
  bool Close(CloseReason reason, std::int32_t heightTwips, std::int32_t widthTwips);
  // "Form8" with the size, and "Form4". A failed write is told once. True
  // when everything was written.
  bool WriteDefaults(std::int32_t heightTwips, std::int32_t widthTwips);

 private:
  CalculationDocumentSession s_;
  ProjectFile file_;
};

}  // namespace vs
