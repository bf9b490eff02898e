// Every window shows its captions from its caption table in the language in
// force, and the language's face reaches the controls that take it and no
// others. The language here marks every phrase ("«Print»"), so a caption
// that bypasses the phrase lookup shows up as unmarked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/document_opener.h"
#include "app/file_dialogs.h"
#include "app/startup.h"
#include "convert/convert_screen.h"
#include "lang/language_load.h"
#include "controls/graphic_button.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/charts/chart_screen.h"
#include "ui/launcher/launcher_screen.h"
#include "ui/preferences/preference_screen.h"
#include "ui/price/price_screen.h"
#include "ui/selection/selection_screen.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/common/qt_app.h"
#include "ui/widgets/common/window_language.h"
#include "ui/widgets/launcher/launcher_window.h"
#include "ui/widgets/preferences/preference_window.h"
#include "ui/widgets/price/price_window.h"
#include "ui/widgets/selection/selection_window.h"
#include "ui/widgets/units/units_dialog_host.h"
#include "ui/widgets/units/units_window.h"

namespace vs::test {
namespace {

const QString kFace = QStringLiteral("DejaVu Serif");

class NoDialogs : public FileDialogs {
 public:
  std::optional<std::string> Show(FileDialogKind, const std::string&, const std::string&) override { return {}; }
};
class NoOpener : public DocumentOpener {
 public:
  void Open(const std::string&) override {}
};

// The text a control shows, line breaks of a wrapped caption undone.
QString Shown(QWidget* w) {
  QString text;
  if (w->isWindow()) text = w->windowTitle();
  else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
  else if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
  else if (auto* picture = qobject_cast<ctlGraphicButton*>(w)) text = picture->pCaption();
  return text.replace('\n', ' ');
}

QString Family(QWidget* w) {
  if (auto* picture = qobject_cast<ctlGraphicButton*>(w)) return picture->pFont().family();
  return w->font().family();
}

class WindowLanguage : public ::testing::Test {
 protected:
  WindowLanguage() {
    QtApp();
    for (const char* name : {"Model.pra", "Convert.pra"})
      std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
    EXPECT_TRUE(StartUp(state, dir.path().string(), "0.1", prompt));
    for (Phrase& p : state.Phrases) p.Text = "«" + p.Key + "»";
    state.LanguageFontName = kFace.toStdString();
  }
  ~WindowLanguage() override {
    // The main windows own the others (the pay-back window, the chart).
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Form2" || w->objectName() == "Form8") windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
      if (w) {
        w->hide();
        delete w.data();
      }
  }

  // Every translated entry of `captions` that the window holds shows the
  // marked design text (a run-time caption such as a unit shows its own),
  // in the language's face; untranslated ones (window caption, menus) keep
  // the design text.
  void ExpectCaptions(QWidget& window, const ScreenCaptions& captions) {
    int checked = 0;
    for (const Caption& c : captions.Table()) {
      const QString name = QString::fromUtf8(c.control.data(), static_cast<int>(c.control.size()));
      QWidget* w = window.objectName() == name ? &window : window.findChild<QWidget*>(name);
      if (!w) continue;  // a menu entry, or a control the window builds later
      const std::string design(c.text);
      const std::string marked = c.translated ? "«" + design + "»" : design;
      // A unit or currency caption is the window's rule, not the table's.
      const std::string answer = captions.Caption(c.control);
      std::string expected = answer == marked ? marked : answer;
      if (!w->isWindow() && qobject_cast<QLabel*>(w))
        for (std::size_t at; (at = expected.find("&&")) != std::string::npos;) expected.replace(at, 2, "&");
      EXPECT_EQ(Shown(w).toStdString(), expected) << c.control;
      if (c.translated && answer != marked) {
        EXPECT_NE(answer.find_first_of("(%/"), std::string::npos) << c.control << " bypasses the phrase lookup";
      }
      if (!w->isWindow()) {
        EXPECT_EQ(Family(w), kFace) << c.control;
      }
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  TempDir dir;
  ScriptedPrompt prompt;
  NoDialogs dialogs;
  NoOpener opener;
  AppState state;
};

TEST_F(WindowLanguage, EveryWindowShowsItsCaptionTableInTheLanguage) {
  {
    LauncherWindow launcher(state, prompt);
    ExpectCaptions(launcher, launcher.model().Captions());
    // The language list keeps its design face.
    EXPECT_NE(launcher.findChild<QComboBox*>("cboLanguage")->font().family(), kFace);
  }
  auto* selection = new SelectionWindow(state, {prompt, dialogs, opener});
  selection->Load();
  ExpectCaptions(*selection, selection->Screen().Captions());
  // Assistive tools hear the language too.
  EXPECT_EQ(selection->findChild<QWidget*>("Text1(13)")->accessibleName().toStdString(),
            "«Outdoor dry bulb temperature» (°C)");
  ExpectCaptions(selection->OpenChart(), selection->OpenChart().Model().Captions());
  selection->OpenPreferences();
  ExpectCaptions(selection->Preferences(), selection->Preferences().Model().Captions());
  {
    PriceWindow price(state, prompt);
    ExpectCaptions(price, price.Model().Captions());
  }
  {
    UnitsDialogHost units(state, prompt);
    units.Load();
    ExpectCaptions(*units.Window(), units.Window()->Model().Captions());
  }
  auto* calculation = new CalculationWindow(state, {prompt, dialogs, opener});
  ExpectCaptions(*calculation, calculation->Screen().Captions());
  calculation->Controls().buttons[3]->DoClick();  // "Pay Back"
  QWidget* payBack = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form9") payBack = w;
  ASSERT_NE(payBack, nullptr);
  ExpectCaptions(*payBack, calculation->Screen().PayBackCaptions());
}

TEST_F(WindowLanguage, ALanguageWrittenByTheConverterShowsInEveryWindow) {
  // The translator marks every phrase and converts; the program then loads
  // the language as the launcher does.
  ConvertScreen converter(state.AppFolder, ReadPhraseList(state.DataPath("Convert.pra"), CodePage("CP1252")), prompt,
                          CodePage("CP1252"));
  converter.Load();
  for (int top = converter.ScrollMin();; top += ConvertScreen::kRows) {
    converter.Scroll(top);
    for (int row = 0; row < ConvertScreen::kRows; ++row)
      if (converter.RowShown(row)) converter.Edit(row, "[x]" + converter.Key(row));
    if (converter.ScrollValue() == converter.ScrollMax()) break;
  }
  ASSERT_TRUE(converter.Convert("Testsprache", kFace.toStdString()));
  state.Phrases = ReadPhraseList(state.DataPath("Convert.pra"), CodePage("CP1252"));
  ASSERT_TRUE(LoadLanguage(state.AppFolder, "Testsprache", state.Phrases, state.LanguageFontName, CodePage("CP1252")));

  auto label = [](QWidget& window, const char* name) {
    auto* w = window.findChild<QWidget*>(name);
    return w ? Shown(w).toStdString() : std::string("(missing)");
  };
  {
    LauncherWindow launcher(state, prompt);
    EXPECT_EQ(label(launcher, "Label1"), "[x]Language");
  }
  auto* selection = new SelectionWindow(state, {prompt, dialogs, opener});
  selection->Load();
  EXPECT_EQ(label(*selection, "lblTitle"), "[x]Selection");
  EXPECT_EQ(label(selection->OpenChart(), "Frame1"), "[x]Psychromelric Points");
  selection->OpenPreferences();
  EXPECT_EQ(label(selection->Preferences(), "Label25(0)"), "[x]Preference Models");
  {
    PriceWindow price(state, prompt);
    EXPECT_EQ(label(price, "Label6"), "[x]Currency Symbol");
  }
  {
    UnitsDialogHost units(state, prompt);
    units.Load();
    EXPECT_EQ(label(*units.Window(), "Frame1"), "[x]Temperature");
  }
  auto* calculation = new CalculationWindow(state, {prompt, dialogs, opener});
  EXPECT_EQ(label(*calculation, "lblSelection"), "[x]Selection");
  calculation->Controls().buttons[3]->DoClick();  // "Pay Back"
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form9") EXPECT_EQ(label(*w, "Label1(9)"), "[x]Pay Back");
}

TEST(WindowLanguageFont, OnlyTheFaceChangesAndListsInFramesKeepTheirs) {
  QtApp();
  QWidget window;
  auto* frame = new QGroupBox("Frame", &window);
  QFont bold("Arial", 12);
  bold.setBold(true);
  frame->setFont(bold);
  auto* label = new QLabel("Caption", frame);
  auto* combo = new QComboBox(frame);
  auto* picture = new QWidget(&window);
  MarkPictureBox(*picture);
  auto* plain = new QWidget(&window);  // a container takes no face of its own
  const QString comboFace = combo->font().family();

  ApplyLanguageFont(window, kFace.toStdString());
  EXPECT_EQ(frame->font().family(), kFace);
  EXPECT_TRUE(frame->font().bold());
  EXPECT_EQ(frame->font().pointSize(), 12);
  EXPECT_EQ(label->font().family(), kFace);
  EXPECT_EQ(picture->font().family(), kFace);
  EXPECT_NE(plain->font().family(), kFace);
  // Qt would pass the frame's font on to the combo box inside it.
  EXPECT_EQ(combo->font().family(), comboFace);

  // A language without a font brings the design faces back.
  ApplyLanguageFont(window, "");
  EXPECT_EQ(frame->font().family(), QStringLiteral("Arial"));
  EXPECT_TRUE(frame->font().bold());
  EXPECT_EQ(combo->font().family(), comboFace);
}

}  // namespace
}  // namespace vs::test
