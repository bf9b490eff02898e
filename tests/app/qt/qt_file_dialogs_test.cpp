// The open and save dialogs: the filter text in Qt's form, and how the dialog
// is set up and answered (the test plays the user on the shown dialog).
#include "app/qt/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "support/temp_dir.h"
#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

TEST(QtFilterFromPipes, PairsBecomeQtFilters) {
  const struct {
    const char* pipes;
    const char* qt;
  } cases[] = {
      {"Aerivoﾌｧｲﾙ (*.aer)|*.aer|全てのﾌｧｲﾙ (*.*)|*.*", "Aerivoﾌｧｲﾙ (*.aer);;全てのﾌｧｲﾙ (*)"},
      {"Aerivoﾌｧｲﾙ (*.cal)|*.cal|全てのﾌｧｲﾙ (*.*)|*.*", "Aerivoﾌｧｲﾙ (*.cal);;全てのﾌｧｲﾙ (*)"},
      // The pair's pattern wins over the one written in the description.
      {"Old files (*.bak)|*.old", "Old files (*.old)"},
      {"Text|*.txt", "Text (*.txt)"},
      {"Pictures (*.png;*.jpg)|*.png; *.jpg", "Pictures (*.png *.jpg)"},
      // Parentheses without a wildcard are part of the description.
      {"Notes (old)|*.old", "Notes (old) (*.old)"},
      {"|*.aer", "(*.aer)"},
      {"", ""},
      {"Lonely", ""},
      {"A|*.a|B", "A (*.a)"},
      {"A||B|*.b", "B (*.b)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipes);
    EXPECT_EQ(QtFilterFromPipes(c.pipes).toStdString(), c.qt);
  }
}

class QtFileDialogsShow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtApp();
    dir.Write("plant.aer", "x");
  }
  // Shows the dialog and, once it is up, records its setup and lets `act`
  // answer it as the user would. A question box the dialog asks on top is
  // recorded and dismissed, and a dialog still open after `act` is cancelled,
  // so a fault shows as a failure and never as a test that hangs.
  std::optional<std::string> Show(FileDialogKind kind, const std::function<void(QFileDialog&)>& act) {
    QTimer poll;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QDialog*>(modal); box && !qobject_cast<QFileDialog*>(modal)) {
        seen.question = true;
        box->reject();
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      if (acted) {
        static_cast<QDialog*>(dialog)->reject();
        return;
      }
      acted = true;
      seen.directory = dialog->directory().absolutePath().toStdString();
      seen.filters = dialog->nameFilters();
      seen.selectedFilter = dialog->selectedNameFilter();
      seen.acceptMode = dialog->acceptMode();
      seen.fileMode = dialog->fileMode();
      seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      // From a timer of its own: a box the answer opens runs its own event
      // loop, and this poll must keep running through it.
      QTimer::singleShot(0, dialog, [&act, dialog] { act(*dialog); });
    });
    poll.start(10);
    return QtFileDialogs().Show(kind, kFilter, dir.path().string());
  }
  // Types `file` into the name field and accepts, as the user would.
  static void Choose(QFileDialog& dialog, const QString& file) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(file);
    // QFileDialog's own accept (it checks the name) is reached through QDialog's.
    static_cast<QDialog&>(dialog).accept();
  }

  static constexpr const char* kFilter = "Aerivoﾌｧｲﾙ (*.aer)|*.aer|全てのﾌｧｲﾙ (*.*)|*.*";
  test::TempDir dir;
  struct {
    std::string directory;
    QStringList filters;
    QString selectedFilter;
    QFileDialog::AcceptMode acceptMode{};
    QFileDialog::FileMode fileMode{};
    bool confirmsOverwrite = true;
    bool question = false;  // a box shown over the dialog
  } seen;
};

TEST_F(QtFileDialogsShow, OpenStartsInTheFolderWithTheFirstFilterAndGivesTheChosenFile) {
  const std::string chosen = dir.File("plant.aer");
  const auto path = Show(FileDialogKind::Open, [&](QFileDialog& d) { Choose(d, QString::fromStdString(chosen)); });
  EXPECT_EQ(seen.directory, dir.path().string());
  EXPECT_EQ(seen.filters, (QStringList{"Aerivoﾌｧｲﾙ (*.aer)", "全てのﾌｧｲﾙ (*)"}));
  EXPECT_EQ(seen.selectedFilter, "Aerivoﾌｧｲﾙ (*.aer)");
  EXPECT_EQ(seen.acceptMode, QFileDialog::AcceptOpen);
  EXPECT_EQ(seen.fileMode, QFileDialog::ExistingFile);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, chosen);
}

TEST_F(QtFileDialogsShow, SaveAsksNoOverwriteQuestionAndAddsNoExtension) {
  EXPECT_EQ(Show(FileDialogKind::Save, [&](QFileDialog& d) { Choose(d, "plant.aer"); }), dir.File("plant.aer"));
  EXPECT_EQ(seen.acceptMode, QFileDialog::AcceptSave);
  EXPECT_FALSE(seen.confirmsOverwrite);
  EXPECT_FALSE(seen.question);
  EXPECT_EQ(seen.selectedFilter, "Aerivoﾌｧｲﾙ (*.aer)");
  // A new name comes back as typed; the screens put their extension on it.
  EXPECT_EQ(Show(FileDialogKind::Save, [&](QFileDialog& d) { Choose(d, "project"); }), dir.File("project"));
}

TEST_F(QtFileDialogsShow, CancelGivesNothing) {
  for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(Show(kind, [](QFileDialog& d) { d.reject(); }), std::nullopt);
  }
}

}  // namespace
}  // namespace vs
