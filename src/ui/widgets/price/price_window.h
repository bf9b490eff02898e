// The price dialog (Form7): the price list in rows of 13 with a scroll bar,
// the derived columns with their percentages, the currency symbol, OK and
// CANCEL. Modal; it edits the price list in place through its model.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "ui/price/price_screen.h"
#include "ui/screen/program_sessions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vs {

class ScreenBinder;

class PriceWindow : public QDialog {
 public:
  PriceWindow(const ProgramSessions& program, Prompt& prompt, QWidget* parent = nullptr);
  ~PriceWindow() override;

  PriceScreen& Model() { return *model_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A length of the 96 dpi design in pixels of the dialog's screen.
  int Px(int pixels) const;
  void Build();
  void BuildRows();
  void BuildPercent(int j);
  void ShowModel();  // puts the model's texts and states into the controls
  void Fill();
  void FillRows();
  // Whether the program is writing into the controls: their events are its own.
  bool Filling() const;
  void MoveFocus(const PriceScreen::Focus& from);
  void PressOk();
  void PressCancel();

  std::unique_ptr<PriceScreen> model_;
  std::unique_ptr<ScreenBinder> binder_;
  std::array<QLabel*, PriceScreen::kRows> names_{};
  std::array<std::array<QLineEdit*, PriceScreen::kRows>, 3> prices_{};
  std::array<QLineEdit*, 2> percents_{};
  std::array<QScrollBar*, 2> percentBars_{};
  std::array<QCheckBox*, 2> defaults_{};
  QCheckBox* showSensible_ = nullptr;
  QScrollBar* rows_ = nullptr;
  QLineEdit* currency_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Opens the price dialog modally over `parent`; true when it closed with OK
// (the price file then holds the list). Callers recompute afterwards either
// way, since an accepted edit is in force at once.
bool ShowPriceDialog(const ProgramSessions& program, Prompt& prompt, QWidget* parent);

}  // namespace vs
