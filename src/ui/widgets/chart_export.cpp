// Painting the chart on any device, and writing it as PNG or SVG.
#include "ui/widgets/chart_export.h"

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/widgets/qt_chart_canvas.h"

namespace vs {

CanvasTransform PaintChart(QPaintDevice& device, const ChartScene& scene, QColor background) {
  QPainter painter(&device);
  QtChartCanvas canvas(painter, scene.family, background);
  DrawWholeChart(canvas, scene.state, scene.units, scene.texts);
  return canvas.Transform();
}

QImage ChartImage(const ChartScene& scene, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  PaintChart(image, scene);
  return image;
}

namespace {

bool EndsWithSvg(const std::string& path) {
  return QString::fromStdString(path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

bool SaveSvg(const ChartScene& scene, QSize size, const QString& path) {
  // QSvgGenerator reports no write failure; the file is tried first so a
  // folder that cannot take it is told.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The resolution of the window and the image, so texts keep their size.
  svg.setResolution(96);
  svg.setTitle(QString::fromStdString(scene.texts.Phrase("Psychometric chart")));
  PaintChart(svg, scene);
  file.close();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

bool SaveChartPicture(const ChartScene& scene, QSize size, const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (EndsWithSvg(path)) return SaveSvg(scene, size, file);
  return ChartImage(scene, size).save(file, "PNG");
}

}  // namespace vs
