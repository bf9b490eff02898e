/*
 * Paints each kind of report picture with the windows' own routines, building the same sessions,
 * scenes and texts the screens use, onto any QPaintDevice. PaintReportPicture picks the routine by
 * kind. ReportPicturePng paints onto a white image and encodes it, and ReportPictureSvg paints
 * into an SVG generator. A picture whose screen pointer is null leaves the device as it was.
 */
#include "reports/report_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "paint/calculation_pictures.h"
#include "paint/chart_export.h"
#include "paint/unit_drawing.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/charts/chart_screen.h"
#include "ui/selection/selection_screen.h"

namespace vs {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The windows draw in the language's face, or in Arial without one.
QString Family(const PhraseLookup& phrases) {
  return phrases.FontName().empty() ? QStringLiteral("Arial") : Q(phrases.FontName());
}

// Clears the device to white, then draws the unit over its full size; this one needs no screen.
void PaintUnit(QPaintDevice& device) {
  QPainter painter(&device);
  painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
  PaintUnitDrawing(painter, QRectF(0, 0, device.width(), device.height()), true);
}

void PaintChartPicture(QPaintDevice& device, const SelectionScreen& screen) {
  const SelectionSession& s = screen.Session();
  // The chart as its window draws it, without the read-out panel over it.
  bool open = false;
  const ChartScreen chart(ChartSession{s.state, s.units, s.decimalSeparator, open, s.phrases});
  PaintChart(device, ChartScene{s.state, s.units, chart.Texts(), Family(s.phrases)});
}

// The bars come from the screen's texts for the season, read with the session's decimal separator
// and phrases.
void PaintLoads(QPaintDevice& device, Season season, const CalculationScreen& screen) {
  const CalculationSession& s = screen.Session();
  PaintLoadBarChart(device, season, LoadBarsOf(screen.SeasonTexts(season), s.decimalSeparator, s.phrases),
                    Family(s.phrases));
}

void PaintPayBack(QPaintDevice& device, const CalculationScreen& screen) {
  const CalculationSession& s = screen.Session();
  const PayBackScreen& view = screen.PayBack();
  // The graph texts take the pay-back captions' phrases and the session's currency, with the
  // symbol the view shows.
  PayBackGraphTexts texts;
  texts.translate = screen.PayBackCaptions().Phrases();
  texts.currency = s.currency;
  texts.symbol = view.CurrencySymbol();
  texts.decimalSeparator = s.decimalSeparator;
  // The graph is not redrawn while the units cannot pay back: the message
  // goes with it, so the report never shows an old graph as if it were current.
  const QString message =
      view.CannotPayBackShown() ? Q(screen.PayBackCaptions().Caption("Label9(3)")) : QString();
  PaintPayBackGraph(device, view.Graph(), texts, Family(s.phrases), message);
}

}  // namespace

void PaintReportPicture(QPaintDevice& device, ReportPictureKind kind, const ReportSources& sources) {
  switch (kind) {
    case ReportPictureKind::UnitDiagram:
      PaintUnit(device);
      return;
    case ReportPictureKind::PsychroChart:
      // With a null source a case returns without painting: the PNG stays white and the SVG holds
      // only its size.
      if (sources.selection) PaintChartPicture(device, *sources.selection);
      return;
    case ReportPictureKind::HeatingLoadChart:
      if (sources.calculation) PaintLoads(device, Season::Heating, *sources.calculation);
      return;
    case ReportPictureKind::CoolingLoadChart:
      if (sources.calculation) PaintLoads(device, Season::Cooling, *sources.calculation);
      return;
    case ReportPictureKind::PayBackGraph:
      if (sources.calculation) PaintPayBack(device, *sources.calculation);
      return;
  }
}

QByteArray ReportPicturePng(const ReportPicture& picture, const ReportSources& sources) {
  QImage image(picture.pixelWidth, picture.pixelHeight, QImage::Format_RGB32);
  // Filled before painting, so an empty picture, or any part left unpainted, comes out white.
  image.fill(Qt::white);
  PaintReportPicture(image, picture.kind, sources);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray ReportPictureSvg(const ReportPicture& picture, const ReportSources& sources) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  const QSize size(picture.pixelWidth, picture.pixelHeight);
  svg.setSize(size);
  // The view box equals the pixel size, so a renderer scales the drawing to its target box: the
  // 700 × 400 chart fills 525 × 300 points in the PDF.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // The windows' resolution, so texts keep their size against the drawing.
  svg.setResolution(96);
  PaintReportPicture(svg, picture.kind, sources);
  return bytes;
}

}  // namespace vs
