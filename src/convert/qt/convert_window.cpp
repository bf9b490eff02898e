/*
 * Binds ConvertScreen to a Qt main window. The constructor loads the model, builds controls named
 * after the design's objects, sets their captions, lays them out in twips at the screen's
 * resolution, fills the language and font lists, and then calls Refresh. Each user event passes
 * through Run, which performs one model operation and then refills every row, the scroll bar and
 * the accessible names from the model. Filling fires signals of its own, such as valueChanged and
 * currentTextChanged. The shared `refreshing_` flag, set by FillGuard, makes the handlers ignore
 * those signals. Choosing a font changes only the translation rows' face and lays the window out
 * again, because the row pitch follows the glyph height.
 */
#include "convert/qt/convert_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "app/document_opener.h"

namespace vs {
namespace {

const QColor kGrey(192, 192, 192);

// Sets a flag for the scope of one fill.
class FillGuard {
 public:
  // The flag goes back to its old value, not to false, so a guard nested inside another leaves it
  // set until the outer guard ends.
  explicit FillGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~FillGuard() { flag_ = old_; }
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;

 private:
  bool& flag_;
  bool old_;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont DesignFont(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  return font;
}

// Writes `text` into a row without moving the caret of a row being typed in.
void SetRowText(QLineEdit* row, const QString& text) {
  // An unchanged row is left alone, so its selection and caret survive a refresh.
  if (row->text() == text) return;
  const int cursor = row->cursorPosition();
  row->setText(text);
  // The caret is clamped to the new length; a row without the focus needs no caret kept.
  if (row->hasFocus()) row->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

}  // namespace

ConvertWindow::ConvertWindow(ConvertScreen& screen, DocumentOpener& opener, QWidget* parent)
    : QMainWindow(parent), screen_(screen), opener_(opener) {
  setObjectName(QStringLiteral("Form1"));
  // The model's language list must exist before it is copied into the combo box below.
  screen_.Load();
  Build();
  ApplyCaptions();
  Layout();
  {
    // Adding items and setting the index fire currentTextChanged on the font list; under the guard
    // ApplyRowFont ignores them, so no font counts as chosen yet.
    const FillGuard guard(refreshing_);
    for (const std::string& name : screen_.Languages()) language_->addItem(Q(name));
    // No language is selected at start: the name field stays empty until the user picks or types
    // one.
    language_->setCurrentIndex(-1);
    language_->setEditText(QString());
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end());
    families.removeDuplicates();
    font_->addItems(families);
    font_->setCurrentIndex(-1);
  }
  Refresh();
}

ConvertWindow::~ConvertWindow() {
  // The controls outlive this part of the window and still fire events while
  // they go (a focus leaving, a list emptied): none may reach it.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    QObject::disconnect(child, nullptr, this, nullptr);
  }
}

// 1440 twips make an inch, and integer division truncates: at 96 dpi, Twips(288) = 288 * 96 / 1440
// = 19 pixels.
int ConvertWindow::Twips(int twips) const { return twips * logicalDpiX() / 1440; }

int ConvertWindow::RowPitch() const {
  // Rows stand 288 twips apart by design; a font that needs more (a CJK face
  // at a high resolution) gets the height its glyphs need.
  int needed = 0;
  // Six pixels are added above the text height for the frame. At 96 dpi a font 16 pixels high
  // needs 22, more than the 19 of 288 twips, so the pitch becomes 22. Only row 0 of the originals
  // is measured, since every original row keeps the same design font.
  for (const QLineEdit* row : translation_) needed = std::max(needed, row->fontMetrics().height() + 6);
  needed = std::max(needed, original_[0]->fontMetrics().height() + 6);
  return std::max(Twips(288), needed);
}

void ConvertWindow::Build() {
  form_ = new QWidget(this);
  form_->setObjectName(QStringLiteral("Form1Client"));
  setCentralWidget(form_);
  QPalette palette = form_->palette();
  palette.setColor(QPalette::Window, kGrey);
  form_->setPalette(palette);
  form_->setAutoFillBackground(true);
  form_->setFont(DesignFont(10.5));

  label2_ = new QLabel(form_);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setFrameShape(QFrame::Box);

  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(form_);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    label1_[static_cast<std::size_t>(i)] = label;
  }
  label3_ = new QLabel(form_);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setTextFormat(Qt::PlainText);
  label3_->setWordWrap(false);

  language_ = new QComboBox(form_);
  language_->setObjectName(QStringLiteral("cboLanguage"));
  // The field is editable so a new language name can be typed; NoInsert keeps a typed name out of
  // the list.
  language_->setEditable(true);
  language_->setInsertPolicy(QComboBox::NoInsert);
  // Typing a name loads nothing: no completion picks an entry, and Enter in
  // the text is not a choice from the list.
  language_->setCompleter(nullptr);
  // The filter swallows Return and Enter in the name field; see eventFilter.
  language_->lineEdit()->installEventFilter(this);
  // The combo box itself takes a typed name that matches an entry as a choice
  // when the text loses the focus or takes Enter; here that loads nothing.
  QObject::disconnect(language_->lineEdit(), &QLineEdit::editingFinished, language_, nullptr);
  QObject::disconnect(language_->lineEdit(), &QLineEdit::returnPressed, language_, nullptr);
  language_->setAccessibleName(QStringLiteral("Language name"));
  // Qt emits activated only when the user picks an item, so filling or typing never loads a
  // language.
  connect(language_, &QComboBox::activated, this, &ConvertWindow::ChooseLanguage);

  font_ = new QComboBox(form_);
  font_->setObjectName(QStringLiteral("cboFont"));
  font_->setEditable(false);
  font_->setAccessibleName(QStringLiteral("Font"));
  // This signal also fires when the list is filled or set from code; ApplyRowFont guards against
  // that.
  connect(font_, &QComboBox::currentTextChanged, this, &ConvertWindow::ApplyRowFont);

  QPalette greyRow;
  greyRow.setColor(QPalette::Base, kGrey);
  QPalette whiteRow;
  whiteRow.setColor(QPalette::Base, Qt::white);
  for (int i = 0; i < ConvertScreen::kRows; ++i) {
    auto* original = new QLineEdit(form_);
    original->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    original->setReadOnly(true);
    original->setPalette(greyRow);
    original->setFont(DesignFont(9));
    original->installEventFilter(this);
    connect(original, &QLineEdit::returnPressed, this, [this, original] { EnterInRow(original); });
    original_[static_cast<std::size_t>(i)] = original;

    auto* translation = new QLineEdit(form_);
    translation->setObjectName(QStringLiteral("Text2(%1)").arg(i));
    translation->setPalette(whiteRow);
    translation->setFont(DesignFont(9));
    translation->installEventFilter(this);
    // textEdited fires on typing only, not on the setText calls made by Refresh. `i` is the row,
    // which the model maps to an entry through its current scroll.
    connect(translation, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      Run([this, i, text] { screen_.Edit(i, text.toStdString()); });
    });
    connect(translation, &QLineEdit::returnPressed, this, [this, translation] { EnterInRow(translation); });
    translation_[static_cast<std::size_t>(i)] = translation;
  }
  // Tab moves only through the translations; the read-only originals are left out of the chain.
  for (int i = 0; i + 1 < ConvertScreen::kRows; ++i) {
    setTabOrder(translation_[static_cast<std::size_t>(i)], translation_[static_cast<std::size_t>(i) + 1]);
  }

  scroll_ = new QScrollBar(Qt::Vertical, form_);
  scroll_->setObjectName(QStringLiteral("VScroll1"));
  scroll_->setAccessibleName(QStringLiteral("Phrase list position"));
  scroll_->setPageStep(ConvertScreen::kRows);
  // Refresh's own setValue fires this signal too; Run drops it while `refreshing_` is set.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { Run([this, value] { screen_.Scroll(value); }); });

  convert_ = new QPushButton(form_);
  convert_->setObjectName(QStringLiteral("Command1(0)"));
  connect(convert_, &QPushButton::clicked, this, &ConvertWindow::ConvertClicked);
  cancel_ = new QPushButton(form_);
  cancel_->setObjectName(QStringLiteral("Command1(1)"));
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

  QMenu* help = menuBar()->addMenu(QString());
  help->setObjectName(QStringLiteral("mnuHelp"));
  // The menu's action carries the name as well, so the QAction search in ApplyCaptions finds it
  // and gives the menu its "Help" text.
  help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
  QAction* helpItem = help->addAction(QString());
  helpItem->setObjectName(QStringLiteral("mnuHelpContents"));
  connect(helpItem, &QAction::triggered, this, [this] { opener_.Open(screen_.HelpPath()); });
}

void ConvertWindow::ApplyCaptions() {
  setWindowTitle(Q(screen_.Caption("Form1")));
  for (QLabel* label : label1_) label->setText(Q(screen_.Caption(label->objectName().toStdString())));
  QString instruction = Q(screen_.Caption("Label3"));
  // Any CRLF pair in the caption becomes a single line break for the plain-text label.
  instruction.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  label3_->setText(instruction);
  for (QPushButton* button : {convert_, cancel_}) {
    button->setText(Q(screen_.Caption(button->objectName().toStdString())));
    button->setAccessibleName(button->text());
  }
  for (QAction* action : findChildren<QAction*>()) {
    const std::string caption = screen_.Caption(action->objectName().toStdString());
    // Actions without a caption in the table keep their own text.
    if (!caption.empty()) action->setText(Q(caption));
  }
}

void ConvertWindow::Layout() {
  // Design positions in twips; the rows' pitch may grow with their font, and
  // everything below the rows moves down with it.
  const int pitch = RowPitch();
  // One pixel less than the pitch leaves a line between neighbouring rows.
  const int rowHeight = pitch - 1;
  const int rowWidth = Twips(4400);
  // The combo height is at least 330 twips, or more when the style needs it.
  const int comboHeight = std::max(Twips(330), language_->sizeHint().height());

  label1_[2]->setGeometry(Twips(120), Twips(120), Twips(1500), comboHeight);
  language_->setGeometry(Twips(1680), Twips(120), Twips(2880), comboHeight);
  label1_[3]->setGeometry(Twips(120), Twips(120) + comboHeight + Twips(90), Twips(1500), comboHeight);
  font_->setGeometry(Twips(1680), Twips(120) + comboHeight + Twips(90), Twips(2880), comboHeight);

  // The instruction takes the width its two lines need; the buttons follow it.
  const int instructionWidth = std::max(Twips(2640), label3_->sizeHint().width());
  const int instructionHeight = label3_->sizeHint().height();
  label3_->setGeometry(Twips(4800), Twips(120), instructionWidth, std::max(instructionHeight, comboHeight * 2));
  const int buttonLeft = Twips(4800) + instructionWidth + Twips(120);
  const int buttonWidth = std::max(Twips(1800), std::max(convert_->sizeHint().width(), cancel_->sizeHint().width()));
  const int buttonHeight = std::max(Twips(375), convert_->sizeHint().height());
  convert_->setGeometry(buttonLeft, Twips(120), buttonWidth, buttonHeight);
  cancel_->setGeometry(buttonLeft, Twips(120) + comboHeight + Twips(90), buttonWidth, buttonHeight);

  // The column titles sit below the two combo rows and a 150-twip gap.
  const int titlesTop = Twips(120) + 2 * comboHeight + Twips(90) + Twips(150);
  const int titleHeight = label1_[0]->sizeHint().height();
  label1_[0]->setGeometry(Twips(240), titlesTop, rowWidth, titleHeight);
  label1_[1]->setGeometry(Twips(240) + rowWidth + Twips(60), titlesTop, rowWidth, titleHeight);

  const int boxTop = titlesTop + titleHeight + Twips(30);
  const int rowsTop = boxTop + Twips(60);
  for (int i = 0; i < ConvertScreen::kRows; ++i) {
    const int y = rowsTop + i * pitch;
    original_[static_cast<std::size_t>(i)]->setGeometry(Twips(240), y, rowWidth, rowHeight);
    translation_[static_cast<std::size_t>(i)]->setGeometry(Twips(240) + rowWidth + Twips(60), y, rowWidth,
                                                           rowHeight);
  }
  const int rowsHeight = ConvertScreen::kRows * pitch;
  const int scrollLeft = Twips(240) + 2 * rowWidth + Twips(90);
  scroll_->setGeometry(scrollLeft, rowsTop, Twips(255), rowsHeight - 1);
  const int boxBottom = rowsTop + rowsHeight + Twips(60);
  // The width works out to scrollLeft + Twips(255), so the frame's right edge lies 120 twips past
  // the scroll bar.
  label2_->setGeometry(Twips(120), boxTop, scrollLeft + Twips(255) + Twips(120) - Twips(120), boxBottom - boxTop);

  // The widest of three candidates: the design width less two 60-twip borders, the rows plus the
  // scroll bar and a margin, and the buttons, which follow the instruction's width.
  const int clientWidth = std::max({Twips(kDesignWidth) - 2 * Twips(60), scrollLeft + Twips(255) + Twips(240),
                                    buttonLeft + buttonWidth + Twips(120)});
  const int clientHeight = boxBottom + Twips(120);
  form_->setMinimumSize(clientWidth, clientHeight);
  // The window adds the menu bar's height to the client area.
  resize(clientWidth, clientHeight + menuBar()->sizeHint().height());
}

void ConvertWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window is centred on its first show only; later shows keep wherever the user moved it.
  if (centred_) return;
  centred_ = true;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void ConvertWindow::Run(const std::function<void()>& operation) {
  // For example, Refresh's setValue fires valueChanged, which calls Run, which returns here
  // without scrolling again.
  if (refreshing_) return;
  operation();
  Refresh();
}

void ConvertWindow::Refresh() {
  const FillGuard guard(refreshing_);
  // The range is set before the value so the value is not clamped to the old range. The maximum is
  // never below the minimum.
  scroll_->setRange(screen_.ScrollMin(), std::max(screen_.ScrollMin(), screen_.ScrollMax()));
  scroll_->setValue(screen_.ScrollValue());
  for (int i = 0; i < ConvertScreen::kRows; ++i) {
    QLineEdit* original = original_[static_cast<std::size_t>(i)];
    QLineEdit* translation = translation_[static_cast<std::size_t>(i)];
    const QString key = Q(screen_.Key(i));
    SetRowText(original, key);
    SetRowText(translation, Q(screen_.Text(i)));
    // The same 1-based entry the model shows in this row, used only for the accessible names.
    const int entry = screen_.ScrollValue() + i;
    if (screen_.RowShown(i)) {
      original->setAccessibleName(QStringLiteral("Original phrase %1").arg(entry));
      translation->setAccessibleName(QStringLiteral("Translation %1: %2").arg(entry).arg(key));
    } else {
      original->setAccessibleName(QStringLiteral("Original phrase row %1, empty").arg(i + 1));
      translation->setAccessibleName(QStringLiteral("Translation row %1, empty").arg(i + 1));
    }
  }
}

void ConvertWindow::ChooseLanguage(int index) {
  // The same check as in Run, repeated so that `loaded` is not read after a skipped operation.
  if (refreshing_) return;
  bool loaded = false;
  Run([this, index, &loaded] { loaded = screen_.ChooseLanguage(index); });
  if (!loaded) return;
  // A font that is not installed leaves the list as it is.
  const int font = font_->findText(Q(screen_.LanguageFontName()), Qt::MatchFixedString);
  if (font >= 0) font_->setCurrentIndex(font);
}

void ConvertWindow::EnterInRow(QLineEdit* row) {
  // The row's name tells its column, so Enter moves within the same column.
  const bool original = row->objectName().startsWith(QStringLiteral("Text1"));
  const auto& column = original ? original_ : translation_;
  const auto found = std::find(column.begin(), column.end(), row);
  if (found == column.end()) return;
  const int index = static_cast<int>(found - column.begin());
  int next = index;
  // Enter may scroll the model; Run has refilled the rows before the focus moves.
  Run([this, index, &next] { next = screen_.Enter(index); });
  if (next < 0 || next >= ConvertScreen::kRows) return;
  QLineEdit* target = column[static_cast<std::size_t>(next)];
  target->setFocus(Qt::TabFocusReason);
  target->selectAll();
}

void ConvertWindow::ConvertClicked() {
  bool written = false;
  Run([this, &written] {
    // currentText is whatever the name field holds, typed or picked from the list.
    written = screen_.Convert(language_->currentText().toStdString(), font_->currentText().toStdString());
  });
  if (written) close();
}

void ConvertWindow::ApplyRowFont(const QString& face) {
  // Filling the list is no choice of a font.
  if (refreshing_ || face.isEmpty()) return;
  // The face only: the rows keep their size.
  for (QLineEdit* row : translation_) {
    // Only the family changes, so the 9-point design size stays; the original rows keep their
    // design face.
    QFont font = row->font();
    font.setFamilies({face});
    row->setFont(font);
  }
  // A face with taller glyphs gets taller rows.
  Layout();
}

bool ConvertWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == language_->lineEdit() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Consumed here, so Enter in the name field neither loads a language nor adds an entry.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
  }
  if (event->type() == QEvent::FocusIn) {
    if (auto* row = qobject_cast<QLineEdit*>(watched); row && row != language_->lineEdit()) {
      // After the click that focused it has placed the caret.
      QTimer::singleShot(0, row, [row] {
        if (row->hasFocus()) row->selectAll();
      });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vs
