// The selection screen's File menu and close sequence (see
// selection_document.h).
#include "ui/selection_document.h"


#include "app/file_dialogs.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "core/prompt.h"
#include "ui/project_file.h"
#include "selection/selection_file.h"
#include "ui/selection_defaults.h"
#include "ui/selection_screen.h"

namespace vs {
namespace {

// The file kind handed to the project dialogs and save helpers: the selection file filter and the
// "aer" extension.
constexpr ProjectFileKind kFile{kSelectionFileFilter, "aer"};
constexpr const char* kCannotOpen = "Cannot Open The File";
constexpr const char* kConfirm = "Confirm";

// Whether the power-supply list has the record's voltage and frequency.
bool HasPowerSupply(const PowerSupplyList& supplies, const SelectionInputs& inputs) {
  // An entry matches when both the leading number of its frequency text and that of its voltage
  // text equal the record's numbers; a record of 230 and 50 matches an entry reading "230 V" and
  // "50 Hz", and one matching entry is enough.
  for (const PowerSupply& p : supplies)
    if (LeadingNumber(p.Frequency) == inputs.Frequency && LeadingNumber(p.Voltage) == inputs.PowerSupply)
      return true;
  return false;
}

// The model count a selection file holds: the model list without "ALL".
std::size_t ModelCount(const ModelList& models) { return models.empty() ? 0 : models.size() - 1; }


}  // namespace

SelectionDocument::SelectionDocument(SelectionDocumentSession session) : s_(std::move(session)) {}

SelectionOutcome SelectionDocument::New() {
  // With no current path, the next Save goes through SaveAsChosen and asks for one.
  currentFile_.clear();
  return s_.screen.New();
}

bool SelectionDocument::SaveEnabled() const { return s_.screen.SaveEnabled(); }

bool SelectionDocument::Open() {
  const std::string path = ChooseProjectPath(s_.dialogs, FileDialogKind::Open, kFile, s_.appFolder);
  // An empty path from the chooser opens nothing and returns false.
  return !path.empty() && OpenFile(path);
}

bool SelectionDocument::OpenFile(const std::string& path) {
  const SelectionSession& session = s_.screen.Session();
  // Everything is read and checked before anything of the program changes.
  SelectionFile file;
  // A file that cannot be read and a record whose supply is not in the list get the same message,
  // and the session and screen stay as they were.
  if (!ReadSelectionFile(path, ModelCount(session.modelList), file) ||
      !HasPowerSupply(session.powerSupplies, file.inputs)) {
    s_.prompt.Tell(kCannotOpen, PromptIcon::Exclamation);
    return false;
  }
  // The models and fan-speed classes go into the session before PutInputs, which reads the classes
  // into the boxes and filters the models with them.
  session.modelList = std::move(file.models);
  session.fanSpeedChecks = file.fanSpeedChecks;
  s_.screen.PutInputs(file.inputs, file.units);
  // Cleared after the record is on the screen, so the opened file counts as unchanged.
  session.settingsModified = false;
  currentFile_ = path;
  s_.screen.SetSaveEnabled(true);
  return true;
}

bool SelectionDocument::SaveFile(const std::string& path) {
  const SelectionSession& session = s_.screen.Session();
  SelectionFile file;
  file.inputs = s_.screen.TakeInputs();  // also takes the fan-speed boxes
  file.units = session.units;
  file.models = session.modelList;
  // TakeInputs has just copied the boxes into the session's checks, so these are the boxes as
  // shown.
  file.fanSpeedChecks = session.fanSpeedChecks;
  const SelectionFileResult written = WriteSelectionFile(path, file);
  // On failure the result's message is shown and the settings stay marked as modified.
  if (!written) {
    s_.prompt.Tell(written.message, PromptIcon::Exclamation);
    return false;
  }
  session.settingsModified = false;
  return true;
}

SelectionDocument::Saved SelectionDocument::SaveCurrent() {
  if (currentFile_.empty()) return SaveAsChosen();
  return SaveProject(currentFile_, kFile, [this](const std::string& path) { return SaveFile(path); });
}

SelectionDocument::Saved SelectionDocument::SaveAsChosen() {
  const Saved saved = SaveProjectAs(currentFile_, kFile, s_.dialogs, s_.prompt, s_.appFolder,
                                    [this](const std::string& path) { return SaveFile(path); });
  // Enabling save makes Close save to the chosen file through SaveCurrent.
  if (saved == Saved::Yes) s_.screen.SetSaveEnabled(true);
  return saved;
}

bool SelectionDocument::Save() { return SaveCurrent() == Saved::Yes; }

bool SelectionDocument::SaveAs() { return SaveAsChosen() == Saved::Yes; }

bool SelectionDocument::Close(CloseReason reason) {
  bool closes = true;
  // Only a user close asks first; any other reason goes straight to the save question.
  if (reason == CloseReason::User)
    closes = s_.prompt.Ask("Stop Aerivo Selection", kConfirm, PromptButtons::OkCancel, PromptIcon::Question,
                           PromptAnswer::Ok) == PromptAnswer::Ok;
  if (closes && s_.screen.Session().settingsModified &&
      s_.prompt.Ask("Save the settings", kConfirm, PromptButtons::YesNo, PromptIcon::Question, PromptAnswer::Yes) ==
          PromptAnswer::Yes) {
    const Saved saved = s_.screen.SaveEnabled() ? SaveCurrent() : SaveAsChosen();
    // A failed save cancels only a user close; other closes go ahead.
    if (saved == Saved::Failed && reason == CloseReason::User) closes = false;
  }
  // Runs on every call, even when a user close was cancelled.
  WriteDefaults();
  return closes;
}

bool SelectionDocument::WriteDefaults() {
  const SelectionSession& session = s_.screen.Session();
  const std::string& path = s_.settingsPath;
  // All three writes run before any result is checked; only the first failure is reported.
  const SettingsWriteResult results[] = {
      WriteSelectionDefaults(path, s_.screen.TakeInputs(), session.decimalSeparator),
      SavePreferences(path, session.modelList, session.fanSpeedChecks),
      SaveUnitSettings(path, session.units),
  };
  for (const SettingsWriteResult& r : results) {
    if (!r) {
      s_.prompt.Tell(r.Error, PromptIcon::Exclamation);
      return false;
    }
  }
  return true;
}

}  // namespace vs
