// The selection screen's File menu and close sequence: Save as and its
// extension, the overwrite question, cancelled dialogs, writes that fail,
// files that cannot be opened, a file reopened in other units, and what the
// close sequence asks and writes.
#include "ui/selection/selection_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/little_endian.h"
#include "selection/selection_file.h"
#include "ui/screen/scripted_file_dialogs.h"
#include "ui/selection/selection_screen_fixture.h"
#include "support/temp_dir.h"

namespace vs::test {
namespace {

class DocumentTest : public SelectionScreenTest {
 protected:
  void SetUp() override {
    AddRow({.name = "QV-420", .c0 = 420});
    AddRow({.name = "QV-470", .c0 = 470});
  }
  // The screen as the launcher opens it, and its File menu.
  SelectionDocument& OpenDocument() {
    Open();
    document.emplace(SelectionDocumentSession{.screen = *screen,
                                              .prompt = prompt,
                                              .dialogs = dialogs,
                                              .appFolder = dir.path().string(),
                                              .settingsPath = SettingsPath()});
    return *document;
  }
  std::string SettingsPath() const { return dir.File("Def.ini"); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const FieldDef& def : SelectionFieldTable()) texts.push_back(Text(static_cast<SelField>(def.index)));
    return texts;
  }
  // Saves the screen as `name` through the dialog; the file's path.
  std::string SaveAs(const std::string& name) {
    dialogs.answers.push_back(dir.File(name));
    EXPECT_TRUE(document->SaveAs());
    return document->CurrentFile();
  }

  TempDir dir;
  ScriptedFileDialogs dialogs;
  std::optional<SelectionDocument> document;
};

TEST_F(DocumentTest, SaveAsPutsTheExtensionOn) {
  const struct {
    const char* chosen;
    const char* blanks;  // around the whole path
    const char* written;
  } cases[] = {{"project.dat", "", "project.aer"}, {"project", "", "project.aer"}, {"other.aer", "  ", "other.aer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    OpenDocument();
    std::filesystem::remove(dir.File(c.written));
    Enter(SelField::OutdoorTemp, "12");
    ASSERT_TRUE(settingsModified);
    dialogs.answers.push_back(c.blanks + dir.File(c.chosen) + c.blanks);
    ASSERT_TRUE(document->SaveAs());
    EXPECT_EQ(document->CurrentFile(), dir.File(c.written));
    EXPECT_EQ(dir.Read(c.written).size(), SelectionFileSize(2));
    EXPECT_TRUE(document->SaveEnabled());
    EXPECT_FALSE(settingsModified);
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.back().kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs.calls.back().filter, "Aerivoﾌｧｲﾙ (*.aer)|*.aer|全てのﾌｧｲﾙ (*.*)|*.*");
    EXPECT_EQ(dialogs.calls.back().initialFolder, dir.path().string());
  }
  EXPECT_TRUE(prompt.shown.empty());
}

// A cancelled Save as keeps the current file and "Save", which writes to it.
TEST_F(DocumentTest, CancelledSaveAsKeepsTheCurrentFile) {
  OpenDocument();
  const std::string path = SaveAs("plant");
  Enter(SelField::OutdoorTemp, "12");
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("  ")}) {
    dialogs.answers.push_back(answer);
    EXPECT_FALSE(document->SaveAs());
    EXPECT_EQ(document->CurrentFile(), path);
    EXPECT_TRUE(document->SaveEnabled());
    EXPECT_TRUE(settingsModified);
  }
  const std::size_t dialogsShown = dialogs.calls.size();
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(dialogs.calls.size(), dialogsShown);
  SelectionFile file;
  ASSERT_TRUE(ReadSelectionFile(path, 2, file));
  EXPECT_EQ(file.inputs.Outdoor_Temperature, 12);
}

// After New there is no file: "Save" asks for one as Save as does.
TEST_F(DocumentTest, SaveWithoutAFileRunsSaveAs) {
  OpenDocument();
  SaveAs("first");
  document->New();
  EXPECT_TRUE(document->CurrentFile().empty());
  EXPECT_FALSE(document->SaveEnabled());
  dialogs.answers.push_back(dir.File("second"));
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(dialogs.calls.back().kind, FileDialogKind::Save);
  EXPECT_EQ(document->CurrentFile(), dir.File("second.aer"));
  EXPECT_TRUE(document->SaveEnabled());
}

TEST_F(DocumentTest, OverwriteIsConfirmed) {
  OpenDocument();
  dir.Write("plant.aer", "old");
  prompt.answers = {PromptAnswer::Cancel};
  dialogs.answers.push_back(dir.File("plant.dat"));
  EXPECT_FALSE(document->SaveAs());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "Confirm File Overwite");
  EXPECT_EQ(prompt.shown[0].title, "Confirm");
  EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::OkCancel);
  EXPECT_EQ(dir.Read("plant.aer"), "old");
  EXPECT_TRUE(document->CurrentFile().empty());
  EXPECT_FALSE(document->SaveEnabled());

  prompt.answers = {PromptAnswer::Ok};
  dialogs.answers.push_back(dir.File("plant.dat"));
  EXPECT_TRUE(document->SaveAs());
  EXPECT_EQ(dir.Read("plant.aer").size(), SelectionFileSize(2));
}

// A write that fails says which file and why, and keeps the old file, the
// current file and the unsaved mark.
TEST_F(DocumentTest, FailedWriteKeepsEverything) {
  OpenDocument();
  const std::string path = SaveAs("plant");
  const std::string saved = dir.Read("plant.aer");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);  // no write bit: refused even for the superuser
  Enter(SelField::OutdoorTemp, "12");
  prompt.shown.clear();
  EXPECT_FALSE(document->Save());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find(path), std::string::npos) << prompt.shown[0].text;
  EXPECT_NE(prompt.shown[0].text.find("cannot be written: "), std::string::npos) << prompt.shown[0].text;
  EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
  EXPECT_EQ(dir.Read("plant.aer"), saved);
  EXPECT_TRUE(settingsModified);
  EXPECT_EQ(document->CurrentFile(), path);

  // Save as into a folder that does not exist: nothing of the document moves.
  dialogs.answers.push_back(dir.File("none/plant"));
  EXPECT_FALSE(document->SaveAs());
  EXPECT_NE(prompt.shown.back().text.find(dir.File("none/plant.aer")), std::string::npos);
  EXPECT_EQ(document->CurrentFile(), path);
  EXPECT_TRUE(settingsModified);
}

// A file saved in °F, InH2O and CFM and opened on a screen in °C, Pa and
// m3/h switches the screen to its units and shows what was saved, with the
// marks and fan-speed classes it holds.
TEST_F(DocumentTest, ReopenedInOtherUnits) {
  units = {1, 2, 2, 0};
  OpenDocument();
  Enter(SelField::OutdoorTemp, "-4");
  Enter(SelField::RoomTemp, "70.3");
  Enter(SelField::SupplyPressure, "0.41");
  Enter(SelField::Persons, "9");
  Enter(SelField::RoomHumidity, "38.5");
  screen->SetFanSpeed(3, false);
  models[2].Mark = 0;
  const std::vector<std::string> shown = Texts();
  const std::string path = SaveAs("plant");

  units = {};
  OpenDocument();
  ASSERT_EQ(Text(SelField::RoomTemp), "24");
  ASSERT_EQ(models[2].Mark, 1);
  ASSERT_TRUE(document->OpenFile(path));
  EXPECT_EQ(units.Temperature, 1);
  EXPECT_EQ(units.Pressure, 2);
  EXPECT_EQ(units.Airflow, 2);
  EXPECT_EQ(units.Enthalpy, 0);
  EXPECT_EQ(Texts(), shown);
  EXPECT_EQ(models[2].Mark, 0);
  EXPECT_FALSE(screen->FanSpeedChecked(3));
  EXPECT_EQ(document->CurrentFile(), path);
  EXPECT_TRUE(document->SaveEnabled());
  EXPECT_FALSE(settingsModified);
  EXPECT_TRUE(prompt.shown.empty());
}

// A file that cannot be opened changes nothing: the current file, "Save",
// the screen, the units, the marks and the classes.
TEST_F(DocumentTest, CannotOpenTheFile) {
  OpenDocument();
  const std::string good = SaveAs("good");
  std::string otherSupply = dir.Read("good.aer");
  std::string field;
  le::PutI16(field, 400);  // a voltage the list does not have
  otherSupply.replace(4 * SelectionRecordLength(2) + 152, 2, field);
  dir.Write("supply.aer", otherSupply);
  dir.Write("garbage.aer", "not a selection file");
  SelectionFile threeModels;
  threeModels.models = {{1, "ALL"}, {1, "A"}, {1, "B"}, {1, "C"}};
  threeModels.inputs.PowerSupply = 230;
  threeModels.inputs.Frequency = 50;
  ASSERT_TRUE(WriteSelectionFile(dir.File("three.aer"), threeModels));
  // Names that cannot be keys of "Def.ini", where each entry's mark is kept
  // when the screen closes.
  SelectionFile badName;
  ASSERT_TRUE(ReadSelectionFile(good, 2, badName));
  const struct {
    const char* file;
    const char* name;
  } badNames[] = {{"equals.aer", "AV=150"}, {"empty.aer", ""},         {"blank.aer", "  "},
                  {"section.aer", "[AV-150"}, {"comment.aer", ";AV-150"}, {"break.aer", "AV\n150"}};
  for (const auto& b : badNames) {
    badName.models[2].Name = b.name;
    ASSERT_TRUE(WriteSelectionFile(dir.File(b.file), badName));
  }

  units.Airflow = 1;
  previousAirflow = 0;
  screen->SwitchUnits(UnitKind::Airflow, true);
  Enter(SelField::OutdoorTemp, "12");
  screen->SetFanSpeed(0, false);
  models[1].Mark = 0;
  const std::vector<std::string> shown = Texts();
  const UnitSettings unitsBefore = units;
  const ModelList modelsBefore = models;
  const FanSpeedChecks checksBefore = fanSpeedChecks;

  const std::string full = std::to_string(SelectionFileSize(2));
  struct Case {
    std::string file;
    std::string detail;  // the reason, shown beneath the message
  };
  std::vector<Case> cases = {
      {"supply.aer", "its power supply (400 V, 50 Hz) is not in the catalogue"},
      {"garbage.aer", "it holds 20 bytes; a selection file for 2 models holds " + full},
      {"three.aer", "it holds " + std::to_string(SelectionFileSize(3)) +
                        " bytes; a selection file for 2 models holds " + full},
      {"missing.aer", "it does not exist"},
  };
  for (const auto& b : badNames)
    cases.push_back({b.file, "its model name \"" + std::string(b.name) + "\" cannot be a key of the settings file"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    prompt.shown.clear();
    EXPECT_FALSE(document->OpenFile(dir.File(c.file)));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Cannot Open The File");
    EXPECT_EQ(prompt.shown[0].detail, c.detail);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(document->CurrentFile(), good);
    EXPECT_TRUE(document->SaveEnabled());
    EXPECT_EQ(Texts(), shown);
    EXPECT_EQ(units.Airflow, unitsBefore.Airflow);
    for (std::size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i].Mark, modelsBefore[i].Mark) << i;
    EXPECT_EQ(fanSpeedChecks, checksBefore);
    EXPECT_FALSE(screen->FanSpeedChecked(0));
    EXPECT_TRUE(settingsModified);
  }

  // The open dialog: it starts in the program's folder; cancelled, nothing is read.
  prompt.shown.clear();
  EXPECT_FALSE(document->Open());
  EXPECT_EQ(dialogs.calls.back().kind, FileDialogKind::Open);
  EXPECT_EQ(dialogs.calls.back().initialFolder, dir.path().string());
  EXPECT_TRUE(prompt.shown.empty());
  dialogs.answers.push_back(" " + good + " ");
  EXPECT_TRUE(document->Open());
  EXPECT_EQ(Text(SelField::OutdoorTemp), "30");
}

// The close sequence: what it asks, what it saves, and the settings it
// writes in every case.
TEST_F(DocumentTest, CloseSequence) {
  using A = PromptAnswer;
  using R = SelectionDocument::CloseReason;
  const struct {
    const char* what;
    R reason;
    bool modified;
    bool saveEnabled;
    std::deque<A> answers;
    std::vector<std::string> asked;
    bool closes;
    const char* savedAs;  // the file the sequence writes, or nullptr
  } cases[] = {
      {"closed", R::User, false, false, {A::Ok}, {"Stop Aerivo Selection"}, true, nullptr},
      {"cancelled", R::User, true, false, {A::Cancel}, {"Stop Aerivo Selection"}, false, nullptr},
      {"switch, not saved", R::SwitchToCalculation, true, false, {A::No}, {"Save the settings"}, true, nullptr},
      {"saved as", R::User, true, false, {A::Ok, A::Yes}, {"Stop Aerivo Selection", "Save the settings"}, true,
       "closing.aer"},
      {"saved", R::SwitchToCalculation, true, true, {A::Yes}, {"Save the settings"}, true, "current.aer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directory(dir.path());
    dialogs.answers.clear();
    OpenDocument();
    if (c.saveEnabled) SaveAs("current");
    const std::string before = dir.Read("current.aer");
    if (c.modified) Enter(SelField::OutdoorTemp, "12");
    prompt.shown.clear();
    prompt.answers = c.answers;
    dialogs.answers.push_back(dir.File("closing"));
    EXPECT_EQ(document->Close(c.reason), c.closes);
    EXPECT_EQ(prompt.Texts(), c.asked);
    for (const PromptRecord& r : prompt.shown) {
      EXPECT_EQ(r.title, "Confirm");
      EXPECT_EQ(r.icon, PromptIcon::Question);
    }
    if (c.savedAs) {
      SelectionFile file;
      ASSERT_TRUE(ReadSelectionFile(dir.File(c.savedAs), 2, file));
      EXPECT_EQ(file.inputs.Outdoor_Temperature, 12);
      EXPECT_FALSE(settingsModified);
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir.File("closing.aer")));
      EXPECT_EQ(dir.Read("current.aer"), before);
    }
    // The defaults, the preferences and the units, whatever was answered.
    const std::string settings = dir.Read("Def.ini");
    for (const char* line : {"[Form2]", "[Form1]", "\nQV-470=1", "[Form4]", "\nTemperature=0"})
      EXPECT_NE(settings.find(line), std::string::npos) << line;
    EXPECT_NE(settings.find(c.modified ? "Outdoor_Temperature=12" : "Outdoor_Temperature=30"), std::string::npos);
  }
}

// A save that cannot be written keeps the screen open when the user closes
// it; a switch to the calculation closes it all the same.
TEST_F(DocumentTest, CloseAfterAFailedSave) {
  for (auto reason : {SelectionDocument::CloseReason::User, SelectionDocument::CloseReason::SwitchToCalculation}) {
    OpenDocument();
    Enter(SelField::OutdoorTemp, "12");
    prompt.shown.clear();
    prompt.answers = {PromptAnswer::Ok, PromptAnswer::Yes};
    if (reason != SelectionDocument::CloseReason::User) prompt.answers.pop_front();
    dialogs.answers.push_back(dir.File("none/plant"));
    EXPECT_EQ(document->Close(reason), reason != SelectionDocument::CloseReason::User);
    EXPECT_NE(prompt.shown.back().text.find("cannot be written"), std::string::npos);
    EXPECT_TRUE(settingsModified);
  }
}

// The settings file cannot be written: the user is told once.
TEST_F(DocumentTest, DefaultsThatCannotBeWritten) {
  Open();
  document.emplace(SelectionDocumentSession{.screen = *screen,
                                            .prompt = prompt,
                                            .dialogs = dialogs,
                                            .appFolder = dir.path().string(),
                                            .settingsPath = dir.File("none/Def.ini")});
  EXPECT_FALSE(document->WriteDefaults());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find(dir.File("none/Def.ini")), std::string::npos) << prompt.shown[0].text;
  EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
  prompt.shown.clear();
  prompt.answers = {PromptAnswer::Ok};
  EXPECT_TRUE(document->Close(SelectionDocument::CloseReason::User));
  EXPECT_EQ(prompt.Texts().size(), 2u);  // the question, then the failure
}

}  // namespace
}  // namespace vs::test
