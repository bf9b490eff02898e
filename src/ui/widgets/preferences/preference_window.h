// The preference models window (Form1): eight rows of model names with a
// check box each, the "ALL" box on its yellow strip, the scroll bar and
// "OK", bound to the PreferenceScreen rules. One instance serves the
// selection screen (modal) and the chart window (modeless).
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "ui/preferences/preference_screen.h"

class QCheckBox;
class QLabel;
class QScrollBar;

namespace vs {

class ScreenBinder;

class PreferenceWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Form1";

  explicit PreferenceWindow(PreferenceSession session, QWidget* parent = nullptr);
  ~PreferenceWindow() override;

  // Shows the window modal to the whole program, without blocking the
  // caller. When it is already shown (modeless, from the chart) it only
  // comes to the front.
  void ShowModal();
  // Shows the window modeless, or brings it to the front.
  void ShowModeless();
  // The selection screen closes: a loaded window writes "Form1" and goes.
  void CloseWithScreen();
  // The marks may have changed behind the window (New, Open): a shown
  // window shows them again.
  void RefillIfShown();

  PreferenceScreen& Model() { return model_; }
  QCheckBox* Box(int box) const { return boxes_.at(static_cast<std::size_t>(box)); }
  QLabel* Name(int box) const { return names_.at(static_cast<std::size_t>(box)); }
  QScrollBar* ScrollBar() const { return scroll_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Present(Qt::WindowModality modality);
  void Build();
  void Refresh();
  void Fill();
  void Hide();
  int Pixels(int twips) const;

  PreferenceScreen model_;
  std::unique_ptr<ScreenBinder> binder_;
  std::array<QCheckBox*, PreferenceScreen::kRows + 1> boxes_{};
  std::array<QLabel*, PreferenceScreen::kRows + 1> names_{};
  QScrollBar* scroll_ = nullptr;
  bool placed_ = false;
};

}  // namespace vs
