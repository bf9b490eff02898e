// The psychrometric chart as a user reads it, measured with the real fonts:
// at the chart window's design size and larger, in every temperature and
// humidity unit, no two texts run together and none is cut at the
// picture's edge; the read-out panel shows its names whole.
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "core/units.h"
#include "support/summer_selection.h"
#include "support/winter_selection.h"
#include "ui/charts/psychro_chart.h"
#include "ui/charts/text_boxes.h"
#include "ui/widgets/chart/chart_picture.h"
#include "ui/widgets/chart/chart_window.h"
#include "paint/qt_chart_canvas.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window_fixture.h"

namespace vs {
namespace {

using test::Illegible;
using test::RecordingCanvas;
using test::SelectionWindowTest;

// The selection's display temperatures given in °C, shown in `units`.
SelectionState Shown(SelectionState s, const UnitSettings& units) {
  for (double* t : {&s.OutdoorTempDisplay, &s.PreheatedTempDisplay, &s.RoomTempDisplay, &s.ExhaustTempDisplay,
                    &s.SupplyTempDisplay, &s.ReheatedTempDisplay})
    *t = TemperatureToDisplay(units, *t);
  return s;
}

std::vector<std::string> FaultsOn(QSize size, const SelectionState& state, const UnitSettings& units) {
  QImage image(size, QImage::Format_ARGB32);
  QPainter painter(&image);
  QtChartCanvas canvas(painter);
  RecordingCanvas recorder(canvas);
  DrawWholeChart(recorder, state, units, {});
  return Illegible(recorder);
}

class ChartLegibilityTest : public SelectionWindowTest {
 protected:
  // The chart picture's size when its window has the design size.
  QSize DesignPicture() {
    Open();
    ChartWindow& chart = window->OpenChart();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    return chart.Picture().size();
  }
};

TEST_F(ChartLegibilityTest, TextsApartAndWholeAtTheDesignSizeAndLarger) {
  const QSize design = DesignPicture();
  ASSERT_GT(design.width(), 400);
  const struct {
    const char* name;
    std::int16_t temperature, enthalpy;
  } unitSets[] = {{"°C g/kg", 0, 0}, {"°C kcal/kg", 0, 1}, {"°F lb/lb", 1, 2}, {"°F g/kg", 1, 0}};
  const struct {
    const char* name;
    SelectionState state;
  } selections[] = {{"winter", test::WinterWithHeaters()}, {"summer", test::SummerWithoutHeaters()}};
  const QSize sizes[] = {design, {design.width() * 3 / 2, design.height()}, {design.width(), design.height() * 2},
                         design * 2};
  for (const auto& u : unitSets)
    for (const auto& s : selections)
      for (const QSize& size : sizes) {
        UnitSettings units;
        units.Temperature = u.temperature;
        units.Enthalpy = u.enthalpy;
        SCOPED_TRACE(std::string(u.name) + ", " + s.name + ", " + std::to_string(size.width()) + "x" +
                     std::to_string(size.height()));
        EXPECT_EQ(FaultsOn(size, Shown(s.state, units), units), std::vector<std::string>{});
      }
}

TEST_F(ChartLegibilityTest, ReadoutNamesShownWhole) {
  DesignPicture();
  ChartWindow* chart = window->Chart();
  ASSERT_NE(chart, nullptr);
  for (int i = 0; i < 6; ++i) {
    const QLabel* name = chart->findChild<QLabel*>(QString("Label4(%1)").arg(i));
    ASSERT_NE(name, nullptr) << i;
    EXPECT_GE(name->width(), name->sizeHint().width()) << name->text().toStdString();
    EXPECT_GE(name->x(), 0) << name->text().toStdString();
  }
}

// A cold day in °F with the pre-heater: the load markers reach up into the
// corner where the read-out panel lies over the picture; their texts must
// not hide under it.
TEST_F(ChartLegibilityTest, NoTextUnderTheReadoutPanel) {
  Open("[Form4]\r\nTemperature=1\r\nEnthalpy=2\r\n");
  window->Binder().Run([&] { window->Screen().ChooseInletHeater(0); });
  window->Binder().Run([&] {
    window->Screen().Type(SelField::OutdoorTemp, "5");
    window->Screen().Confirm(SelField::OutdoorTemp);
  });
  ChartWindow& chart = window->OpenChart();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  const ChartPicture& picture = chart.Picture();
  const QWidget* panel = chart.findChild<QWidget*>("Frame1");
  ASSERT_NE(panel, nullptr);

  QImage image(picture.size(), QImage::Format_ARGB32);
  QPainter painter(&image);
  QtChartCanvas canvas(painter);
  RecordingCanvas recorder(canvas);
  const ChartScene scene = picture.Scene();
  DrawWholeChart(recorder, scene.state, scene.units, scene.texts);
  const CanvasTransform t = canvas.Transform();
  const QRect r = panel->geometry();
  const double right = t.UserX(r.right() + 1);
  const double bottom = t.UserY(r.bottom() + 1);
  int texts = 0;
  for (const test::TextBox& box : test::TextBoxes(recorder)) {
    ++texts;
    EXPECT_TRUE(box.left >= right || box.top <= bottom) << box.text;
  }
  EXPECT_GT(texts, 20);
  EXPECT_NE(recorder.FindText("Outdoor air load"), nullptr);
}

}  // namespace
}  // namespace vs
