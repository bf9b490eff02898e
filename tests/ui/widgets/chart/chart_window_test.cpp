// The chart window opened from the selection window: the read-out under the
// pointer, the size kept in "Form3", redraws that follow the screen and
// stop when it is closed, and the picture's export.
#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSvgRenderer>

#include <fstream>
#include <sstream>

#include "core/psychrometrics.h"
#include "ui/widgets/chart/chart_picture.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/common/accessibility_sweep.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::SelectionWindowTest;

class ChartWindowTest : public SelectionWindowTest {
 protected:
  ChartWindow& OpenChart(const std::string& settings = {}) {
    Open(settings);
    ChartWindow& chart = window->OpenChart();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    return chart;
  }
  // Moves the pointer over the picture to (x, y) in chart units.
  static void PointAt(ChartWindow& chart, double x, double y) {
    ChartPicture& picture = chart.Picture();
    const CanvasTransform t = picture.Transform();
    const QPointF at(t.DeviceX(x), t.DeviceY(y));
    QMouseEvent move(QEvent::MouseMove, at, picture.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &move);
  }
  // Makes `w` the active window. (qWaitForWindowActive would count the
  // selection window active while its child window, the chart, is.)
  static bool Activate(QWidget* w) {
    w->activateWindow();
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != w; ++wait) QTest::qWait(10);
    return QApplication::activeWindow() == w;
  }
  static bool AllEmpty(const ChartWindow& chart) {
    for (const QString& text : chart.ReadoutTexts())
      if (!text.isEmpty()) return false;
    return true;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(ChartWindowTest, OpensLoadedWithAnEmptyReadoutAndItsUnits) {
  ChartWindow& chart = OpenChart();
  EXPECT_TRUE(state.ChartOpen);
  EXPECT_EQ(chart.windowTitle(), "Psychometric chart");
  EXPECT_TRUE(AllEmpty(chart));
  EXPECT_EQ(chart.findChild<QLabel*>("Label3(0)")->text(), QString::fromUtf8("°C"));
  EXPECT_EQ(chart.findChild<QLabel*>("Label3(5)")->text(), "kj/kg");
  EXPECT_EQ(chart.findChild<QLabel*>("Label1(0)")->accessibleName(),
            QString::fromUtf8("Dry bulb temperature under the pointer (°C)"));
  EXPECT_FALSE(chart.findChild<QLabel*>("Label2(4)")->isVisible());
  // The chart button again brings the same window forward.
  EXPECT_EQ(&window->OpenChart(), &chart);
}

TEST_F(ChartWindowTest, ReadoutFollowsThePointerAndEmptiesOffThePlot) {
  ChartWindow& chart = OpenChart();
  // 20 °C and 5 g/kg, within a pixel.
  PointAt(chart, 200, 50);
  const auto shown = chart.ReadoutTexts();
  const double pixel = chart.Picture().Transform().UnitsPerPixelX() / 10;
  EXPECT_NEAR(shown[0].toDouble(), 20, pixel + 0.1);
  EXPECT_NEAR(shown[4].toDouble(), 5, 0.2);
  EXPECT_NEAR(shown[3].toDouble(), RelativeHumidity(20, 5), 1.5);

  const struct {
    const char* where;
    double x, y;
  } off[] = {
      {"below the temperature axis", 200, -50},
      {"right of the humidity axis", 550, 50},
      {"left margin", -420, 50},
      {"above saturation", 0, 300},
  };
  for (const auto& o : off) {
    PointAt(chart, 200, 50);
    ASSERT_FALSE(AllEmpty(chart));
    PointAt(chart, o.x, o.y);
    EXPECT_TRUE(AllEmpty(chart)) << o.where;
  }

  ASSERT_TRUE(Activate(&chart));
  PointAt(chart, 200, 50);
  ASSERT_FALSE(AllEmpty(chart));
  ASSERT_TRUE(Activate(window));
  EXPECT_TRUE(AllEmpty(chart)) << "after losing the focus";
}

// A screen reader hears each read-out value with its unit, and the picture
// by its name and description.
TEST_F(ChartWindowTest, AScreenReaderReadsTheReadoutWithItsUnitsAndTheChartIsDescribed) {
  ChartWindow& chart = OpenChart();
  EXPECT_EQ(test::PictureFaults(&chart.Picture()), "");
  EXPECT_EQ(test::SharedNames(&chart), "");
  EXPECT_EQ(test::BrokenOrMissingNames(&chart), "");
  PointAt(chart, 200, 50);
  ASSERT_FALSE(AllEmpty(chart));
  for (int i = 0; i < 6; ++i) {
    auto* value = chart.findChild<QLabel*>(QString("Label1(%1)").arg(i));
    const QString unit = chart.findChild<QLabel*>(QString("Label3(%1)").arg(i))->text();
    EXPECT_EQ(test::Accessible(value, QAccessible::Value).toStdString(), (value->text() + " " + unit).toStdString())
        << i;
    EXPECT_TRUE(test::Accessible(value, QAccessible::Name).contains("under the pointer")) << i;
  }
  PointAt(chart, 0, 300);  // above saturation: nothing to read
  EXPECT_EQ(test::Accessible(chart.findChild<QLabel*>("Label1(0)"), QAccessible::Value).toStdString(), "");
}

TEST(ChartWindowSizeTest, StoredSizesOutOfReasonGiveTheDesignSize) {
  const struct {
    std::int32_t height, width;
    bool kept;
  } cases[] = {
      {6000, 9000, true}, {0, 9000, false},      {6000, -1, false},
      {6000, 900000, false}, {5, 7635, false},
  };
  for (const auto& c : cases) {
    const ChartWindowSize s = UsableChartWindowSize(c.height, c.width);
    EXPECT_EQ(s.height, c.kept ? c.height : ChartWindow::kDesignHeight) << c.height << " x " << c.width;
    EXPECT_EQ(s.width, c.kept ? c.width : ChartWindow::kDesignWidth) << c.height << " x " << c.width;
  }
}

TEST_F(ChartWindowTest, SizeIsReadFromAndWrittenToForm3) {
  const struct {
    const char* stored;
    int height, width;  // twips expected at load
  } cases[] = {
      {"[Form3]\r\nHeight_DEF=4500\r\nWidth_DEF=9000\r\n", 4500, 9000},
      {"", ChartWindow::kDesignHeight, ChartWindow::kDesignWidth},
      {"[Form3]\r\nHeight_DEF=0\r\nWidth_DEF=9000\r\n", ChartWindow::kDesignHeight, ChartWindow::kDesignWidth},
      {"[Form3]\r\nHeight_DEF=4500\r\nWidth_DEF=99999999\r\n", ChartWindow::kDesignHeight,
       ChartWindow::kDesignWidth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ChartWindow& chart = OpenChart(c.stored);
    const double twipsPerPixel = 1440.0 / chart.logicalDpiX();
    // The size read back is the outer one, as it was written.
    EXPECT_NEAR(chart.frameGeometry().height() * twipsPerPixel, c.height, twipsPerPixel);
    EXPECT_NEAR(chart.frameGeometry().width() * twipsPerPixel, c.width, twipsPerPixel);

    chart.resize(chart.width() + 30, chart.height() + 20);
    // The outer size is kept, frame and title bar included.
    const QRect outer = chart.frameGeometry();
    ASSERT_GT(outer.height(), chart.height());
    const int height = outer.height();
    const int width = outer.width();
    ASSERT_TRUE(chart.close());
    EXPECT_FALSE(state.ChartOpen);
    EXPECT_NEAR(std::stod(Setting("Form3", "Height_DEF")), height * twipsPerPixel, 1);
    EXPECT_NEAR(std::stod(Setting("Form3", "Width_DEF")), width * twipsPerPixel, 1);

    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
    std::filesystem::remove(dir.File("Def.ini"));
  }
}

TEST_F(ChartWindowTest, ClosingAndOpeningAgainKeepsTheSize) {
  // Read back as the inner size, the kept outer size grew by the frame at
  // every close.
  std::string kept[3];
  for (std::string& k : kept) {
    const bool first = &k == &kept[0];
    ChartWindow& chart = OpenChart(first ? "[Form3]\r\nHeight_DEF=4500\r\nWidth_DEF=9000\r\n" : "");
    ASSERT_TRUE(chart.close());
    k = Setting("Form3", "Height_DEF") + " x " + Setting("Form3", "Width_DEF");
    window->hide();
    delete window;
    window = nullptr;
    state = AppState{};
  }
  EXPECT_EQ(kept[0], "4500 x 9000");
  EXPECT_EQ(kept[1], kept[0]);
  EXPECT_EQ(kept[2], kept[0]);
}

// Counts the picture's paint events.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(ChartWindowTest, FollowsEveryRecomputationWhileOpenAndStaysClosedAfter) {
  ChartWindow& chart = OpenChart();
  PaintCounter counter;
  chart.Picture().installEventFilter(&counter);
  // The focus goes back to the screen first: that alone may repaint.
  ASSERT_TRUE(Activate(window));
  QTest::qWait(50);
  const QImage before = chart.Picture().grab().toImage();
  counter.paints = 0;

  Enter(SelField::OutdoorTemp, "-5");
  ASSERT_EQ(state.Selection.OutdoorTempDisplay, -5);
  for (int wait = 0; wait < 100 && counter.paints == 0; ++wait) QTest::qWait(10);
  EXPECT_GT(counter.paints, 0);
  EXPECT_NE(chart.Picture().grab().toImage(), before);

  chart.close();
  QApplication::processEvents();
  EXPECT_EQ(window->Chart(), nullptr);
  ASSERT_FALSE(state.ChartOpen);
  // A recomputation asks for a redraw; no chart opens for it.
  Enter(SelField::OutdoorTemp, "35");
  ASSERT_EQ(state.Selection.OutdoorTempDisplay, 35);
  EXPECT_EQ(window->Chart(), nullptr);
  EXPECT_FALSE(state.ChartOpen);
}

TEST_F(ChartWindowTest, ClosesWithTheSelectionScreenWritingItsSize) {
  OpenChart();
  prompt.answers = {PromptAnswer::Ok, PromptAnswer::No};
  ASSERT_TRUE(window->close());
  EXPECT_FALSE(state.ChartOpen);
  EXPECT_FALSE(Setting("Form3", "Height_DEF").empty());
  EXPECT_FALSE(Setting("Form1", "ALL").empty());
}

TEST_F(ChartWindowTest, SavesThePictureAsPngOrSvgAndTellsAFailedWrite) {
  ChartWindow& chart = OpenChart();
  const QSize size = chart.Picture().size();

  dialogs.answers = {dir.File("chart.png")};
  chart.SaveChartAs();
  QImage png(QString::fromStdString(dir.File("chart.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), size);
  // The process is blue; the white background alone would not be.
  bool blue = false;
  for (int y = 0; y < png.height() && !blue; ++y)
    for (int x = 0; x < png.width() && !blue; ++x) blue = png.pixelColor(x, y) == QColor(0, 0, 255);
  EXPECT_TRUE(blue);

  dialogs.answers = {dir.File("chart.SVG")};
  chart.SaveChartAs();
  const std::string svg = ReadFile(dir.File("chart.SVG"));
  EXPECT_TRUE(QSvgRenderer(QString::fromStdString(dir.File("chart.SVG"))).isValid());
  for (const char* title : {"Dry bulb temperature", "Absolute humidity", "Relative humidity"})
    EXPECT_NE(svg.find(title), std::string::npos) << title;

  // Without an extension the picture is a PNG.
  dialogs.answers = {dir.File("plain")};
  chart.SaveChartAs();
  EXPECT_FALSE(QImage(QString::fromStdString(dir.File("plain.png"))).isNull());

  // An existing file is replaced only when the user agrees.
  const auto written = std::filesystem::last_write_time(dir.File("chart.png"));
  prompt.answers = {PromptAnswer::No};
  dialogs.answers = {dir.File("chart.png")};
  chart.SaveChartAs();
  EXPECT_EQ(std::filesystem::last_write_time(dir.File("chart.png")), written);

  prompt.shown.clear();
  const std::string nowhere = dir.File("no such folder") + "/chart.svg";
  dialogs.answers = {nowhere};
  chart.SaveChartAs();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find(nowhere), std::string::npos);
}

TEST_F(ChartWindowTest, CopyPutsThePictureOnTheClipboard) {
  ChartWindow& chart = OpenChart();
  chart.findChild<QAction*>("mnuChartCopy")->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), chart.Picture().size());
}

}  // namespace
}  // namespace vs
