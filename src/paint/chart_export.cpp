// Painting the chart on any device, and writing it as PNG or SVG.
#include "paint/chart_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSvgGenerator>

#include "paint/qt_chart_canvas.h"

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

QByteArray SvgBytes(const ChartScene& scene, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The resolution of the window and the image, so texts keep their size.
  svg.setResolution(96);
  svg.setTitle(QString::fromStdString(scene.texts.Phrase("Psychometric chart")));
  PaintChart(svg, scene);
  return bytes;
}

QByteArray PngBytes(const ChartScene& scene, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ChartImage(scene, size).save(&buffer, "PNG");
  return bytes;
}

}  // namespace

WriteResult SaveChartPicture(const ChartScene& scene, QSize size, const std::string& path) {
  // Drawn in memory, then written through the atomic writer: a failed write
  // leaves the picture that was there.
  const QByteArray bytes = EndsWithSvg(path) ? SvgBytes(scene, size) : PngBytes(scene, size);
  return WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace vs
