// The units dialog (Form4): a frame of option buttons per kind of quantity
// and OK, bound to the units model. Modal when shown; the host that owns it
// loads it hidden, shows it from the Units menus and unloads it.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <functional>

#include "ui/units/units_screen.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace vs {

class ScreenBinder;

class UnitsWindow : public QDialog {
 public:
  static constexpr const char* kObjectName = "Form4";

  // The dialog's load: built, captions and language font applied, options
  // set from the units in force, centred on the screen; not shown.
  explicit UnitsWindow(UnitsSession session, QWidget* parent = nullptr);
  ~UnitsWindow() override;

  UnitsScreen& Model() { return model_; }
  // What OK does besides hiding the dialog when the chart window must close.
  void OnCloseChart(std::function<void()> handler) { closeChart_ = std::move(handler); }
  // The dialog's close (the close box, or its owner unloading it): the
  // units in force are written to "Def.ini", and the dialog is hidden.
  void Unload();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build();
  void ApplyAccessibleNames();
  void ShowChosen();  // the model's choices into the option buttons
  void OptionSelected(UnitKind kind, int index);
  void PressOk();

  UnitsScreen model_;
  std::array<QGroupBox*, 4> frames_{};
  std::array<QButtonGroup*, 4> groups_{};
  QPushButton* ok_ = nullptr;
  std::function<void()> closeChart_;
  std::unique_ptr<ScreenBinder> binder_;
};

}  // namespace vs
