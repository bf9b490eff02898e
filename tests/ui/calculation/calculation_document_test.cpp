// The calculation screen's File menu and close sequence: Save as and its
// filter and extension, files reopened (also in other units), files that
// cannot be opened, writes that fail, what the close sequence asks and
// writes, and the "Form8" defaults.
#include "ui/calculation/calculation_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/settings_file.h"
#include "app/settings_operations.h"
#include "ui/calculation/calculation_fixture.h"
#include "core/little_endian.h"
#include "economics/calculation_file.h"
#include "ui/screen/scripted_file_dialogs.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/calculation/calculation_defaults.h"

namespace vs::test {
namespace {

// Compares the six fractional members through a pointer-to-member loop within 1e-9, since values
// read back from converted texts differ by rounding; the three counts must match exactly.
void ExpectNear(const SeasonInput& a, const SeasonInput& b) {
  // Each f names one double member of SeasonInput, and a.*f reads that member from the object.
  for (auto f : {&SeasonInput::In_Temp, &SeasonInput::Out_Temp, &SeasonInput::In_RH, &SeasonInput::Out_RH,
                 &SeasonInput::Energy_Cost, &SeasonInput::Cop})
    EXPECT_NEAR(a.*f, b.*f, 1e-9);
  // Hours, days and months carry no unit, so a unit switch leaves them as they were and they are
  // compared exactly.
  EXPECT_EQ(a.Hour_Day, b.Hour_Day);
  EXPECT_EQ(a.Day_Month, b.Day_Month);
  EXPECT_EQ(a.Month_Year, b.Month_Year);
}

// Adds a temporary folder, a scripted prompt and scripted file dialogs to the screen fixture, plus
// a document built on them once a screen is open.
class CalcDocumentTest : public CalcScreenTest {
 protected:
  // Builds a fresh document for the current screen and env. emplace replaces any earlier one, so a
  // test that calls this in a loop starts each pass with a new document.
  CalculationDocument& OpenDocument() {
    // Must come first: the session takes *screen, which exists only once Open has made it, and the
    // screen is already computed.
    OpenComputed();
    document.emplace(CalculationDocumentSession{.screen = *screen,
                                                .prompt = prompt,
                                                .dialogs = dialogs,
                                                .calculation = env.calculation,
                                                .units = env.units,
                                                .selection = env.selection,
                                                .supplies = env.supplies,
                                                .settingsModified = env.settingsModified,
                                                .decimalSeparator = env.separator,
                                                .appFolder = dir.path().string(),
                                                .settingsPath = dir.File("Def.ini")});
    // Def.ini in the temporary folder takes the defaults and units the close sequence writes; the
    // folder itself is the app folder the Save dialog opens in.
    return *document;
  }
  // A snapshot of every field's text, from 0 to CalcField::Count - 1, so a whole screen can be
  // compared before and after a step.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int i = 0; i < CalcField::Count; ++i) out.push_back(screen->Text(i));
    return out;
  }
  // Reads one key of one section of the temporary Def.ini and returns the value ReadKeys leaves in
  // the one-entry list.
  std::string Key(std::string_view section, const std::string& key) const {
    KeyList keys{{key, ""}};
    ReadKeys(dir.File("Def.ini"), section, keys);
    return keys[0].Value;
  }
  // A file's content for this fixture's catalogue: a model with curves at
  // 220 V 60 Hz, in °F and InH2O.
  static CalculationFile Stored() {
    CalculationFile f;
    // Temperature unit 1 and pressure unit 2, which the screen must switch to on opening.
    f.units = {1, 2, 0, 0};
    // Season values in member order: In_Temp, Out_Temp, In_RH, Out_RH, Hour_Day, Day_Month,
    // Month_Year, Energy_Cost, Cop. The defaults test below writes Hour_Day as "10" and Cop as
    // "2,25" from the same layout.
    f.heating = {21.5, -7, 45, 70, 9, 21, 5, 0.3, 2.5};
    f.cooling = {25, 32, 55, 65, 11, 22, 3, 0.4, 3.5};
    // AV-STAR is offered at any frequency, so it stays selectable at 60 Hz.
    f.model = "AV-STAR";
    f.fanSpeed = "High";
    f.unitCount = 2;
    f.staticPressure = 100;
    f.bonus = Money::FromUnits(250);
    // "60" with "220" matches the second of the fixture's two power supplies, index 1.
    f.frequency = "60";
    f.voltage = "220";
    return f;
  }
  // Writes f into the temporary folder. The default name is shared, so each call overwrites the
  // previous stored.cal.
  std::string WriteStored(const CalculationFile& f, const std::string& name = "stored.cal") {
    const std::string path = dir.File(name);
    // EXPECT, not ASSERT: gtest's ASSERT macros return void and cannot be used in a function that
    // returns the path.
    EXPECT_TRUE(WriteCalculationFile(path, f, 148));
    return path;
  }

  TempDir dir;
  ScriptedPrompt prompt;
  ScriptedFileDialogs dialogs;
  // Optional, so it can be built only after the screen is open and rebuilt later. Declared last,
  // it is destroyed before dialogs, prompt and dir, and before the base's screen and env.
  std::optional<CalculationDocument> document;
};

TEST_F(CalcDocumentTest, SaveAsWritesACalculationFileThatOpensAgain) {
  OpenDocument();
  Enter(CalcField::HeatingIndoorTemp, "22.5");
  Enter(CalcField::CoolingCop, "3.5");
  ASSERT_TRUE(env.settingsModified);
  // Surrounding spaces and a .txt extension, to check that the answer is trimmed and its extension
  // replaced by .cal.
  dialogs.answers.push_back("  " + dir.File("plant.txt") + " ");
  ASSERT_TRUE(document->SaveAs());
  EXPECT_EQ(document->CurrentFile(), dir.File("plant.cal"));
  // 13 records of 148 bytes each.
  EXPECT_EQ(dir.Read("plant.cal").size(), 13u * 148u);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, FileDialogKind::Save);
  // The filter is compared byte for byte.
  EXPECT_EQ(dialogs.calls[0].filter, "Aerivoﾌｧｲﾙ (*.cal)|*.cal|全てのﾌｧｲﾙ (*.*)|*.*");
  EXPECT_EQ(dialogs.calls[0].initialFolder, dir.path().string());
  EXPECT_TRUE(document->SaveEnabled());
  // A successful Save as clears the unsaved mark set by the two entries above.
  EXPECT_FALSE(env.settingsModified);
  // Taken after the save, so reopening must reproduce exactly what was written.
  const std::vector<std::string> saved = Texts();
  const CalculationState before = env.calculation;

  // New goes back to the built-in defaults (indoor 20), forgets the current file and disables
  // Save.
  document->New();
  EXPECT_EQ(screen->Text(CalcField::HeatingIndoorTemp), "20");
  EXPECT_TRUE(document->CurrentFile().empty());
  EXPECT_FALSE(document->SaveEnabled());

  dialogs.answers.push_back(dir.File("plant.cal"));
  ASSERT_TRUE(document->Open());
  // Every field, not only the two that were typed, must come back as saved.
  EXPECT_EQ(Texts(), saved);
  EXPECT_EQ(env.calculation.Inp_Heating, before.Inp_Heating);
  EXPECT_EQ(env.calculation.Inp_Cooling, before.Inp_Cooling);
  EXPECT_TRUE(document->SaveEnabled());
  EXPECT_FALSE(env.settingsModified);
  // Neither New nor Open asked anything, since nothing was unsaved when either ran.
  EXPECT_TRUE(prompt.shown.empty());
}

// A file in °F and InH2O switches the screen to them and keeps its own
// values, though the fields showed others in °C before.
TEST_F(CalcDocumentTest, AFileInOtherUnitsKeepsItsValues) {
  OpenDocument();
  // Values typed in °C first, so the file's own values must replace them rather than be converted
  // from them.
  Enter(CalcField::HeatingIndoorTemp, "18");
  Enter(CalcField::CoolingOutdoorTemp, "40");
  // A chosen supply is set only so that opening can be seen to clear it.
  env.selection.ChosenFrequency = "50";
  env.selection.ChosenVoltage = "220";
  const std::string path = WriteStored(Stored());
  // OpenFile takes a path directly, without a dialog.
  ASSERT_TRUE(document->OpenFile(path));
  const CalculationState& st = env.calculation;
  EXPECT_EQ(env.units.Temperature, 1);
  EXPECT_EQ(env.units.Pressure, 2);
  // Read back from °F texts: equal up to the conversion's rounding.
  ExpectNear(st.Inp_Heating, Stored().heating);
  ExpectNear(st.Inp_Cooling, Stored().cooling);
  EXPECT_EQ(screen->Text(CalcField::HeatingIndoorTemp), "70.7");  // 21.5 °C
  EXPECT_EQ(screen->Text(CalcField::CoolingOutdoorTemp), "89.6");  // 32 °C
  // 100 Pa shown in InH2O.
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "0.4");
  // Index 1 is the 220 V 60 Hz supply named by the file.
  EXPECT_EQ(screen->PowerSupplies().index, 1);
  EXPECT_EQ(screen->Models().text, "AV-STAR");
  EXPECT_EQ(screen->FanSpeeds().text, "High");
  EXPECT_EQ(st.CalcUnits, 2);
  EXPECT_EQ(screen->PayBack().BonusText(), "250");
  EXPECT_TRUE(env.selection.ChosenFrequency.empty());
  EXPECT_TRUE(env.selection.ChosenVoltage.empty());
  // Events come back on once the file has been loaded.
  EXPECT_TRUE(screen->EventsEnabled());
  EXPECT_FALSE(env.settingsModified);
}

// A unit count or a bonus beyond its field comes within the field's range,
// on the screen, in the figures and in the file Save writes.
TEST_F(CalcDocumentTest, UnitCountAndBonusComeWithinTheirFields) {
  OpenDocument();
  // The unit count's upper bound is the catalogue's row count, 7 here, so 32767 is brought down to
  // 7.
  const double rows = static_cast<double>(env.catalogue.size());
  const struct {
    const char* name;
    std::int16_t unitCount;
    Money bonus;
    std::int16_t shownCount;
    const char* shownBonus;
    Money keptBonus;
  } cases[] = {
      {"largest count, lowest bonus", 32767, Money::Min(), static_cast<std::int16_t>(rows), "0", Money()},
      {"in range", 2, Money::FromUnits(250), 2, "250", Money::FromUnits(250)},
      {"bonus beyond 99,999,999", 1, Money::Max(), 1, "99999999", Money::FromUnits(99999999)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationFile f = Stored();
    f.unitCount = c.unitCount;
    f.bonus = c.bonus;
    // Each case rewrites stored.cal and opens it, making it the current file that Save below
    // writes back.
    ASSERT_TRUE(document->OpenFile(WriteStored(f)));
    EXPECT_EQ(env.calculation.CalcUnits, c.shownCount);
    EXPECT_EQ(screen->Text(CalcField::UnitCount), std::to_string(c.shownCount));
    EXPECT_EQ(screen->PayBack().BonusText(), c.shownBonus);
    EXPECT_EQ(env.calculation.Bonus, c.keptBonus);
    ASSERT_TRUE(document->Save());
    CalculationFile saved;
    // The file Save wrote must hold the corrected figures, not the ones first stored.
    ASSERT_TRUE(ReadCalculationFile(dir.File("stored.cal"), 148, {}, saved));
    EXPECT_EQ(saved.unitCount, c.shownCount);
    EXPECT_EQ(saved.bonus, c.keptBonus);
  }
  // Bringing values into range is silent: no prompt appears.
  EXPECT_TRUE(prompt.shown.empty());
}

// Values between two spin steps come back as stored, in the fields and in
// the figures, though their spins hold them rounded.
TEST_F(CalcDocumentTest, ValuesBetweenSpinStepsComeBackAsStored) {
  OpenDocument();
  CalculationFile f = Stored();
  // All units 0, so the file's values land in the fields without a unit conversion.
  f.units = {0, 0, 0, 0};
  f.heating.Cop = 2.25;
  f.heating.Energy_Cost = 0.125;
  f.cooling.In_RH = 50.05;
  f.cooling.Out_RH = 64.95;
  ASSERT_TRUE(document->OpenFile(WriteStored(f)));
  const struct {
    int field;
    const char* text;
    std::int32_t spin;
  } cases[] = {{CalcField::HeatingCop, "2.25", 22},
               {CalcField::HeatingEnergyCost, "0.125", 12},
               {CalcField::CoolingIndoorRh, "50.05", 500},
               {CalcField::CoolingOutdoorRh, "64.95", 650}};
  // The spins hold the values scaled and rounded (22 for 2.25, 12 for 0.125), while the texts show
  // the stored values unrounded.
  for (const auto& c : cases) {
    EXPECT_EQ(screen->Text(c.field), c.text) << c.field;
    EXPECT_EQ(screen->SpinValue(c.field), c.spin) << c.field;
  }
  // Compared exactly: the figures must take the stored value, not the rounded spin.
  EXPECT_EQ(env.calculation.Inp_Heating.Cop, 2.25);
  EXPECT_EQ(env.calculation.Inp_Heating.Energy_Cost, 0.125);
  EXPECT_EQ(env.calculation.Inp_Cooling.In_RH, 50.05);
  EXPECT_FALSE(env.settingsModified);
}

// Whatever is wrong with the file, the message is the same and neither the
// screen, the units, the globals nor the current file change.
TEST_F(CalcDocumentTest, AFileThatCannotBeOpenedChangesNothing) {
  // Each patched file has a name of its own: the cases are laid before any is opened.
  auto patched = [this](const char* name, std::size_t at, auto put) {
    // Reads stored.cal fresh at each call, so it patches whatever that file holds at the moment
    // the case is built.
    std::string bytes = dir.Read("stored.cal");
    std::string x;
    put(x);
    // Overwrites exactly x.size() bytes at offset at, keeping the file's length, so only the
    // patched field is wrong.
    bytes.replace(at, x.size(), x);
    dir.Write(name, bytes);
    return dir.File(name);
  };
  OpenDocument();
  // Gives the document a current file, so each case can check that the file and Save's enabled
  // state survive a failed open.
  dialogs.answers.push_back(dir.File("current"));
  ASSERT_TRUE(document->SaveAs());
  // Sets the unsaved mark after the save, so each case can check that a failed open keeps it.
  Enter(CalcField::HeatingIndoorTemp, "23");
  // These three are well-formed files with values the program rejects: a 230 V supply outside the
  // supply list, a 1e300 temperature, and zero units, below the count's lower bound of 1.
  CalculationFile unknownSupply = Stored();
  unknownSupply.voltage = "230";
  CalculationFile hotRoom = Stored();
  hotRoom.heating.In_Temp = 1e300;
  CalculationFile noUnits = Stored();
  noUnits.unitCount = 0;
  // Must come before the cases: the two patched entries copy stored.cal while the array is built,
  // and the earlier WriteStored calls used other names.
  WriteStored(Stored());
  const std::string notOurs = "its power supply or values are not those of this program";
  const struct {
    const char* name;
    std::string path;
    std::string detail;  // the reason, shown beneath the message
  } cases[] = {
      {"unknown power supply", WriteStored(unknownSupply, "supply.cal"), notOurs},
      {"1e300 indoor temperature", WriteStored(hotRoom, "hot.cal"), notOurs},
      {"no units", WriteStored(noUnits, "none.cal"), notOurs},
      {"temperature unit 7", patched("unit.cal", 0, [](std::string& x) { le::PutI16(x, 7); }),
       "its temperature unit 7 is not a unit"},
      {"NaN COP", patched("nan.cal", 4 * 148 + 46, [](std::string& x) { le::PutF64(x, std::nan("")); }),
       "a season holds a number that is not finite"},
      {"missing", dir.File("missing.cal"), "it does not exist"},
  };
  // The screen, figures, units and current file are snapshotted before each attempt and compared
  // after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> texts = Texts();
    const CalculationState state = env.calculation;
    const UnitSettings units = env.units;
    const std::string file = document->CurrentFile();
    prompt.shown.clear();
    EXPECT_FALSE(document->OpenFile(c.path));
    // One exclamation prompt with the same title for every case; only its detail names the reason.
    ASSERT_EQ(prompt.Texts(), std::vector<std::string>{"Cannot Open The File"});
    EXPECT_EQ(prompt.shown[0].detail, c.detail);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(env.calculation.Inp_Heating, state.Inp_Heating);
    EXPECT_EQ(env.calculation.CalcModel, state.CalcModel);
    EXPECT_EQ(env.units.Temperature, units.Temperature);
    EXPECT_EQ(document->CurrentFile(), file);
    EXPECT_TRUE(document->SaveEnabled());
    EXPECT_TRUE(env.settingsModified);
  }
}

// Save without a file is Save as; a cancelled dialog writes nothing.
TEST_F(CalcDocumentTest, SaveWithoutAFileRunsSaveAs) {
  OpenDocument();
  Enter(CalcField::HeatingDays, "20");
  // No dialog answer is queued, so the dialog is cancelled: Save returns false, writes nothing and
  // keeps the mark.
  EXPECT_FALSE(document->Save());
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, FileDialogKind::Save);
  EXPECT_TRUE(env.settingsModified);
  dialogs.answers.push_back(dir.File("first"));
  ASSERT_TRUE(document->Save());
  // ".cal" is appended to an answer that has no extension.
  EXPECT_EQ(document->CurrentFile(), dir.File("first.cal"));
  EXPECT_FALSE(env.settingsModified);
  // Now Save writes to the file without a dialog.
  Enter(CalcField::HeatingDays, "21");
  ASSERT_TRUE(document->Save());
  // Still two: the third Save wrote to first.cal without opening a dialog.
  EXPECT_EQ(dialogs.calls.size(), 2u);
  CalculationFile back;
  ASSERT_TRUE(ReadCalculationFile(dir.File("first.cal"), 148, {}, back));
  // The HeatingDays field is stored as Day_Month.
  EXPECT_EQ(back.heating.Day_Month, 21);
}

TEST_F(CalcDocumentTest, OverwriteIsConfirmed) {
  OpenDocument();
  // An existing file with known content, so an overwrite can be told apart by its content
  // changing.
  dir.Write("old.cal", "old");
  const struct {
    PromptAnswer answer;
    bool written;
  } cases[] = {{PromptAnswer::Cancel, false}, {PromptAnswer::Ok, true}};
  // Cancel runs first: once Ok has overwritten old.cal, its content is no longer "old".
  for (const auto& c : cases) {
    prompt.shown.clear();
    prompt.answers = {c.answer};
    dialogs.answers.push_back(dir.File("old.cal"));
    // Cancelling the overwrite prompt makes Save as return false and leaves the file as it was.
    EXPECT_EQ(document->SaveAs(), c.written);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Confirm File Overwite"});
    EXPECT_EQ(dir.Read("old.cal") != "old", c.written);
  }
}

// A write that fails says which file and why; the old file, the current
// file and the unsaved mark stay.
TEST_F(CalcDocumentTest, AFailedWriteTellsWhyAndKeepsTheMark) {
  OpenDocument();
  dialogs.answers.push_back(dir.File("kept"));
  ASSERT_TRUE(document->SaveAs());
  const std::string kept = dir.Read("kept.cal");
  Enter(CalcField::HeatingHours, "12");
  // The folder does not exist, so the write fails after the dialog has answered.
  dialogs.answers.push_back(dir.File("no-such-folder/plant"));
  EXPECT_FALSE(document->SaveAs());
  ASSERT_EQ(prompt.shown.size(), 1u);
  // The message names the path, including the .cal added to it.
  EXPECT_NE(prompt.shown[0].text.find("no-such-folder/plant.cal"), std::string::npos);
  EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
  EXPECT_TRUE(env.settingsModified);
  // The current file stays the last one written successfully, and its content is untouched.
  EXPECT_EQ(document->CurrentFile(), dir.File("kept.cal"));
  EXPECT_EQ(dir.Read("kept.cal"), kept);
}

// What the close sequence asks, whether the screen closes, and that the
// defaults, the window size and the units are written in every case.
TEST_F(CalcDocumentTest, CloseSequence) {
  using R = CalculationDocument::CloseReason;
  // With a User close, the stop prompt comes first and Cancel there ends the sequence; a switch
  // skips the stop prompt and asks only about saving when there are unsaved changes.
  const struct {
    const char* name;
    R reason;
    bool modified;
    std::vector<PromptAnswer> answers;
    std::optional<std::string> saveAs;  // the dialog's answer
    std::vector<std::string> asked;
    bool closes;
    bool saved;
  } cases[] = {
      {"stop cancelled", R::User, true, {PromptAnswer::Cancel}, {}, {"Stop Aerivo Economical Calculation"}, false,
       false},
      {"unmodified", R::User, false, {PromptAnswer::Ok}, {}, {"Stop Aerivo Economical Calculation"}, true, false},
      {"saved", R::User, true, {PromptAnswer::Ok, PromptAnswer::Yes}, "closing",
       {"Stop Aerivo Economical Calculation", "Save the settings"}, true, true},
      {"not saved", R::User, true, {PromptAnswer::Ok, PromptAnswer::No}, {},
       {"Stop Aerivo Economical Calculation", "Save the settings"}, true, false},
      {"switch", R::SwitchToSelection, true, {PromptAnswer::Yes}, "closing", {"Save the settings"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed each pass, so the keys and closing.cal reflect only this case.
    std::filesystem::remove(dir.File("Def.ini"));
    std::filesystem::remove(dir.File("closing.cal"));
    OpenDocument();
    // A pressure unit set only to see it written to Form4 on close.
    env.units.Pressure = 1;
    if (c.modified) Enter(CalcField::HeatingIndoorTemp, "21.5");
    prompt.shown.clear();
    prompt.answers.assign(c.answers.begin(), c.answers.end());
    if (c.saveAs) dialogs.answers.push_back(dir.File(*c.saveAs));
    // 7200 and 9600 are the window's height and width, and come back as Height_DEF and Width_DEF.
    EXPECT_EQ(document->Close(c.reason, 7200, 9600), c.closes);
    EXPECT_EQ(prompt.Texts(), c.asked);
    // Only the cases that answer Yes and get a dialog answer write closing.cal; in the others it
    // stays removed.
    EXPECT_EQ(!dir.Read("closing.cal").empty(), c.saved);
    EXPECT_EQ(Key("Form8", "Height_DEF"), "7200");
    EXPECT_EQ(Key("Form8", "Width_DEF"), "9600");
    // The defaults are written even when the close is cancelled: 21.5 after the entry, the
    // built-in 20 otherwise.
    EXPECT_EQ(Key("Form8", "Inp_Heating.In_Temp"), c.modified ? "21.5" : "20");
    EXPECT_EQ(Key("Form8", "Def_Hz"), env.selection.CurrentFrequency);
    EXPECT_EQ(Key("Form4", "Pressure"), "1");
  }
}

// A save that fails during the close keeps the screen open when the user
// closes it; a switch goes on.
TEST_F(CalcDocumentTest, CloseWithAFailedSave) {
  // For each reason, the close answers yes to saving, but the save fails on a missing folder.
  for (auto reason : {CalculationDocument::CloseReason::User, CalculationDocument::CloseReason::SwitchToSelection}) {
    OpenDocument();
    Enter(CalcField::HeatingIndoorTemp, "21.5");
    prompt.answers = {PromptAnswer::Ok, PromptAnswer::Yes};
    // A switch shows no stop prompt, so its only answer goes to the save prompt.
    if (reason == CalculationDocument::CloseReason::SwitchToSelection) prompt.answers = {PromptAnswer::Yes};
    dialogs.answers.push_back(dir.File("no-such-folder/x"));
    // A User close stays open after the failure; a switch reports that it closes.
    EXPECT_EQ(document->Close(reason, 7200, 9600), reason != CalculationDocument::CloseReason::User);
    // The defaults are written despite the failed save.
    EXPECT_EQ(Key("Form8", "Inp_Heating.In_Temp"), "21.5");
  }
}

// The first opening shows the figures of the model it chose.
TEST_F(CalcDocumentTest, NewEndsWithARecalculation) {
  // Open alone, without the extra Recalculate, must already show figures.
  Open();
  const CalcSeasonTexts first = Heating();
  const double air = env.calculation.CalcAirVolume;
  EXPECT_GT(air, 0);
  // A second calculation changes neither the figures nor the air volume.
  screen->Recalculate();
  EXPECT_EQ(Heating().loadAerivo, first.loadAerivo);
  EXPECT_EQ(env.calculation.CalcAirVolume, air);
  // Opening leaves no unsaved mark.
  EXPECT_FALSE(env.settingsModified);
}

// The defaults in key order with the user's decimal separator; read back,
// each malformed, out-of-range or empty value keeps its global.
TEST_F(CalcDocumentTest, DefaultsRoundTripAndBadValuesKeepTheField) {
  CalculationState st;
  st.Inp_Heating = {20.5, -3.5, 40, 55, 10, 22, 5, 0.12, 2.25};
  st.Inp_Cooling = {26, 33.5, 50, 65, 9, 21, 4, 0.15, 3.1};
  st.CalcStaticPressure = 87.5;
  SelectionState sel;
  sel.CurrentVoltage = "220";
  sel.CurrentFrequency = "60";
  const std::string path = dir.File("Def.ini");
  // ',' as the separator, so fractions are written as "2,25".
  ASSERT_TRUE(WriteCalculationDefaults(path, st, sel, ','));
  EXPECT_EQ(Key("Form8", "Inp_Heating.Cop"), "2,25");
  EXPECT_EQ(Key("Form8", "Inp_Heating.Hour_Day"), "10");
  EXPECT_EQ(Key("Form8", "G_PowerSupply"), "220");
  const std::string text = dir.Read("Def.ini");
  // Checks key order: heating before cooling, the seasons before G_Cal_SSP, and the supply before
  // Def_Hz.
  EXPECT_LT(text.find("Inp_Heating.In_Temp"), text.find("Inp_Cooling.In_Temp"));
  EXPECT_LT(text.find("Inp_Cooling.Cop"), text.find("G_Cal_SSP"));
  EXPECT_LT(text.find("G_PowerSupply"), text.find("Def_Hz"));

  CalculationState back;
  SelectionState backSel;
  ASSERT_TRUE(ReadCalculationDefaults(path, back, backSel, ','));
  EXPECT_EQ(back.Inp_Heating, st.Inp_Heating);
  EXPECT_EQ(back.Inp_Cooling, st.Inp_Cooling);
  EXPECT_EQ(back.CalcStaticPressure, 87.5);
  EXPECT_EQ(backSel.CurrentFrequency, "60");

  // A non-number, an out-of-range humidity, a NaN, 99 hours above the 24-hour bound and two empty
  // values. Each must leave its field as it was.
  KeyList bad{{"Inp_Heating.Out_Temp", "cold"},
              {"Inp_Heating.In_RH", "1e300"},
              {"Inp_Cooling.Cop", "nan"},
              {"Inp_Heating.Hour_Day", "99"},
              {"G_Cal_SSP", ""},
              {"Def_Hz", ""}};
  ASSERT_TRUE(WriteKeys(path, "Form8", bad));
  // Starts from st, so "kept" shows whether a bad value overwrote its field.
  CalculationState kept = st;
  SelectionState keptSel = sel;
  ASSERT_TRUE(ReadCalculationDefaults(path, kept, keptSel, ','));
  EXPECT_EQ(kept.Inp_Heating, st.Inp_Heating);
  EXPECT_EQ(kept.Inp_Cooling, st.Inp_Cooling);
  EXPECT_EQ(kept.CalcStaticPressure, 87.5);
  EXPECT_EQ(keptSel.CurrentFrequency, "60");

  // An empty Inp_Heating.In_Temp makes the read report false as a whole.
  KeyList noFirst{{"Inp_Heating.In_Temp", ""}};
  ASSERT_TRUE(WriteKeys(path, "Form8", noFirst));
  EXPECT_FALSE(ReadCalculationDefaults(path, kept, keptSel, ','));
}

// NewCalculation brings the defaults back through the hook, in the units in
// force; without a "Form8" section it keeps the built-in ones.
TEST_F(CalcDocumentTest, NewShowsTheSavedDefaults) {
  const std::string path = dir.File("Def.ini");
  // The screen's New calls this hook, which reads Def.ini into the screen.
  env.loadDefaults = [&] {
    LoadCalculationDefaults(path, *screen, env.calculation, env.selection, env.settingsModified, env.separator);
  };
  // No Def.ini exists yet, so the built-in defaults show.
  Open();
  EXPECT_EQ(screen->Text(CalcField::HeatingIndoorTemp), "20");
  EXPECT_EQ(screen->Text(CalcField::HeatingCop), "2");

  CalculationState st = env.calculation;
  st.Inp_Heating.In_Temp = 22.5;
  st.Inp_Heating.Cop = 2.5;
  st.Inp_Cooling.Hour_Day = 12;
  st.CalcStaticPressure = 150;
  SelectionState sel;
  sel.CurrentVoltage = "220";
  sel.CurrentFrequency = "60";
  ASSERT_TRUE(WriteCalculationDefaults(path, st, sel, env.separator));
  // Switching to °F before reopening: the °C defaults are shown converted, 22.5 as 72.5.
  env.units.Temperature = 1;
  Open();
  EXPECT_EQ(screen->Text(CalcField::HeatingIndoorTemp), "72.5");
  EXPECT_EQ(screen->Text(CalcField::HeatingCop), "2.5");
  EXPECT_EQ(screen->Text(CalcField::CoolingHours), "12");
  EXPECT_EQ(screen->Text(CalcField::StaticPressure), "150");
  EXPECT_EQ(screen->PowerSupplies().index, 1);
  // The figures stay in °C; only the text is converted.
  EXPECT_NEAR(env.calculation.Inp_Heating.In_Temp, 22.5, 1e-9);
  EXPECT_FALSE(env.settingsModified);
}

}  // namespace
}  // namespace vs::test
