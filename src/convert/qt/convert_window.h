// The language converter's window "Language convert": the phrase rows beside
// their translations, the language and font lists and the two buttons. Every
// rule is the model's; the window turns each event into one model operation
// and then fills its controls from the model again.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "convert/convert_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vs {

class DocumentOpener;

class ConvertWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Fills the language list from the program's folder; `screen` and
  // `opener` outlive the window.
  ConvertWindow(ConvertScreen& screen, DocumentOpener& opener, QWidget* parent = nullptr);
  ~ConvertWindow() override;

  // Design size in twips, laid out at the screen's resolution.
  static constexpr int kDesignWidth = 9720;
  static constexpr int kDesignHeight = 6165;

  QLineEdit* OriginalRow(int row) const { return original_[static_cast<std::size_t>(row)]; }
  QLineEdit* TranslationRow(int row) const { return translation_[static_cast<std::size_t>(row)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Layout();
  void ApplyCaptions();
  // Runs one model operation, then fills every control. Nothing runs while
  // a fill is under way: the events a fill fires are the program's own.
  void Run(const std::function<void()>& operation);
  void Refresh();
  void ChooseLanguage(int index);
  void EnterInRow(QLineEdit* row);
  void ConvertClicked();
  void ApplyRowFont(const QString& face);
  int Twips(int twips) const;
  int RowPitch() const;

  ConvertScreen& screen_;
  DocumentOpener& opener_;
  bool refreshing_ = false;
  bool centred_ = false;

  QWidget* form_ = nullptr;
  std::array<QLabel*, 4> label1_{};
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QComboBox* language_ = nullptr;
  QComboBox* font_ = nullptr;
  std::array<QLineEdit*, ConvertScreen::kRows> original_{};
  std::array<QLineEdit*, ConvertScreen::kRows> translation_{};
  QScrollBar* scroll_ = nullptr;
  QPushButton* convert_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vs
