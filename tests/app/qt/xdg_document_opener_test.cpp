// The desktop document opener, driven with a stand-in for xdg-open: a shell
// script written by each test that records what it was given and exits with
// the status the test chooses.
#include "app/qt/xdg_document_opener.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

class XdgOpener : public ::testing::Test {
 protected:
  void SetUp() override { test::QtApp(); }

  // A stand-in opener that writes its argument count and first argument to
  // "args", waits while "hold" exists, then exits with `status`.
  QString FakeOpener(int status) const {
    const std::string args = dir.File("args");
    const std::string hold = dir.File("hold");
    dir.Write("opener.sh", "#!/bin/sh\n"
                           "printf '%s\\n%s' \"$#\" \"$1\" > '" + args + "'\n"
                           "while [ -e '" + hold + "' ]; do sleep 0.02; done\n"
                           "exit " + std::to_string(status) + "\n");
    fs::permissions(dir.path() / "opener.sh", fs::perms::owner_all);
    return QString::fromStdString(dir.File("opener.sh"));
  }
  std::string Document(const std::string& name) const {
    dir.Write(name, "%PDF-1.4\n");
    return dir.File(name);
  }
  // Waits (processing events, deferred deletions included) until every
  // opener process has ended and been cleaned up.
  static bool AllEnded(const XdgDocumentOpener& opener) {
    return QTest::qWaitFor([&] { return opener.Running() == 0; }, 20000);
  }

  test::TempDir dir;
  test::ScriptedPrompt prompt;
};

TEST_F(XdgOpener, PassesThePathAsOneArgumentWithoutAShell) {
  XdgDocumentOpener opener(prompt, FakeOpener(0));
  // Blanks, quotes, "$" and ";" would split or run something in a shell line.
  const std::string path = Document("it's a \"plan\"; $HOME & more.PDF");
  opener.Open(path);
  ASSERT_TRUE(AllEnded(opener));
  EXPECT_EQ(dir.Read("args"), "1\n" + path);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(XdgOpener, ReturnsWithoutWaitingForTheViewer) {
  XdgDocumentOpener opener(prompt, FakeOpener(0));
  dir.Write("hold", "");
  opener.Open(Document("AerivoSelection.PDF"));
  // Still held by the test, so Open cannot have waited for its end.
  EXPECT_EQ(opener.Running(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(dir.path() / "args"); }, 20000));
  EXPECT_EQ(opener.Running(), 1);
  fs::remove(dir.path() / "hold");
  ASSERT_TRUE(AllEnded(opener));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(XdgOpener, AMissingDocumentIsToldByNameAndNotHandedOn) {
  XdgDocumentOpener opener(prompt, FakeOpener(0));
  fs::create_directory(dir.path() / "Folder.PDF");
  for (const std::string& path : {dir.File("AV-150_50.PDF"), dir.File("Folder.PDF")}) {
    SCOPED_TRACE(path);
    prompt.shown.clear();
    opener.Open(path);
    EXPECT_EQ(opener.Running(), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "The document \"" + path + "\" is not found.");
    EXPECT_EQ(prompt.shown[0].title, "Confirm");
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
  }
  EXPECT_FALSE(fs::exists(dir.path() / "args"));
}

TEST_F(XdgOpener, OnlyNoApplicationForTheTypeAsksToInstallAViewer) {
  const struct {
    int status;
    bool install;
  } cases[] = {
      {0, false},
      {1, false},  // bad command line
      {2, false},  // file not found: the viewer's own affair
      {3, true},   // no application registered for the type
      {4, false},  // the application failed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    prompt.shown.clear();
    XdgDocumentOpener opener(prompt, FakeOpener(c.status));
    opener.Open(Document("Calculation.PDF"));
    ASSERT_TRUE(AllEnded(opener));
    if (!c.install) {
      EXPECT_TRUE(prompt.shown.empty());
      continue;
    }
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Install Acrobat Reader");
    EXPECT_EQ(prompt.shown[0].title, "Confirm");
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
  }
}

TEST_F(XdgOpener, AnOpenerThatCannotStartAsksToInstallAViewer) {
  dir.Write("not-executable.sh", "#!/bin/sh\nexit 0\n");
  for (const std::string& program : {dir.File("no-such-opener"), dir.File("not-executable.sh")}) {
    SCOPED_TRACE(program);
    prompt.shown.clear();
    XdgDocumentOpener opener(prompt, QString::fromStdString(program));
    opener.Open(Document("AerivoSelection.PDF"));
    ASSERT_TRUE(AllEnded(opener));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Install Acrobat Reader");
    EXPECT_EQ(prompt.shown[0].title, "Confirm");
  }
}

}  // namespace
}  // namespace vs
