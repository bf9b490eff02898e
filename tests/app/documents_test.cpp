// Document names, the guard that keeps opened documents in the program's
// folder, and the version box.
#include "app/documents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/document_opener.h"
#include "app/version.h"
#include "support/scripted_prompt.h"

namespace vs {
namespace {

TEST(DocumentNames, HelpManuals) {
  EXPECT_EQ(SelectionHelpName(), "AerivoSelection.PDF");
  EXPECT_EQ(CalculationHelpName(), "Calculation.PDF");
}

TEST(DocumentNames, SpecificationSheet) {
  // Each name is model + "_" + frequency + ".PDF". An exact "*" gives model + ".PDF", and an empty
  // model gives an empty name whatever the frequency.
  const struct {
    const char* model;
    const char* frequency;
    const char* name;
  } cases[] = {
      {"QV-100T2", "50", "QV-100T2_50.PDF"},
      {"QV-100T2", "*", "QV-100T2.PDF"},
      {"QV-100T2", "60", "QV-100T2_60.PDF"},
      {"QV-100T2", "", "QV-100T2_.PDF"},     // no frequency text: only "*" drops the suffix
      {"QV-100T2", "**", "QV-100T2_**.PDF"},  // "*" must be the whole text
      {"", "50", ""},                         // no model chosen: nothing to open
      {"", "*", ""},
      // Characters a file name cannot hold elsewhere stay as they are.
      {"AV:150?", "50", "AV:150?_50.PDF"},
      {"AV 150", "50", "AV 150_50.PDF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " / " + c.frequency);
    EXPECT_EQ(SpecificationSheetName(c.model, c.frequency), c.name);
  }
}

TEST(DocumentNames, PlainFileName) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"AV-150_50.PDF", true},
      {"AV:150?_50.PDF", true},
      {"..PDF", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../Model.pra", false},
      {"AV/150_50.PDF", false},
      {"/etc/passwd", false},
      {std::string("AV\0.PDF", 7), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPlainFileName(c.name), c.plain);
  }
}

// Records each path instead of opening it, so the tests can check what would have been opened.
class RecordingOpener : public DocumentOpener {
 public:
  void Open(const std::string& path) override { opened.push_back(path); }
  std::vector<std::string> opened;
};

TEST(OpenProgramDocument, OpensThePathInTheProgramsFolder) {
  RecordingOpener opener;
  test::ScriptedPrompt prompt;
  // The folder keeps its trailing slash and the name is appended directly: "/opt/ventsizer/" +
  // "AV-150_50.PDF".
  OpenProgramDocument(opener, prompt, "/opt/ventsizer/", SpecificationSheetName("AV-150", "50"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"/opt/ventsizer/AV-150_50.PDF"});
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(OpenProgramDocument, NoModelDoesNothing) {
  RecordingOpener opener;
  test::ScriptedPrompt prompt;
  // An empty name opens nothing and shows no prompt.
  OpenProgramDocument(opener, prompt, "/opt/ventsizer/", SpecificationSheetName("", "50"));
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(OpenProgramDocument, ANameLeavingTheFolderIsToldMissingAndNotOpened) {
  for (const char* model : {"../../etc/secret", "sub/AV-150"}) {
    SCOPED_TRACE(model);
    RecordingOpener opener;
    test::ScriptedPrompt prompt;
    // With "*" the name is model + ".PDF". For "sub/AV-150" the message shows
    // "/opt/ventsizer/sub/AV-150.PDF", the joined path, even though nothing is opened.
    const std::string name = SpecificationSheetName(model, "*");
    OpenProgramDocument(opener, prompt, "/opt/ventsizer/", name);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "The document \"/opt/ventsizer/" + name + "\" is not found.");
    EXPECT_EQ(prompt.shown[0].title, "Confirm");
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
  }
}

// The box follows the project line of the build, not a copy of its numbers.
TEST(VersionBox, ShowsTheProjectVersionWithTitleConfirm) {
  // VS_SOURCE_DIR comes from the build, so the test reads the project's own CMakeLists.txt.
  std::ifstream in(std::string(VS_SOURCE_DIR) + "/CMakeLists.txt");
  const std::string cmake((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  // The three captured groups are the major, minor and patch numbers of the project line, which
  // VersionText must join with dots after "Version ".
  ASSERT_TRUE(std::regex_search(cmake, m, std::regex(R"(project\(ventsizer VERSION (\d+)\.(\d+)\.(\d+))")));
  EXPECT_EQ(VersionText(), "Version " + m.str(1) + "." + m.str(2) + "." + m.str(3));
  test::ScriptedPrompt prompt;
  // ShowVersion must show exactly one OK prompt, titled "Confirm", whose text is VersionText().
  ShowVersion(prompt);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, VersionText());
  EXPECT_EQ(prompt.shown[0].title, "Confirm");
  EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
}

}  // namespace
}  // namespace vs
