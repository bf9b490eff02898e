// The chart window's drawing surface (see chart_picture.h).
#include "ui/widgets/chart/chart_picture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "ui/charts/psychro_chart_geometry.h"

namespace vs {

ChartPicture::ChartPicture(std::function<ChartScene()> scene, QWidget* parent)
    : QWidget(parent), scene_(std::move(scene)) {
  setObjectName(kObjectName);
  setMouseTracking(true);
  // Every pixel is painted each time; nothing behind needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  copy_ = new QAction(tr("Copy"), this);
  copy_->setObjectName("mnuChartCopy");
  saveAs_ = new QAction(QString::fromUtf8("Save as\u2026"), this);
  saveAs_->setObjectName("mnuChartSaveAs");
}

CanvasTransform ChartPicture::Transform() const {
  if (painted_) return transform_;
  // Before the first painting: the mapping the painting will use.
  const ChartBounds b = ChartBoundsFor(scene_().units);
  return {b.Left(), b.Top(), b.Right(), b.Bottom(), static_cast<double>(width()),
          static_cast<double>(height())};
}

void ChartPicture::paintEvent(QPaintEvent*) {
  // Painted straight onto the widget: crisp on high-DPI screens, and a
  // repaint costs a few milliseconds.
  transform_ = PaintChart(*this, scene_(), palette().color(QPalette::Base));
  painted_ = true;
}

void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!pointer_) return;
  const CanvasTransform t = Transform();
  const QPointF p = event->position();
  pointer_(t.UserX(p.x()), t.UserY(p.y()));
}

void ChartPicture::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(copy_);
  menu.addAction(saveAs_);
  menu.exec(event->globalPos());
}

}  // namespace vs
