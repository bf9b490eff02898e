// The converter's window driven as a translator drives it, over a program
// folder of its own: the shipped phrase list and two small languages.
#include "convert/qt/convert_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/document_opener.h"
#include "ui/widgets/common/qt_app.h"
#include "lang/language_load.h"
#include "lang/phrase_list.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Records the paths it is asked to open instead of opening them, so the help test can check which
// file was asked for.
class RecordingOpener : public DocumentOpener {
 public:
  void Open(const std::string& path) override { opened.push_back(path); }
  std::vector<std::string> opened;
};

// A font that is surely installed, for the language file to name.
QString InstalledFont() {
  // Sorting makes the chosen family the same on every run. An empty list gives an empty name,
  // which SetUp rejects.
  QStringList families = QFontDatabase::families();
  families.sort();
  return families.isEmpty() ? QString() : families.back();
}

// Each test gets a program folder of its own, holding a copy of the shipped phrase list and two
// small languages, and a window shown over a screen of that folder.
class ConvertWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtApp();
    // The copy puts the phrase list, the help path and every write inside the temporary folder.
    fs::copy_file(fs::path(VS_DIST_DIR) / "Convert.pra", dir_.path() / "Convert.pra");
    folder_ = dir_.path().string() + "/";
    PhraseListFile file = ReadPhraseListFile(folder_ + "Convert.pra", CodePage("CP1252"));
    ASSERT_TRUE(file.problem.empty()) << file.problem;
    // More than two pages of phrases, so scrolling has several pages and a last page to wrap from.
    ASSERT_GT(file.phrases.size(), 2u * ConvertScreen::kRows);
    original_ = file.phrases;
    fontName_ = InstalledFont();
    ASSERT_FALSE(fontName_.isEmpty());
    // "Zeta" is listed before "Alpha" in no particular order; the list sorts.
    fs::create_directories(dir_.path() / "Conf");
    // Zeta names a face that isn't installed and translates nothing. Alpha names the installed
    // font and translates the first two phrases.
    dir_.Write("Conf/Zeta.lng", "[FONT]\r\nName=NoSuchFace\r\n[TRANSLATIONLIST]\r\n");
    dir_.Write("Conf/Alpha.lng", "[FONT]\r\nName=" + fontName_.toStdString() + "\r\n[TRANSLATIONLIST]\r\n" +
                                     original_[0].Key + "=Erste\r\n" + original_[1].Key + "=Zweite\r\n");
    screen_ = std::make_unique<ConvertScreen>(folder_, file.phrases, prompt_, CodePage("CP1252"));
    window_ = std::make_unique<ConvertWindow>(*screen_, opener_);
    window_->show();
    window_->activateWindow();
    // Focus and keystroke checks need the window to be active, so the test stops here if it never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Looks up a control by its object name and records a failure naming any control it can't find.
  template <typename T>
  T* Find(const char* name) const {
    T* found = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QComboBox* Language() const { return Find<QComboBox>("cboLanguage"); }
  QComboBox* Font() const { return Find<QComboBox>("cboFont"); }
  QScrollBar* Scroll() const { return Find<QScrollBar>("VScroll1"); }
  QPushButton* ConvertButton() const { return Find<QPushButton>("Command1(0)"); }
  // setCurrentIndex alone doesn't emit activated, which Qt sends only for a user's choice. The
  // test emits it by hand because the window loads a language only on that signal.
  void ChooseFromList(const QString& name) {
    const int index = Language()->findText(name);
    ASSERT_GE(index, 0);
    Language()->setCurrentIndex(index);
    emit Language()->activated(index);
  }
  // Selecting all first makes the typed name replace what the box held.
  void TypeName(const QString& name) {
    Language()->lineEdit()->selectAll();
    QTest::keyClicks(Language()->lineEdit(), name);
  }
  // The text is typed key by key, not set, so it goes through the same path as a translator's
  // edit.
  void TypeInRow(int row, const QString& text) {
    QLineEdit* edit = window_->TranslationRow(row);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  test::TempDir dir_;
  std::string folder_;
  PhraseList original_;
  QString fontName_;
  test::ScriptedPrompt prompt_;
  RecordingOpener opener_;
  // Members are destroyed in reverse order, so the window goes before the screen it refers to. The
  // prompt and the opener outlive both.
  std::unique_ptr<ConvertScreen> screen_;
  std::unique_ptr<ConvertWindow> window_;
};

// The window starts with no language and no font chosen. The scroll maximum is the count minus 13
// because there are 14 rows and values start at 1.
TEST_F(ConvertWindowTest, OpensWithTheListSortedAndTheFirstPageOfPhrases) {
  ASSERT_EQ(Language()->count(), 2);
  EXPECT_EQ(Language()->itemText(0), "Alpha");
  EXPECT_EQ(Language()->itemText(1), "Zeta");
  EXPECT_TRUE(Language()->currentText().isEmpty());
  EXPECT_TRUE(Language()->isEditable());
  EXPECT_GT(Font()->count(), 0);
  EXPECT_TRUE(Font()->currentText().isEmpty());
  // The rows keep their design face until a font is chosen.
  EXPECT_EQ(window_->TranslationRow(0)->font().family(), "Arial");
  EXPECT_EQ(Scroll()->minimum(), 1);
  EXPECT_EQ(Scroll()->maximum(), static_cast<int>(original_.size()) - 13);
  for (int row = 0; row < ConvertScreen::kRows; ++row) {
    EXPECT_EQ(window_->OriginalRow(row)->text().toStdString(), original_[static_cast<std::size_t>(row)].Key);
    EXPECT_EQ(window_->TranslationRow(row)->text().toStdString(), original_[static_cast<std::size_t>(row)].Text);
    EXPECT_TRUE(window_->OriginalRow(row)->isReadOnly());
    EXPECT_FALSE(window_->TranslationRow(row)->isReadOnly());
  }
}

// Each caption is checked on the control its table entry names: "Form1" is the window title, and
// any other name must be a label, button or action. Table texts use "\r\n", which the controls
// show as "\n".
TEST_F(ConvertWindowTest, EveryCaptionOfTheTableIsShownByItsControl) {
  for (const Caption& caption : ConvertScreen::CaptionTable()) {
    const QString name = QString::fromUtf8(caption.control.data(), static_cast<qsizetype>(caption.control.size()));
    QString expected = QString::fromUtf8(caption.text.data(), static_cast<qsizetype>(caption.text.size()));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (name == "Form1") {
      EXPECT_EQ(window_->windowTitle(), expected);
    } else if (auto* label = window_->findChild<QLabel*>(name)) {
      EXPECT_EQ(label->text(), expected) << name.toStdString();
    } else if (auto* button = window_->findChild<QPushButton*>(name)) {
      EXPECT_EQ(button->text(), expected) << name.toStdString();
    } else if (auto* action = window_->findChild<QAction*>(name)) {
      EXPECT_EQ(action->text(), expected) << name.toStdString();
    } else {
      ADD_FAILURE() << "no control named " << name.toStdString();
    }
  }
  // Label3 is checked against its exact text, spelling and spacing included.
  EXPECT_EQ(Find<QLabel>("Label3")->text(), "Enter the words in your lanugage.  \nThen click \"convert\".");
}

// Only controls that take focus and are visible need a name.
TEST_F(ConvertWindowTest, EveryControlHasAnAccessibleName) {
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) continue;
    if (widget == Language()->lineEdit()) continue;  // part of the named combo box
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
  }
  // Row names count from 1, and a translation row's name carries the key it shows.
  EXPECT_EQ(window_->TranslationRow(0)->accessibleName().toStdString(),
            "Translation 1: " + original_[0].Key);
  EXPECT_EQ(window_->OriginalRow(2)->accessibleName(), "Original phrase 3");
}

// Alpha fills the first two rows, sets the font box to its font and gives the rows that face at 9
// points.
TEST_F(ConvertWindowTest, ChoosingALanguageFromTheListFillsTheRowsAndSelectsItsFont) {
  ChooseFromList("Alpha");
  EXPECT_EQ(window_->TranslationRow(0)->text(), "Erste");
  EXPECT_EQ(window_->TranslationRow(1)->text(), "Zweite");
  // A phrase the file lacks shows its key.
  EXPECT_EQ(window_->TranslationRow(2)->text().toStdString(), original_[2].Key);
  EXPECT_EQ(Font()->currentText(), fontName_);
  EXPECT_EQ(window_->TranslationRow(5)->font().family(), fontName_);
  EXPECT_EQ(window_->TranslationRow(5)->font().pointSizeF(), 9.0);
  // A language naming a font that is not installed leaves the font as it is.
  ChooseFromList("Zeta");
  EXPECT_EQ(Font()->currentText(), fontName_);
  EXPECT_EQ(window_->TranslationRow(0)->text().toStdString(), original_[0].Key);
  EXPECT_TRUE(prompt_.shown.empty());
}

// Neither Enter nor leaving the box loads the typed name. Row 0 keeps the list's text and no font
// is chosen.
TEST_F(ConvertWindowTest, TypingANameLoadsNothingEvenWithEnter) {
  TypeName("Alpha");
  QTest::keyClick(Language()->lineEdit(), Qt::Key_Return);
  // Leaving the typed name is no choice either.
  window_->TranslationRow(3)->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), window_->TranslationRow(3));
  EXPECT_EQ(Language()->currentText(), "Alpha");
  EXPECT_EQ(window_->TranslationRow(0)->text().toStdString(), original_[0].Text);
  EXPECT_TRUE(Font()->currentText().isEmpty());
}

// The typed edit is in the screen at once. At scroll value 6, row 1 shows entry 6 (value + row −
// 1), and its name counts it as phrase 7.
TEST_F(ConvertWindowTest, AnEditIsKeptWhileScrolling) {
  TypeInRow(1, "Hallo");
  EXPECT_EQ(screen_->Phrases()[1].Text, "Hallo");
  Scroll()->setValue(6);
  EXPECT_EQ(screen_->ScrollValue(), 6);
  EXPECT_EQ(window_->TranslationRow(1)->text().toStdString(), original_[6].Text);
  EXPECT_EQ(window_->OriginalRow(1)->text().toStdString(), original_[6].Key);
  EXPECT_EQ(window_->TranslationRow(1)->accessibleName().toStdString(), "Translation 7: " + original_[6].Key);
  Scroll()->setValue(1);
  EXPECT_EQ(window_->TranslationRow(1)->text(), "Hallo");
}

// The caret stays at 2 after the typed "b", so passing the edit to the screen doesn't reset the
// row's text under the caret.
TEST_F(ConvertWindowTest, TypingInTheMiddleOfARowKeepsTheCaret) {
  QLineEdit* row = window_->TranslationRow(0);
  row->setFocus();
  row->setText("ac");  // not a typed edit: only what follows is
  row->setCursorPosition(1);
  QTest::keyClicks(row, "b");
  EXPECT_EQ(row->text(), "abc");
  EXPECT_EQ(row->cursorPosition(), 2);
  EXPECT_EQ(screen_->Phrases()[0].Text, "abc");
}

// The same Enter rules as the screen's, checked in both columns. Moving down selects the whole
// text of the new row, and on the last page's last row Enter wraps to the top.
TEST_F(ConvertWindowTest, EnterMovesDownScrollsAndWrapsInEitherColumn) {
  for (const bool translations : {true, false}) {
    SCOPED_TRACE(translations ? "translations" : "originals");
    auto row = [&](int i) { return translations ? window_->TranslationRow(i) : window_->OriginalRow(i); };
    Scroll()->setValue(1);
    row(4)->setFocus();
    QTest::keyClick(row(4), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), row(5));
    EXPECT_EQ(row(5)->selectedText(), row(5)->text());

    Scroll()->setValue(Scroll()->maximum() - 1);
    row(13)->setFocus();
    QTest::keyClick(row(13), Qt::Key_Return);
    EXPECT_EQ(Scroll()->value(), Scroll()->maximum());
    EXPECT_EQ(QApplication::focusWidget(), row(13));
    EXPECT_EQ(window_->OriginalRow(13)->text().toStdString(), original_.back().Key);

    QTest::keyClick(row(13), Qt::Key_Return);
    EXPECT_EQ(Scroll()->value(), 1);
    EXPECT_EQ(QApplication::focusWidget(), row(0));
    EXPECT_EQ(window_->OriginalRow(0)->text().toStdString(), original_[0].Key);
  }
}

TEST_F(ConvertWindowTest, ConvertWithoutANameOrFontTellsWhyAndWritesNothing) {
  struct Case {
    QString name;
    bool chooseFont;
    std::string message;
  };
  const Case cases[] = {
      {"", true, "Please input the language name."},
      {"Neu", false, "Please select font."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompt_.shown.clear();
    // Index −1 leaves the font box empty.
    Font()->setCurrentIndex(c.chooseFont ? 0 : -1);
    TypeName(c.name);
    // Typing an empty name sends no keys and would leave the old text selected in place, so it is
    // cleared here.
    if (c.name.isEmpty()) Language()->clearEditText();
    QTest::mouseClick(ConvertButton(), Qt::LeftButton);
    ASSERT_EQ(prompt_.Texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(window_->isVisible());
    // Conf still holds only the two languages SetUp wrote.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path() / "Conf"), fs::directory_iterator()), 2);
  }
}

// The language is chosen from the list but written under a typed name, keeping Alpha's font.
TEST_F(ConvertWindowTest, ConvertWritesTheLanguageThatLoadsBackAndCloses) {
  // Start from Alpha, edit, and write under a new name: Alpha stays as it was.
  const std::string alphaBefore = dir_.Read("Conf/Alpha.lng");
  ChooseFromList("Alpha");
  TypeInRow(2, "Dritte");
  TypeName("Neu");
  QTest::mouseClick(ConvertButton(), Qt::LeftButton);
  // gtest builds the streamed message only when the check fails, which is when a prompt was shown,
  // so there is an element to read.
  EXPECT_TRUE(prompt_.shown.empty()) << prompt_.Texts().front();
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(dir_.Read("Conf/Alpha.lng"), alphaBefore);

  // LoadLanguage fills the list in place, so it starts from the shipped phrases.
  PhraseList loaded = original_;
  std::string font;
  ASSERT_TRUE(LoadLanguage(folder_, "Neu", loaded, font, CodePage("CP1252")));
  EXPECT_EQ(font, fontName_.toStdString());
  EXPECT_EQ(loaded[0].Text, "Erste");
  EXPECT_EQ(loaded[2].Text, "Dritte");
  // Row 3 was never translated, so the written file stores its key.
  EXPECT_EQ(loaded[3].Text, original_[3].Key);
}

// "Command1(1)" hides the window without writing the typed language.
TEST_F(ConvertWindowTest, CancelEndsWithoutWriting) {
  TypeName("Neu");
  Font()->setCurrentIndex(0);
  QTest::mouseClick(Find<QPushButton>("Command1(1)"), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(fs::exists(dir_.path() / "Conf" / "Neu.lng"));
}

// The help action is found by its text. Triggering it hands the guide's path in the program folder
// to the opener.
TEST_F(ConvertWindowTest, HelpOpensTheGuideBesideTheProgram) {
  QAction* help = nullptr;
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->text() == "Language convert Help") help = action;
  }
  ASSERT_NE(help, nullptr);
  help->trigger();
  EXPECT_EQ(opener_.opened, std::vector<std::string>{folder_ + "Convert.PDF"});
  // The build lays the guide beside the programs under that name.
  EXPECT_TRUE(fs::is_regular_file(fs::path(VS_DIST_DIR) / fs::path(screen_->HelpPath()).filename()));
}

}  // namespace
}  // namespace vs
