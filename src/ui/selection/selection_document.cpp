// The selection screen's File menu and close sequence (see
// selection_document.h).
#include "ui/selection/selection_document.h"

#include "app/file_dialogs.h"
#include "app/settings_file.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "core/prompt.h"
#include "ui/screen/project_file.h"
#include "selection/selection_file.h"
#include "ui/selection/selection_defaults.h"
#include "ui/selection/selection_screen.h"

namespace vs {
namespace {

constexpr ProjectFileKind kFile{kSelectionFileFilter, "aer"};

// Whether the power-supply list has the record's voltage and frequency.
bool HasPowerSupply(const PowerSupplyList& supplies, const SelectionInputs& inputs) {
  for (const PowerSupply& p : supplies)
    if (IsRecordSupply(p, inputs)) return true;
  return false;
}

// Why a file that was read cannot be shown, or empty: its power supply must
// be in the list, and every model name must be a key of "Def.ini", where the
// close sequence keeps each entry's preference mark.
std::string WhyNotUsable(const PowerSupplyList& supplies, const SelectionFile& file) {
  if (!HasPowerSupply(supplies, file.inputs))
    return "its power supply (" + std::to_string(file.inputs.PowerSupply) + " V, " +
           std::to_string(file.inputs.Frequency) + " Hz) is not in the catalogue";
  for (const ModelListEntry& e : file.models)
    if (!IsWritableKey(e.Name)) return "its model name \"" + e.Name + "\" cannot be a key of the settings file";
  return {};
}

}  // namespace

SelectionDocument::SelectionDocument(SelectionDocumentSession session)
    : s_(std::move(session)),
      file_(kFile, s_.dialogs, s_.prompt, s_.appFolder, [this](const std::string& path) { return SaveFile(path); },
            [this] { s_.screen.SetSaveEnabled(true); }) {}

SelectionOutcome SelectionDocument::New() {
  file_.Forget();
  return s_.screen.New();
}

bool SelectionDocument::SaveEnabled() const { return s_.screen.SaveEnabled(); }

bool SelectionDocument::Open() {
  const std::string path = file_.ChooseToOpen();
  return !path.empty() && OpenFile(path);
}

bool SelectionDocument::OpenFile(const std::string& path) {
  const SelectionSession& session = s_.screen.Session();
  // Everything is read and checked before anything of the program changes.
  SelectionFile file;
  const SelectionFileResult read = ReadSelectionFile(path, ModelCount(session.modelList), file);
  const std::string reason = read ? WhyNotUsable(session.powerSupplies, file) : read.reason;
  if (!reason.empty()) {
    file_.TellCannotOpen(reason);
    return false;
  }
  session.modelList = std::move(file.models);
  session.fanSpeedChecks = file.fanSpeedChecks;
  s_.screen.PutInputs(file.inputs, file.units);
  session.settingsModified = false;
  file_.Opened(path);
  s_.screen.SetSaveEnabled(true);
  return true;
}

bool SelectionDocument::SaveFile(const std::string& path) {
  const SelectionSession& session = s_.screen.Session();
  SelectionFile file;
  file.inputs = s_.screen.TakeInputs();  // also takes the fan-speed boxes
  file.units = session.units;
  file.models = session.modelList;
  file.fanSpeedChecks = session.fanSpeedChecks;
  const SelectionFileResult written = WriteSelectionFile(path, file);
  if (!written) {
    s_.prompt.Tell(written.message, PromptIcon::Exclamation);
    return false;
  }
  session.settingsModified = false;
  return true;
}

bool SelectionDocument::Save() { return file_.Save() == ProjectSave::Yes; }

bool SelectionDocument::SaveAs() { return file_.SaveAs() == ProjectSave::Yes; }

bool SelectionDocument::Close(CloseReason reason) {
  const bool closes = AskToClose(s_.prompt, "Stop Aerivo Selection", reason == CloseReason::SwitchToCalculation,
                                 s_.screen.Session().settingsModified,
                                 [this] { return s_.screen.SaveEnabled() ? file_.Save() : file_.SaveAs(); });
  WriteDefaults();
  return closes;
}

bool SelectionDocument::WriteDefaults() {
  const SelectionSession& session = s_.screen.Session();
  const std::string& path = s_.settingsPath;
  return TellFirstFailure(s_.prompt, {WriteSelectionDefaults(path, s_.screen.TakeInputs(), session.decimalSeparator),
                                     SavePreferences(path, session.modelList, session.fanSpeedChecks),
                                     SaveUnitSettings(path, session.units)});
}

}  // namespace vs
