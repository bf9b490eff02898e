// The Qt chart canvas: the paint routine draws the same primitives on an
// image and into an SVG, the image shows the chart where it belongs, and
// texts keep their size when the picture grows.
#include "paint/qt_chart_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/widgets/common/qt_app.h"
#include "ui/charts/psychro_chart.h"
#include "ui/charts/recording_canvas.h"
#include "support/winter_selection.h"

namespace vs {
namespace {

using test::DrawOp;
using test::RecordingCanvas;

constexpr int kWidth = 509;  // the chart window's design size in pixels
constexpr int kHeight = 365;

QImage NewImage(int width = kWidth, int height = kHeight) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::gray);  // not the chart's background, so Clear shows
  return image;
}

// Draws the whole chart on `device`, recording what was drawn.
std::vector<DrawOp> Draw(QPaintDevice& device, CanvasTransform* transform = nullptr) {
  QPainter painter(&device);
  QtChartCanvas canvas(painter);
  RecordingCanvas recorder(canvas);
  DrawWholeChart(recorder, test::WinterWithHeaters(), UnitSettings{}, {});
  if (transform) *transform = canvas.Transform();
  return recorder.ops;
}

class QtChartCanvasTest : public testing::Test {
 protected:
  void SetUp() override { test::QtApp(); }
};

TEST_F(QtChartCanvasTest, ImageAndSvgGetTheSamePrimitives) {
  QImage image = NewImage();
  const std::vector<DrawOp> onImage = Draw(image);

  QBuffer svgBytes;
  svgBytes.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&svgBytes);
  svg.setSize(QSize(kWidth, kHeight));
  svg.setViewBox(QRect(0, 0, kWidth, kHeight));
  svg.setResolution(image.logicalDpiY());
  const std::vector<DrawOp> onSvg = Draw(svg);

  ASSERT_EQ(onImage.size(), onSvg.size());
  for (std::size_t i = 0; i < onImage.size(); ++i) {
    SCOPED_TRACE(i);
    const DrawOp& a = onImage[i];
    const DrawOp& b = onSvg[i];
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.fontSize, b.fontSize);
    // Texts are placed by measure; the same resolution measures the same.
    EXPECT_NEAR(a.x1, b.x1, 1e-6);
    EXPECT_NEAR(a.y1, b.y1, 1e-6);
    EXPECT_NEAR(a.x2, b.x2, 1e-6);
    EXPECT_NEAR(a.y2, b.y2, 1e-6);
  }

  const QString text = QString::fromUtf8(svgBytes.data());
  for (const char* title : {"Dry bulb temperature[°C]", "Absolute humidity[g/kg]", "Relative humidity[%]",
                            "Outdoor air load", "Aerivo heat recovery"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
  for (int percent = 10; percent <= 100; percent += 10)
    EXPECT_TRUE(text.contains(QStringLiteral(">%1<").arg(percent))) << percent;
}

TEST_F(QtChartCanvasTest, ImageShowsTheChartWhereItBelongs) {
  QImage image = NewImage();
  CanvasTransform t;
  Draw(image, &t);
  if (const char* out = std::getenv("VS_CHART_PNG")) image.save(QString::fromUtf8(out));
  const auto pixel = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(std::lround(t.DeviceX(x))), static_cast<int>(std::lround(t.DeviceY(y))));
  };
  // The plot's axes and corners sit where the scale puts them.
  EXPECT_NEAR(t.DeviceX(-450), 0, 1e-9);
  EXPECT_NEAR(t.DeviceX(600), kWidth, 1e-9);
  EXPECT_NEAR(t.DeviceY(420), 0, 1e-9);
  EXPECT_NEAR(t.DeviceY(-100), kHeight, 1e-9);

  // Lines and dot edges are antialiased: colours are judged by their hue.
  const auto blue = [](const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
  const auto teal = [](const QColor& c) { return c.green() > c.red() + 40 && std::abs(c.green() - c.blue()) < 30; };
  const auto grey = [](const QColor& c) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() > 150 && c.red() < 230;
  };
  // The darkest pixel within a pixel of (x, y).
  const auto darkest = [&](double x, double y) {
    int lightness = 255;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = static_cast<int>(std::lround(t.DeviceX(x))) + dx;
        const int py = static_cast<int>(std::lround(t.DeviceY(y))) + dy;
        lightness = std::min(lightness, image.pixelColor(px, py).lightness());
      }
    return lightness;
  };

  EXPECT_EQ(pixel(-440, 400), QColor(Qt::white));  // cleared background in the margin
  EXPECT_TRUE(blue(pixel(220, 58)));               // the SA2 dot
  EXPECT_TRUE(blue(pixel(200, 73)));               // the RA dot
  EXPECT_LT(darkest(500, 200), 100);               // the humidity axis
  EXPECT_LT(darkest(0, 0), 100);                   // the temperature axis
  EXPECT_GT(darkest(-300, 300), 250);              // empty air above saturation

  int curvePixels = 0, gridPixels = 0;
  for (int y = static_cast<int>(t.DeviceY(370)); y < static_cast<int>(t.DeviceY(0)); ++y) {
    for (int x = static_cast<int>(t.DeviceX(-400)); x < static_cast<int>(t.DeviceX(500)); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (teal(c)) ++curvePixels;
      if (grey(c)) ++gridPixels;
    }
  }
  EXPECT_GT(curvePixels, 1000);
  EXPECT_GT(gridPixels, 1000);
}

TEST_F(QtChartCanvasTest, TextsKeepTheirSizeWhenThePictureGrows) {
  const auto pixels = [](QImage& image, std::string_view text, double points) {
    QPainter painter(&image);
    QtChartCanvas canvas(painter);
    canvas.SetScale(-450, 420, 600, -100);
    canvas.SetFontSize(points);
    const CanvasTransform& t = canvas.Transform();
    return std::pair{canvas.TextWidth(text) / t.UnitsPerPixelX(), canvas.TextHeight(text) / t.UnitsPerPixelY()};
  };
  QImage small = NewImage();
  QImage large = NewImage(3 * kWidth, 2 * kHeight);
  const auto [w1, h1] = pixels(small, "Dry bulb temperature", 8);
  const auto [w2, h2] = pixels(large, "Dry bulb temperature", 8);
  EXPECT_NEAR(w1, w2, 1e-6);
  EXPECT_NEAR(h1, h2, 1e-6);
  // 8 points at 96 dpi are 10.7 pixels; a line of text is a little taller.
  EXPECT_GT(h1, 10);
  EXPECT_LT(h1, 16);
  // 9 points are larger than 8.
  EXPECT_GT(pixels(small, "Dry bulb temperature", 9).first, w1);
}

// A widget in a bold font, as the chart window is, that draws one text
// through the canvas at one user unit per pixel and keeps its measured width.
class BoldPicture : public QWidget {
 public:
  static constexpr const char* kText = "Absolute humidity[g/kg] Wet bulb temperature";
  BoldPicture() {
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(10.5);
    bold.setBold(true);
    setFont(bold);
    resize(400, 40);
  }
  double measured = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QtChartCanvas canvas(painter);
    canvas.SetScale(0, height(), width(), 0);
    canvas.Clear();
    canvas.SetFontSize(8);
    canvas.SetColour(kBlack);
    measured = canvas.TextWidth(kText);
    canvas.Text(10, height() - 10, kText);
  }
};

// The widget's bold face must not leak into the chart's texts: they would
// come out wider than measured and run into their neighbours.
TEST_F(QtChartCanvasTest, TextsOnABoldWindowAreAsWideAsMeasured) {
  BoldPicture picture;
  const QImage shot = picture.grab().toImage();
  ASSERT_GT(picture.measured, 100);
  int rightmost = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 160) rightmost = std::max(rightmost, x);
  EXPECT_LE(rightmost, 10 + picture.measured + 1);
  EXPECT_GE(rightmost, 10 + picture.measured * 0.9);
}

}  // namespace
}  // namespace vs
