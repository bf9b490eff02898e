// The pay-back window (see payback_window.h).
#include "ui/widgets/calculation/payback_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>

#include "app/settings_operations.h"
#include "controls/graphic_button.h"
#include "controls/picture_style.h"
#include "core/numbers.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/calculation/calculation_results.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/charts/payback_graph.h"
#include "ui/screen/accessible_text.h"
#include "ui/widgets/common/accessible_names.h"
#include "ui/widgets/common/numeric_field.h"
#include "paint/calculation_pictures.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/screen_binder.h"

namespace vs {
namespace {

// Turns std::string into QString with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The client area and the graph picture, in twips.
constexpr int kFormWidth = 7380;
constexpr int kFormHeight = 7900;
// The graph is centred across the form: (7380 - 6855) / 2 gives 262 twips of margin on each side,
// the integer division dropping the half twip.
constexpr int kGraphWidth = 6855;
constexpr int kGraphHeight = 2400;

// The columns of the two tables.
constexpr int kNameX = 120;
constexpr int kUnitX = 1900;
// The first value column runs from 2700 to 4700 twips and the second from 4900 to 6900, so 200
// twips separate them and both end inside the 7380-twip form.
constexpr int kFirstX = 2700;
constexpr int kSecondX = 4900;
constexpr int kColumnWidth = 2000;
// Rows are 270 twips high; the cost rows step by 300, leaving 30 twips between boxes.
constexpr int kRow = 270;

}  // namespace

// The graph picture: paints the last drawing of the pay-back graph whenever
// it is exposed, with the "Can Not PayBack" label over it.
class PayBackWindow::Graph : public QWidget {
 public:
  // As a nested class, the graph reads the window's private screen_ and context_ through this
  // reference, so it must not outlive the window that owns it.
  Graph(PayBackWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName("Picture1");
    // Qt does not erase the background before painting, so each paint relies on the graph drawing
    // covering the whole picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MarkPictureBox(*this);
  }

  // Takes any paint device, so the same drawing serves both the widget's paintEvent and the
  // off-screen image in GraphImage. The texts are rebuilt from the screen and context on every
  // call, so each paint reflects the current captions and currency.
  void Paint(QPaintDevice& device) const {
    const PayBackScreen& view = window_.screen_.PayBack();
    PayBackGraphTexts texts;
    texts.translate = window_.screen_.PayBackCaptions().Phrases();
    texts.currency = window_.context_.currency;
    texts.symbol = view.CurrencySymbol();
    texts.decimalSeparator = window_.context_.decimalSeparator;
    // Drawn in the picture's own face: the language's once the window takes one.
    PaintPayBackGraph(device, view.Graph(), texts, font().family());
  }

 protected:
  void paintEvent(QPaintEvent*) override { Paint(*this); }

 private:
  PayBackWindow& window_;
};

// CustomizeWindowHint switches off Qt's default decorations, so only a title bar and a close
// button are shown, with no minimise or maximise buttons.
PayBackWindow::PayBackWindow(CalculationScreen& screen, PayBackWindowContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      screen_(screen),
      context_(std::move(context)) {
  setObjectName(kObjectName);
  setWindowTitle(CaptionOf(kObjectName));
  // Child controls inherit this 9 point Arial unless they set a font of their own, as the title,
  // the message and the note do.
  QFont font("Arial");
  font.setPointSizeF(9);
  setFont(font);

  form_ = new QWidget(this);
  form_->setObjectName("Form9Client");
  // Sizes are given in twips (1/1440 inch); at 96 dots per inch that is 15 twips per pixel, so
  // 7380 twips is 492 pixels.
  form_->setFixedSize(Pixels(kFormWidth), Pixels(kFormHeight));
  setCentralWidget(form_);

  BuildMenu();
  BuildTexts();
  BuildBonus();

  graph_ = new Graph(*this, form_);
  graph_->setGeometry(Pixels((kFormWidth - kGraphWidth) / 2), Pixels(4950), Pixels(kGraphWidth),
                      Pixels(kGraphHeight));
  graph_->setAccessibleName(Q(Phrase("Pay Back")));  // the title the graph draws
  // The message is a child of the graph, so it lies over the picture and fills its rectangle; it
  // stays hidden until Fill finds that the screen wants it shown.
  message_ = new QLabel(CaptionOf("Label9(3)"), graph_);
  message_->setObjectName("Label9(3)");
  message_->setAlignment(Qt::AlignCenter);
  message_->setGeometry(graph_->rect());
  QFont big("Arial");
  big.setPointSizeF(kPayBackMessagePoints);
  message_->setFont(big);
  message_->hide();

  auto* close = new ctlGraphicButton(form_);
  close->setObjectName("ctlGraphicButton1");
  ApplyButtonPictures(*close, QSize(Pixels(1400), Pixels(420)));
  // x = 7380 - 1400 - 260 = 5720 twips, so the button's right edge sits 260 twips inside the
  // form's.
  close->move(Pixels(kFormWidth - 1400 - 260), Pixels(7440));
  close->setPCaption(CaptionOf("ctlGraphicButton1"));
  connect(close, &ctlGraphicButton::Click, this, &QWidget::close);

  // The binder is created only after every named control exists, and Fill is handed to it; Refresh
  // goes through the binder rather than calling Fill directly.
  binder_ = std::make_unique<ScreenBinder>(*this, screen_.PayBackCaptions());
  binder_->OnFill([this] { Fill(); });
  binder_->ApplyLanguage();

  adjustSize();
  // The fixed-size form plus the menu bar decides the size hint, and the window is frozen at that
  // size so the user cannot resize it.
  setFixedSize(sizeHint());
  CentreOnScreen(*this);
  // Filled once here, so the window shows the screen's current values from its first appearance.
  Refresh();
}

PayBackWindow::~PayBackWindow() = default;

std::string PayBackWindow::Phrase(std::string_view key) const { return screen_.PayBackCaptions().Phrase(key); }

// Rounded both ways, so a size read and written back stays where it was.
int PayBackWindow::Pixels(int twips) const { return TwipsToPixels(*this, twips); }
int PayBackWindow::Twips(int pixels) const { return PixelsToTwips(*this, pixels); }

QString PayBackWindow::CaptionOf(std::string_view name) const { return Q(screen_.PayBackCaptions().Caption(name)); }

// Every label takes its design name as its object name; Fill looks labels up by that name with
// findChild, so each name must be unique under form_.
QLabel* PayBackWindow::AddLabel(const char* name, int x, int y, int w, int h, Qt::Alignment align) {
  auto* label = new QLabel(CaptionOf(name), form_);
  label->setObjectName(name);
  label->setGeometry(Pixels(x), Pixels(y), Pixels(w), Pixels(h));
  label->setAlignment(align);
  return label;
}

// A result: right-aligned in a white box; Refresh names it for assistive
// tools from its result row.
QLabel* PayBackWindow::AddValue(const char* name, int x, int y, int w, int h) {
  // QLabel paints no background of its own, so autoFillBackground together with a white Window
  // colour is what gives the box its white face.
  QLabel* label = AddLabel(name, x, y, w, h, Qt::AlignRight | Qt::AlignVCenter);
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  QPalette white = label->palette();
  white.setColor(QPalette::Window, Qt::white);
  label->setPalette(white);
  return label;
}

void PayBackWindow::BuildTexts() {
  QLabel* title = AddLabel("Label1(9)", kNameX, 60, 7000, 420);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(13.5);
  title->setFont(bold);
  AddLabel("Label2(21)", kNameX, 520, 7000, kRow);

  // Row tops in twips: heading 830, money 1120 and load 1420, i.e. 290 and then 300 apart.
  const int head = 830, money = 1120, load = 1420;
  AddLabel("Label1(20)", kFirstX, head, kColumnWidth, kRow, Qt::AlignCenter);
  AddLabel("Label1(21)", kSecondX, head, kColumnWidth, kRow, Qt::AlignCenter);
  AddLabel("Label2(17)", kNameX, money, 1750, kRow);
  AddLabel("Label2(2)", kUnitX, money, 780, kRow);
  AddValue("Label5(0)", kFirstX, money, kColumnWidth, kRow);
  AddValue("Label5(1)", kSecondX, money, kColumnWidth, kRow);
  // The third-case entries are parked at 0,0 and hidden; Fill still writes texts to them because
  // it loops over all three indices.
  AddValue("Label5(2)", 0, 0, kColumnWidth, kRow)->hide();
  AddLabel("Label2(15)", kNameX, load, 1750, kRow);
  AddLabel("Label2(0)", kUnitX, load, 780, kRow);
  AddValue("Label3(0)", kFirstX, load, kColumnWidth, kRow);
  AddValue("Label3(1)", kSecondX, load, kColumnWidth, kRow);
  AddValue("Label3(2)", 0, 0, kColumnWidth, kRow)->hide();
  const char* hours[3] = {"Label4(0)", "Label4(1)", "Label4(2)"};
  for (int i = 0; i < 3; ++i) AddValue(hours[i], 0, 0, kColumnWidth, kRow)->hide();

  // Cost rows start at 2380 and step by 300, giving 2380, 2680 and 2980; the last ends at 3250,
  // clear of the bonus row at 3340.
  const int costHead = 1830, costUnit = 2090, firstRow = 2380;
  AddLabel("Label2(11)", kFirstX, costHead, kColumnWidth, kRow, Qt::AlignCenter);
  AddLabel("Label7(0)", kFirstX, costUnit, kColumnWidth, kRow, Qt::AlignCenter);
  AddLabel("Label2(19)", kSecondX, costHead, kColumnWidth, kRow, Qt::AlignCenter);
  AddLabel("Label2(10)", kSecondX, costUnit, kColumnWidth, kRow, Qt::AlignCenter);
  const char* rows[3] = {"Label2(7)", "Label2(8)", "Label2(9)"};
  const char* prices[3] = {"Label7(1)", "Label7(2)", "Label7(3)"};
  const char* costs[3] = {"Label6(0)", "Label6(1)", "Label6(2)"};
  for (int i = 0; i < 3; ++i) {
    const int y = firstRow + i * 300;
    AddLabel(rows[i], kNameX, y, 2500, kRow);
    AddValue(prices[i], kFirstX, y, kColumnWidth, kRow);
    AddValue(costs[i], kSecondX, y, kColumnWidth, kRow);
  }

  AddLabel("Label8(0)", kNameX, 3720, 7000, kRow);
  AddLabel("Label8(1)", kNameX, 3990, 300, kRow, Qt::AlignLeft | Qt::AlignTop);
  // The 440-twip box leaves room for the wrapped note to take two lines beside its 300-twip marker
  // at x 120.
  AddLabel("Label8(2)", 420, 3990, 6800, 440, Qt::AlignLeft | Qt::AlignTop)
      ->setWordWrap(true);
  AddLabel("Label8(3)", kNameX, 4440, 300, kRow, Qt::AlignLeft | Qt::AlignTop);
  AddLabel("Label8(4)", 420, 4440, 6800, 440, Qt::AlignLeft | Qt::AlignTop)
      ->setWordWrap(true);
  // The note spans 120 to 5620 twips, ending before the close button, which starts at 5720 on
  // almost the same row.
  QLabel* note = AddLabel("Label5(3)", kNameX, 7420, 5500, 440, Qt::AlignLeft | Qt::AlignTop);
  note->setWordWrap(true);
  QFont small = note->font();
  small.setPointSizeF(7.5);
  note->setFont(small);
}

void PayBackWindow::BuildBonus() {
  const int y = 3340;
  bonusBox_ = new QCheckBox(form_);
  bonusBox_->setObjectName("Check1");
  bonusBox_->setGeometry(Pixels(kNameX), Pixels(y), Pixels(300), Pixels(kRow));
  QLabel* caption = AddLabel("Label2(27)", 450, y, 1400, kRow);
  // As the buddy, the caption's mnemonic moves focus to the check box; the box's accessible name
  // is copied from the caption text at build time.
  caption->setBuddy(bonusBox_);
  bonusBox_->setAccessibleName(caption->text());
  // clicked is emitted only by user action, never by setChecked, so Fill's own updates never reach
  // SetBonusChecked.
  connect(bonusBox_, &QCheckBox::clicked, this, [this](bool checked) {
    screen_.SetBonusChecked(checked);
    Refresh();
  });

  bonus_ = new NumericField(form_);
  bonus_->setObjectName("Text1");
  bonus_->setGeometry(Pixels(kFirstX), Pixels(y), Pixels(kColumnWidth), Pixels(kRow));
  bonus_->setAccessibleName(caption->text() + " amount");
  // Each typed key is passed to the screen together with the field's current state, and the
  // screen's answer decides how the key is handled.
  bonus_->SetKeyFilter([this](const TextState& box, char key) { return screen_.BonusKey(box, key); });
  connect(bonus_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Fill's setText also emits textChanged; while the binder is refreshing, the text is the
    // screen's own and is not fed back as typing.
    if (!binder_->Refreshing()) screen_.TypeBonus(text.toStdString());
  });
  connect(bonus_, &NumericField::FocusEntered, this, [this] {
    // On entry, the field is handed its own text together with a span from 0 to the text's full
    // length.
    bonus_->ShowBox({bonus_->text().toStdString(), 0, static_cast<int>(bonus_->text().size())});
  });
  connect(bonus_, &NumericField::FocusLeft, this, [this](Qt::FocusReason reason) {
    // Only focus changes that LeavesTheField accepts commit the bonus; no Refresh follows here.
    if (!LeavesTheField(reason)) return;
    screen_.LeaveBonus();
  });
  connect(bonus_, &NumericField::EnterPressed, this, [this] {
    screen_.BonusEnter();
    Refresh();
  });
  // x = 2700 + 2000 + 60 = 4760 twips, just right of the field; Fill puts the currency caption
  // here.
  AddLabel("Label10", kFirstX + kColumnWidth + 60, y, 900, kRow);
}

void PayBackWindow::BuildMenu() {
  QMenu* option = menuBar()->addMenu(CaptionOf("mnuOption"));
  option->setObjectName("mnuOption");
  units_ = option->addAction(CaptionOf("mnuUnits"));
  units_->setObjectName("mnuUnits");
  units_->setEnabled(false);
  // Unlike Price, no PricesChanged or Refresh follows this handler.
  connect(units_, &QAction::triggered, this, [this] {
    if (onUnits_) onUnits_();
  });
  price_ = option->addAction(CaptionOf("mnuPrice"));
  price_->setObjectName("mnuPrice");
  price_->setEnabled(false);
  connect(price_, &QAction::triggered, this, [this] {
    // Order matters: the price dialog runs first, then the screen recomputes from the new prices,
    // then the window shows the result.
    if (!onPrice_) return;
    onPrice_();
    screen_.PricesChanged();
    Refresh();
  });
}

void PayBackWindow::OnUnits(std::function<void()> handler) {
  onUnits_ = std::move(handler);
  // Passing an empty function disables the menu item again.
  units_->setEnabled(static_cast<bool>(onUnits_));
}

void PayBackWindow::OnPrice(std::function<void()> handler) {
  onPrice_ = std::move(handler);
  price_->setEnabled(static_cast<bool>(onPrice_));
}

void PayBackWindow::Refresh() { binder_->Refresh(); }

void PayBackWindow::Fill() {
  const PayBackScreen& view = screen_.PayBack();
  const PayBackTexts& t = view.Texts();
  // A name with no matching label is skipped without error.
  auto set = [this](const char* name, const std::string& text) {
    if (auto* label = form_->findChild<QLabel*>(name)) label->setText(Q(text));
  };
  const char* loads[3] = {"Label3(0)", "Label3(1)", "Label3(2)"};
  const char* hours[3] = {"Label4(0)", "Label4(1)", "Label4(2)"};
  const char* saved[3] = {"Label5(0)", "Label5(1)", "Label5(2)"};
  const char* prices[3] = {"Label7(1)", "Label7(2)", "Label7(3)"};
  const char* costs[3] = {"Label6(0)", "Label6(1)", "Label6(2)"};
  for (std::size_t i = 0; i < 3; ++i) {
    set(loads[i], t.recoveredLoad[i]);
    set(hours[i], t.operatingHours[i]);
    set(saved[i], t.moneySaved[i]);
    set(prices[i], t.prices[i]);
    set(costs[i], t.annualCosts[i]);
  }
  // The same currency caption appears under three labels: the money unit, the cost unit and the
  // text beside the bonus field.
  for (const char* name : {"Label2(2)", "Label2(10)", "Label10"}) set(name, view.CurrencyCaption());
  set("Label7(0)", view.CurrencySymbol());
  // The pay-back rows are in kW, hours and money, which no unit choice changes.
  const UnitSettings units{};
  const PhraseLookup& translate = screen_.PayBackCaptions().Phrases();
  for (const ResultRow& row : PayBackResultRows()) {
    // Rows lacking a control name or a caption get no label and are skipped.
    QLabel* label = row.control.empty() || row.caption.empty()
                        ? nullptr
                        : form_->findChild<QLabel*>(QString::fromUtf8(row.control.data(), row.control.size()));
    if (!label) continue;  // the bonus is a field, the year has no control
    const std::string text = CalculationResultText(screen_, row.name);
    ShowResultAccessibly(label, Q(ResultAccessibleName(row, units, view.CurrencySymbol(), translate)),
                         Q(ResultAccessibleValue(row, text, units, view.CurrencySymbol())));
  }

  {
    // The blocker lasts only inside these braces, so toggled is silenced just for this setChecked.
    const QSignalBlocker block(bonusBox_);
    bonusBox_->setChecked(view.BonusChecked());
  }
  // setText moves the cursor to the end and emits textChanged, so it is called only when the
  // screen's text differs, leaving typing undisturbed.
  if (bonus_->text().toStdString() != view.BonusText()) bonus_->setText(Q(view.BonusText()));
  message_->setVisible(view.CannotPayBackShown());
  // The repaint reads the screen afresh through Graph::Paint.
  graph_->update();
}

QWidget& PayBackWindow::GraphPicture() const { return *graph_; }

QImage PayBackWindow::GraphImage() const {
  // Format_RGB32 has no alpha channel; Paint is expected to cover every pixel, as it does on
  // screen.
  QImage image(graph_->size(), QImage::Format_RGB32);
  graph_->Paint(image);
  // The message is a separate label that Paint does not draw, so it is drawn by hand with the
  // label's font and centring; isVisibleTo ignores whether the window itself is shown.
  if (message_->isVisibleTo(graph_)) {
    QPainter painter(&image);
    painter.setFont(message_->font());
    painter.drawText(image.rect(), Qt::AlignCenter, message_->text());
  }
  return image;
}

void PayBackWindow::closeEvent(QCloseEvent* event) {
  // The outer size, frame and title bar included, is the one kept.
  const QRect outer = frameGeometry();
  // The size is kept only when a settings path is given, converted back to twips with height
  // before width.
  if (!context_.settingsPath.empty())
    SaveWindowSize(context_.settingsPath, kObjectName, Twips(outer.height()), Twips(outer.width()));
  event->accept();
  // The screen is told of the close before the refresh, so the refresh shows the state after
  // closing.
  screen_.PayBackClosed();
  Refresh();
}

}  // namespace vs
