/*
 * The modal price dialog (Form7): a scrolled grid of name labels with three price columns, two
 * percentage rows each with a default box, field and arrow bar, a currency field, and OK/Cancel.
 * Every user edit goes to the PriceScreen model, and ShowModel then has the binder refresh, which
 * runs Fill to copy the model back into the controls. Filling() is true during that refresh, so
 * the scroll bars' valueChanged signals raised by Fill's own settings are not sent back to the
 * model. ShowPriceDialog runs the dialog with exec and reports whether it ended by OK.
 */
#include "ui/widgets/price/price_window.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <cstdlib>
#include <functional>

#include "core/numbers.h"
#include "lang/phrase_list.h"
#include "ui/price/price_captions.h"
#include "ui/widgets/common/focus_click.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/screen_binder.h"
#include "ui/widgets/price/screen_scaling.h"
#include "ui/widgets/common/bound_controls.h"

namespace vs {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Design sizes in pixels of a 96-dpi screen (15 twips each).
constexpr int kWidth = 473;  // the inside of a 7185 x 6270 twip frame
constexpr int kHeight = 391;
constexpr int kRowTop = 52;
constexpr int kRowHeight = 20;
constexpr int kNameLeft = 8;
constexpr int kNameWidth = 100;
// Columns start 110 pixels apart and are 106 wide, leaving a 4-pixel gap: 112 + 106 = 218, the
// next starts at 222.
constexpr int kColumnLeft[3] = {112, 222, 332};
constexpr int kColumnWidth = 106;
// 442 + 17 (the bar's width) = 459, inside the 473-pixel width.
constexpr int kScrollLeft = 442;

// A price or percentage field: digits and Backspace only (typed or pasted),
// Enter asks for the next field instead of reaching the dialog's buttons,
// the focus selects the whole text, and a focus loss to a popup or another
// window does not count as leaving.
class PriceField : public QLineEdit {
 public:
  // Set by the window for each field; `left` runs only when LeavesTheField accepts the focus-out
  // reason.
  std::function<void()> enter;
  std::function<void()> left;

  explicit PriceField(QWidget* parent) : QLineEdit(parent) {
    // The pattern also matches an empty text, so a field can be cleared.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      if (enter) enter();
      return;
    }
    const QString text = event->text();
    // A single printable character the model refuses is swallowed here; Backspace, arrows and
    // other non-printing keys go on to the line edit.
    if (text.size() == 1 && text[0].isPrint() && !PriceScreen::AcceptsKey(text[0].unicode())) {
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    // Selecting after the base handler lets the first keystroke replace the whole value.
    selectAll();
    focusClick_.FocusIn(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    focusClick_.Press(*this, [&] { QLineEdit::mousePressEvent(event); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    focusClick_.FocusOut();
    if (!LeavesTheField(event->reason())) return;
    if (left) left();
  }

 private:
  FocusClick focusClick_;
};

// Builds control-array names, e.g. Indexed("Label2", 1) gives "Label2(1)", as the caption table
// names them.
QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

}  // namespace

PriceWindow::PriceWindow(const ProgramSessions& program, Prompt& prompt, QWidget* parent) : QDialog(parent) {
  setObjectName("Form7");
  setModal(true);
  // A fixed frame with neither minimise nor maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  QFont font("Arial");
  font.setPointSizeF(8);
  setFont(font);
  // The model must exist before the binder is made from its captions.
  model_ = program.Price(prompt);
  Build();
  setFixedSize(Px(kWidth), Px(kHeight));
  // The design layout is taken before the captions change the labels.
  new ScreenScaling(this);  // owned by the dialog
  binder_ = std::make_unique<ScreenBinder>(*this, model_->Captions());
  binder_->OnFill([this] { Fill(); });
  binder_->ApplyLanguage();
  // Names of the model's table, never a wrapped caption's line break.
  for (const Caption& c : PriceAccessibleNames())
    if (auto* widget = findChild<QWidget*>(Q(std::string(c.control))))
      widget->setAccessibleName(Q(model_->AccessibleName(c.control)));
  CentreOnScreen(*this);
  // The model is initialised before the first refresh, so the first Fill shows its starting
  // values.
  model_->Init();
  ShowModel();
}

PriceWindow::~PriceWindow() = default;

// Design pixels are 15 twips each: 473 pixels are 7095 twips, converted back for this screen, so a
// 96-dpi screen gets 473 again.
int PriceWindow::Px(int pixels) const { return TwipsToPixels(*this, 15 * pixels); }

void PriceWindow::Build() {
  auto label = [this](const QString& name, int x, int y, int w, int h, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(Px(x), Px(y), Px(w), Px(h));
    l->setAlignment(align | Qt::AlignVCenter);
    // Word wrap lets a long caption take two lines of a 28-pixel header.
    l->setWordWrap(true);
    return l;
  };
  label("Label1(0)", kNameLeft, 34, kNameWidth, 16);
  label("Label1(1)", kColumnLeft[0], 4, kColumnWidth, 28, Qt::AlignHCenter);
  // The middle column's header is this check box instead of a label, 4 pixels wider than the
  // column.
  showSensible_ = new QCheckBox(this);
  showSensible_->setObjectName("Check1");
  showSensible_->setGeometry(Px(kColumnLeft[1]), Px(4), Px(kColumnWidth + 4), Px(28));
  label("Label1(2)", kColumnLeft[2], 4, kColumnWidth, 28, Qt::AlignHCenter);
  for (int c = 0; c < 3; ++c) label(Indexed("Label2", c), kColumnLeft[c], 34, kColumnWidth, 16, Qt::AlignHCenter);

  BuildRows();

  for (int j = 0; j < 2; ++j) BuildPercent(j);

  // The "autoSize" property makes SetControlCaption fit the label to its caption.
  label("Label6", kNameLeft, 366, 96, 18)->setProperty("autoSize", true);
  currency_ = new QLineEdit(this);
  currency_->setObjectName("Text5");
  currency_->setGeometry(Px(kColumnLeft[0]), Px(364), Px(60), Px(22));
  connect(currency_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // An over-long symbol is refused as it is typed: the text goes back.
    if (!model_->EditCurrency(S(text))) {
      const int at = currency_->cursorPosition();
      currency_->setText(Q(model_->CurrencyText()));
      // The cursor is kept where it was but clamped to the restored text: a cursor at 5 in a
      // restored 4-character text goes to 4.
      currency_->setCursorPosition(std::min(at, static_cast<int>(currency_->text().size())));
    }
  });
  // editingFinished comes on Enter or focus loss; the model is told the currency field was left.
  connect(currency_, &QLineEdit::editingFinished, this, [this] { model_->LeaveCurrency(); });

  ok_ = new QPushButton(this);
  ok_->setObjectName("Command1(0)");
  ok_->setGeometry(Px(262), Px(362), Px(84), Px(25));
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Command1(1)");
  cancel_->setGeometry(Px(356), Px(362), Px(84), Px(25));
  // Enter moves between fields; it never presses a button for them.
  for (QPushButton* b : {ok_, cancel_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { PressCancel(); });

  // clicked comes only from the user, so Fill's setChecked does not reach SetShowSensible.
  connect(showSensible_, &QCheckBox::clicked, this, [this](bool on) { model_->SetShowSensible(on); });
}

void PriceWindow::BuildRows() {
  // Object-name bases of the three columns: row 3 of the second column is "Text2(3)".
  static const char* const kNames[3] = {"Text1", "Text2", "Text3"};
  for (int i = 0; i < PriceScreen::kRows; ++i) {
    const int y = kRowTop + i * kRowHeight;
    auto* name = new QLabel(this);
    name->setObjectName(Indexed("Label4", i));
    name->setGeometry(Px(kNameLeft), Px(y), Px(kNameWidth), Px(kRowHeight));
    name->setFrameShape(QFrame::Panel);
    name->setFrameShadow(QFrame::Sunken);
    names_[static_cast<std::size_t>(i)] = name;
    for (int c = 0; c < 3; ++c) {
      auto* field = new PriceField(this);
      field->setObjectName(Indexed(kNames[c], i));
      field->setProperty("column", c);
      field->setGeometry(Px(kColumnLeft[c]), Px(y), Px(kColumnWidth), Px(kRowHeight));
      // Only the kAerivo column has a length limit; the other two columns take any length the
      // model accepts.
      if (c == PriceScreen::kAerivo) field->setMaxLength(static_cast<int>(PriceScreen::kPriceLength));
      connect(field, &QLineEdit::textEdited, this, [this, c, i](const QString& text) {
        // Each typed change goes to the model; the field's `left` callback then tells the model
        // the field was left and redraws the window.
        if (!Filling()) model_->EditPrice(c, i, S(text));
      });
      field->left = [this, c, i] {
        model_->LeavePrice(c, i);
        ShowModel();
      };
      // Enter asks the model which field follows this one; MoveFocus puts the focus there.
      field->enter = [this, c, i] { MoveFocus({PriceScreen::Focus::Price, c, i}); };
      prices_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] = field;
    }
  }
  rows_ = new QScrollBar(Qt::Vertical, this);
  rows_->setObjectName("VScroll4");
  // The bar is exactly kRows rows high, and a page step of kRows moves a whole screen of rows.
  rows_->setGeometry(Px(kScrollLeft), Px(kRowTop), Px(17), Px(PriceScreen::kRows * kRowHeight));
  rows_->setPageStep(PriceScreen::kRows);
  connect(rows_, &QScrollBar::valueChanged, this, [this](int v) {
    // Fill's setRange and setValue emit valueChanged; those are skipped here.
    if (Filling()) return;
    // A price still being typed belongs to the row it was typed in.
    if (auto* field = dynamic_cast<PriceField*>(focusWidget()); field && field->left) field->left();
    model_->Scroll(v);
    ShowModel();
  });
}

void PriceWindow::BuildPercent(int j) {
  // Percentage j sits under column j + 1: j = 0 at 222, j = 1 at 332.
  const int x = kColumnLeft[j + 1];
  defaults_[static_cast<std::size_t>(j)] = new QCheckBox(this);
  QCheckBox* box = defaults_[static_cast<std::size_t>(j)];
  box->setObjectName(Indexed("Check2", j));
  box->setGeometry(Px(x), Px(316), Px(kColumnWidth), Px(18));
  connect(box, &QCheckBox::clicked, this, [this, j](bool on) {
    model_->SetUseDefault(j, on);
    ShowModel();
  });

  auto label = [this](const QString& name, const QString& text, int lx, int w) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(Px(lx), Px(338), Px(w), Px(20));
    l->setProperty("autoSize", true);
  };
  // The row fits the 106-pixel column: Label3 at x (40 wide), Label5 at x + 42, the field at x +
  // 54 (32 wide), the bar at x + 86 (16 wide), ending at x + 102.
  label(Indexed("Label3", j), {}, x, 40);
  label(Indexed("Label5", j), {}, x + 42, 10);

  auto* field = new PriceField(this);
  field->setObjectName(Indexed("Text4", j));
  field->setMaxLength(static_cast<int>(PriceScreen::kPercentLength));
  field->setGeometry(Px(x + 54), Px(338), Px(32), Px(20));
  connect(field, &QLineEdit::textEdited, this, [this, j](const QString& text) {
    if (!Filling()) model_->EditPercent(j, S(text));
  });
  field->left = [this, j] {
    model_->LeavePercent(j);
    ShowModel();
  };
  field->enter = [this, j] { MoveFocus({PriceScreen::Focus::Percent, j, 0}); };
  percents_[static_cast<std::size_t>(j)] = field;

  // Drawn top to bottom, the bar runs the other way: its upper arrow raises
  // the percentage by one.
  auto* bar = new QScrollBar(Qt::Vertical, this);
  bar->setObjectName(Indexed("VScroll5", j));
  bar->setRange(0, 100);
  bar->setPageStep(1);
  bar->setGeometry(Px(x + 86), Px(338), Px(16), Px(20));
  connect(bar, &QScrollBar::valueChanged, this, [this, j](int v) {
    if (Filling()) return;
    // The bar's value is mirrored: a bar at 30 asks for 70 percent, the top (0) for 100.
    model_->ScrollPercent(j, 100 - v);
    ShowModel();
  });
  percentBars_[static_cast<std::size_t>(j)] = bar;
}

void PriceWindow::ShowModel() { binder_->Refresh(); }

bool PriceWindow::Filling() const { return binder_ && binder_->Refreshing(); }

void PriceWindow::Fill() {
  // The range is set before the value, so the value is not clamped to the old range.
  rows_->setRange(0, model_->ScrollMax());
  rows_->setValue(model_->ScrollValue());
  showSensible_->setChecked(model_->ShowSensible());
  for (int j = 0; j < 2; ++j) {
    const auto k = static_cast<std::size_t>(j);
    defaults_[k]->setChecked(model_->UseDefault(j));
    // Setting only a differing text keeps the cursor and selection of a field being typed in,
    // since setText moves the cursor to the end.
    if (percents_[k]->text() != Q(model_->PercentText(j))) percents_[k]->setText(Q(model_->PercentText(j)));
    // The same mirroring as the bar's handler: a model value of 70 puts the bar at 30.
    percentBars_[k]->setValue(100 - model_->PercentScroll(j));
  }
  if (currency_->text() != Q(model_->CurrencyText())) currency_->setText(Q(model_->CurrencyText()));
  FillRows();
}

void PriceWindow::FillRows() {
  for (int i = 0; i < PriceScreen::kRows; ++i) {
    const PriceScreen::Row& row = model_->RowAt(i);
    QLabel* name = names_[static_cast<std::size_t>(i)];
    name->setText(Q(row.name));
    name->setVisible(row.visible);
    for (int c = 0; c < 3; ++c) {
      QLineEdit* field = prices_[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
      const QString text = Q(row.prices[static_cast<std::size_t>(c)]);
      if (field->text() != text) field->setText(text);
      field->setVisible(row.visible);
      // Enabling goes by column for every row; the accessible name is per cell.
      field->setEnabled(model_->ColumnEnabled(c));
      field->setAccessibleName(Q(model_->PriceAccessibleName(c, i)));
    }
  }
}

void PriceWindow::MoveFocus(const PriceScreen::Focus& from) {
  // A target that is neither a price nor a percentage field means the OK button.
  const PriceScreen::Focus to = model_->EnterFrom(from);
  QWidget* target = ok_;
  if (to.kind == PriceScreen::Focus::Price)
    target = prices_[static_cast<std::size_t>(to.column)][static_cast<std::size_t>(to.row)];
  else if (to.kind == PriceScreen::Focus::Percent)
    target = percents_[static_cast<std::size_t>(to.column)];
  target->setFocus(Qt::TabFocusReason);
}

void PriceWindow::keyPressEvent(QKeyEvent* event) {
  // Enter presses the button that has the focus, as Space does; the
  // buttons are no dialog defaults, so Enter in a field never reaches them.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      event->accept();
      button->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void PriceWindow::PressOk() {
  // When the model refuses, the dialog stays open.
  if (model_->Accept()) accept();
}

void PriceWindow::PressCancel() {
  // The model is told first; reject then ends exec with Rejected.
  model_->Cancel();
  reject();
}

bool ShowPriceDialog(const ProgramSessions& program, Prompt& prompt, QWidget* parent) {
  // The dialog lives on the stack; exec blocks until OK, Cancel, Escape or the close box ends it,
  // and only OK gives true.
  PriceWindow dialog(program, prompt, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vs
