// The psychrometric chart window (Form3): the chart filling the client area,
// the read-out panel of the air state under the pointer, the Option menu and
// the picture's export. It draws the program's current selection; while it
// is open (its model says so) the selection screen asks it to redraw after
// every recomputation and unit switch.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/charts/chart_readout.h"
#include "ui/screen/program_sessions.h"
#include "core/units.h"

class QAction;
class QGroupBox;
class QLabel;

namespace vs {

class ChartPicture;
class ChartScreen;
class ScreenBinder;
class FileDialogs;
class Prompt;

class ChartWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Form3";
  // The design size in twips.
  static constexpr std::int32_t kDesignHeight = 5475;
  static constexpr std::int32_t kDesignWidth = 7635;

  // Loads the window: read-out empty, its units set, the size of "Form3"
  // read, the chart open. The window is not shown.
  ChartWindow(ProgramSessions program, Prompt& prompt, FileDialogs& dialogs, QWidget* parent = nullptr);
  ~ChartWindow() override;

  ChartScreen& Model() const { return *model_; }

  // Draws the chart again from the current selection, the read-out units
  // following a unit switch; nothing while the chart is not open.
  void Redraw();
  // Option > "Models": the preference models window, modeless.
  void OnModels(std::function<void()> handler) { models_ = std::move(handler); }
  // Option > "Units": the units dialog; enabled once a handler is given.
  void OnUnits(std::function<void()> handler);
  // Label3(0..5) as shown.
  std::array<QString, 6> ReadoutUnitTexts() const;

  // The read-out for the pointer at (x, y) in chart units.
  void ShowReadout(double x, double y);
  // Label1(0..5) as shown.
  std::array<QString, 6> ReadoutTexts() const;

  // The context menu's operations.
  void CopyChart();
  void SaveChartAs();

  ChartPicture& Picture() const { return *picture_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenu();
  void BuildReadoutPanel();
  void Fill();
  void Refresh();
  void FitReadoutFrame();
  void ApplyStoredSize();
  int Pixels(int twips) const;
  int Twips(int pixels) const;

  ProgramSessions program_;
  Prompt& prompt_;
  FileDialogs& dialogs_;
  std::unique_ptr<ChartScreen> model_;
  std::unique_ptr<ScreenBinder> binder_;
  ChartPicture* picture_ = nullptr;
  QGroupBox* frame_ = nullptr;
  std::array<QLabel*, 6> values_{};
  std::array<QLabel*, 6> units_{};
  std::function<void()> models_;
  std::function<void()> unitsHandler_;
  QAction* unitsAction_ = nullptr;
  QSize outer_;  // the size kept in "Form3": the frame and title bar are inside it
};

// The window size kept in "Form3", or the design size when the stored one is
// missing, not positive or too large for any screen (twips).
struct ChartWindowSize {
  std::int32_t height = ChartWindow::kDesignHeight;
  std::int32_t width = ChartWindow::kDesignWidth;
};
ChartWindowSize UsableChartWindowSize(std::int32_t height, std::int32_t width);

}  // namespace vs
