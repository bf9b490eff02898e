// The calculation screen's File menu and close sequence (see
// calculation_document.h).
#include "ui/calculation/calculation_document.h"

#include "app/file_dialogs.h"
#include "app/settings_keys.h"
#include "app/settings_operations.h"
#include "core/numbers.h"
#include "core/prompt.h"
#include "ui/screen/project_file.h"
#include "economics/calculation_file.h"
#include "ui/calculation/calculation_defaults.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {
namespace {

// Ties the open and save dialogs to the calculation filter and the "cal" extension.
constexpr ProjectFileKind kFile{kCalculationFileFilter, "cal"};

// Whether the power-supply list has these exact texts.
bool HasPowerSupply(const PowerSupplyList& supplies, const CalculationFile& file) {
  // Both texts must match exactly on the same entry, so a file with a known voltage but a
  // frequency listed for another voltage is refused.
  for (const PowerSupply& p : supplies)
    if (p.Frequency == file.frequency && p.Voltage == file.voltage) return true;
  return false;
}

// Whether the screen can show the file's values: a known power supply and
// every number in its field's range (a unit count of at least one).
bool Usable(const PowerSupplyList& supplies, const CalculationFile& file) {
  // Passed to ReadCalculationFile as its check. The unit count has only a lower bound here because
  // its upper bound depends on the catalogue.
  return HasPowerSupply(supplies, file) && SeasonFits(file.heating, true) && SeasonFits(file.cooling, false) &&
         CalculationValueFits(CalcField::StaticPressure, file.staticPressure) && file.unitCount >= 1;
}
}  // namespace

// file_ keeps lambdas that capture this, which is why the class cannot be copied: a copy's project
// file would still save through the original object.
CalculationDocument::CalculationDocument(CalculationDocumentSession session)
    : s_(std::move(session)),
      file_(kFile, s_.dialogs, s_.prompt, s_.appFolder, [this](const std::string& path) { return SaveFile(path); },
            [this] { s_.screen.EnableSave(); }) {}

void CalculationDocument::New() {
  // With the file forgotten, a later Save runs Save as instead of overwriting the previous file.
  file_.Forget();
  s_.screen.NewCalculation();
}

bool CalculationDocument::SaveEnabled() const { return s_.screen.SaveEnabled(); }

bool CalculationDocument::Open() {
  const std::string path = file_.ChooseToOpen();
  return !path.empty() && OpenFile(path);
}

bool CalculationDocument::OpenFile(const std::string& path) {
  // Everything is read and checked before anything of the program changes.
  CalculationFile file;
  const PowerSupplyList& supplies = s_.supplies;
  // The checked read fills a local CalculationFile. Program state changes only after the read
  // succeeds, so a bad file leaves the screen, the current file and Save as they were.
  const CalculationFileResult read = ReadCalculationFile(
      path, s_.screen.RecordLength(), [&](const CalculationFile& f) { return Usable(supplies, f); }, file);
  if (!read) {
    file_.TellCannotOpen(read.reason);
    return false;
  }
  CalculationState& c = s_.calculation;
  c.Inp_Heating = file.heating;
  c.Inp_Cooling = file.cooling;
  c.CalcModel = file.model;
  c.CalcFanSpeed = file.fanSpeed;
  c.CalcUnits = file.unitCount;
  c.CalcStaticPressure = file.staticPressure;
  c.Bonus = file.bonus;
  // The file passed HasPowerSupply, so these texts name an entry of the list.
  s_.selection.CurrentFrequency = file.frequency;
  s_.selection.CurrentVoltage = file.voltage;
  // The selection screen's power supply no longer applies.
  s_.selection.ChosenFrequency.clear();
  s_.selection.ChosenVoltage.clear();
  // The screen shows the new values in the units stored with the file.
  s_.screen.ApplyCalculationValues(file.units);
  // The values are shown before the mark is cleared and the file recorded, so a freshly opened
  // file starts unmodified.
  s_.settingsModified = false;
  file_.Opened(path);
  s_.screen.EnableSave();
  return true;
}

bool CalculationDocument::SaveFile(const std::string& path) {
  const CalculationState& c = s_.calculation;
  CalculationFile file;
  file.units = s_.units;
  file.heating = c.Inp_Heating;
  file.cooling = c.Inp_Cooling;
  file.model = c.CalcModel;
  file.fanSpeed = c.CalcFanSpeed;
  file.unitCount = c.CalcUnits;
  file.staticPressure = c.CalcStaticPressure;
  file.bonus = c.Bonus;
  file.frequency = s_.selection.CurrentFrequency;
  file.voltage = s_.selection.CurrentVoltage;
  // Written with the screen's record length, the same length OpenFile reads with.
  const CalculationFileResult written = WriteCalculationFile(path, file, s_.screen.RecordLength());
  if (!written) {
    // On failure settingsModified stays set, so the close sequence still asks to save.
    s_.prompt.Tell(written.message, PromptIcon::Exclamation);
    return false;
  }
  s_.settingsModified = false;
  return true;
}

// Any outcome of the project file's save other than ProjectSave::Yes gives false.
bool CalculationDocument::Save() { return file_.Save() == ProjectSave::Yes; }

bool CalculationDocument::SaveAs() { return file_.SaveAs() == ProjectSave::Yes; }

bool CalculationDocument::Close(CloseReason reason, std::int32_t heightTwips, std::int32_t widthTwips) {
  // On a switch to the selection screen the stop question is skipped. The save question depends on
  // settingsModified, and its save goes through file_, which may run Save as.
  const bool closes = AskToClose(s_.prompt, "Stop Aerivo Economical Calculation",
                                 reason == CloseReason::SwitchToSelection, s_.settingsModified,
                                 [this] { return file_.Save(); });
  // Runs whatever the answer, so the defaults are written even when the close is refused.
  WriteDefaults(heightTwips, widthTwips);
  return closes;
}

bool CalculationDocument::WriteDefaults(std::int32_t heightTwips, std::int32_t widthTwips) {
  const std::string& path = s_.settingsPath;
  // The three writes are elements of a braced list, evaluated left to right before
  // TellFirstFailure runs, so all of them happen even when the first fails; only the reporting
  // stops at the first failure.
  return TellFirstFailure(s_.prompt, {WriteCalculationDefaults(path, s_.calculation, s_.selection, s_.decimalSeparator),
                                     SaveWindowSize(path, kCalculationSection, heightTwips, widthTwips),
                                     SaveUnitSettings(path, s_.units)});
}

}  // namespace vs
