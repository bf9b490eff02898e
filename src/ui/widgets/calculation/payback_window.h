// The pay-back window (Form9): the money saved and heat recovered per
// season, the prices and annual energy costs of the three ventilation cases,
// the bonus, and the pay-back graph. Modeless; it shows what the calculation
// screen's PayBackScreen holds, and the calculation window calls Refresh after
// every recalculation, also while this window is hidden.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "economics/money_text.h"

class QAction;
class QCheckBox;
class QLabel;

namespace vs {

class CalculationScreen;
class NumericField;
class ScreenBinder;
class ctlGraphicButton;

// What the window takes from the program besides the screen.
struct PayBackWindowContext {
  CurrencyFormat currency;              // the user's, for the graph's money labels
  char decimalSeparator = '.';
  std::string settingsPath;             // where "Form9" keeps its size; empty: not kept
};

class PayBackWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Form9";
  // The design size in twips.
  static constexpr std::int32_t kDesignWidth = 7500;
  static constexpr std::int32_t kDesignHeight = 8460;

  PayBackWindow(CalculationScreen& screen, PayBackWindowContext context, QWidget* parent = nullptr);
  ~PayBackWindow() override;

  // Shows the screen's pay-back texts, the bonus and the message, and
  // repaints the graph.
  void Refresh();

  // Option > "Units" and "Price": enabled once a handler is given. The
  // window recalculates after the price dialog.
  void OnUnits(std::function<void()> handler);
  void OnPrice(std::function<void()> handler);

  // The graph as drawn now, at the picture's size (for the calculation report).
  QImage GraphImage() const;
  QWidget& GraphPicture() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class Graph;

  // The design caption of the control `name`, in the current language;
  // empty for a control without one.
  QString CaptionOf(std::string_view name) const;
  // A label with its design caption.
  QLabel* AddLabel(const char* name, int x, int y, int w, int h,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
  QLabel* AddValue(const char* name, int x, int y, int w, int h);
  void BuildTexts();
  void BuildBonus();
  void BuildMenu();
  void Fill();
  std::string Phrase(std::string_view key) const;
  int Pixels(int twips) const;
  int Twips(int pixels) const;

  CalculationScreen& screen_;
  PayBackWindowContext context_;
  QWidget* form_ = nullptr;
  Graph* graph_ = nullptr;
  QLabel* message_ = nullptr;  // Label9(3)
  NumericField* bonus_ = nullptr;
  QCheckBox* bonusBox_ = nullptr;
  QAction* units_ = nullptr;
  QAction* price_ = nullptr;
  std::function<void()> onUnits_, onPrice_;
  std::unique_ptr<ScreenBinder> binder_;
};

}  // namespace vs
