// The desktop message box: a message with a reason shows the reason as the
// box's detail and keeps its own text; other messages have no detail.
#include "app/qt/qt_prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

// What the box showed; it is closed as soon as it is seen.
struct SeenBox {
  QString text, detail;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool seen = false;
};

TEST(QtPrompt, TheReasonIsTheBoxsDetail) {
  test::QtApp();
  QtPrompt prompt;
  const struct {
    const char* name;
    std::function<void()> show;
    QString detail;
  } cases[] = {
      {"with a reason",
       [&] {
         prompt.TellWithDetail("Cannot Open The File", "it holds 4139 bytes; a selection file for 11 models holds 4140",
                               PromptIcon::Exclamation);
       },
       "it holds 4139 bytes; a selection file for 11 models holds 4140"},
      {"without one", [&] { prompt.Tell("Cannot Open The File", PromptIcon::Exclamation); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = {box->text(), box->detailedText(), box->icon(), true};
      box->accept();
    });
    c.show();
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "Cannot Open The File");
    EXPECT_EQ(seen.detail, c.detail);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
  }
}

}  // namespace
}  // namespace vs
