// The chart window's drawing surface (Picture1): paints the chart from the
// current selection whenever it is exposed, so it always fills the window;
// mouse moves arrive in chart units, and its context menu copies the
// picture or saves it as PNG or SVG.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/charts/chart_canvas.h"
#include "paint/chart_export.h"

class QAction;

namespace vs {

class ChartPicture : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Picture1";

  // `scene` gives what to draw at the moment of painting.
  ChartPicture(std::function<ChartScene()> scene, QWidget* parent = nullptr);

  // The pointer moved to (x, y) in chart units.
  void OnPointer(std::function<void(double x, double y)> handler) { pointer_ = std::move(handler); }
  // The context menu's entries; the window runs them.
  QAction* CopyAction() const { return copy_; }
  QAction* SaveAsAction() const { return saveAs_; }

  ChartScene Scene() const { return scene_(); }
  // Pixels of this picture to chart units, as the last painting mapped them
  // (the bounds for the units in force until it has painted).
  CanvasTransform Transform() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<ChartScene()> scene_;
  std::function<void(double, double)> pointer_;
  CanvasTransform transform_;
  bool painted_ = false;
  QAction* copy_ = nullptr;
  QAction* saveAs_ = nullptr;
};

}  // namespace vs
