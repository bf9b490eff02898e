// The pay-back window over a calculation screen: its controls, the texts it
// shows after a recalculation, the bonus field and box, the message of units
// that cannot pay back, the graph's picture and the kept size; and the bar
// chart pictures of the calculation window.
#include "ui/widgets/calculation/payback_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "app/settings_operations.h"
#include "support/temp_dir.h"
#include "ui/calculation/calculation_fixture.h"
#include "ui/charts/recording_canvas.h"
#include "ui/widgets/calculation/load_bar_chart_picture.h"
#include "ui/widgets/common/form_geometry.h"
#include "ui/widgets/common/numeric_field.h"
#include "paint/qt_chart_canvas.h"
#include "ui/widgets/common/qt_app.h"

namespace vs {
namespace {

class PayBackWindowTest : public test::CalcScreenTest {
 protected:
  PayBackWindowTest() { test::QtApp(); }

  // Opens the computed calculation and turns on the screen's events before the window is built, so
  // the window starts from the last calculation's texts. It then hooks the screen's redraw to
  // Refresh, so every later Recalculate() in a test reaches the window. The null check keeps a
  // redraw that arrives while no window is held from touching an empty pointer.
  PayBackWindow& Window() {
    OpenComputed();
    screen->SetEventsEnabled(true);
    PayBackWindowContext context;
    // The same string is rebuilt in OptionMenuAndClose to read the kept size back, so both paths
    // must name the same settings file.
    context.settingsPath = SettingsPath(dir.path().string() + "/");
    window = std::make_unique<PayBackWindow>(*screen, context);
    env.onRedraw = [this] {
      if (window) window->Refresh();
    };
    return *window;
  }
  // Finds the label by object name and dereferences it directly, so the name must be one the
  // window is known to have.
  QString Text(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

  // A fresh folder for each test, holding the settings the window writes when it closes.
  test::TempDir dir;
  std::unique_ptr<PayBackWindow> window;
};

// Counts only exact colour matches, so antialiased edges in blended colours are left out. That is
// why the line colours are only asked to be present, while the background must fill most of the
// picture.
int CountPixels(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST_F(PayBackWindowTest, EveryControlUnderItsName) {
  PayBackWindow& w = Window();
  EXPECT_EQ(w.objectName(), "Form9");
  EXPECT_EQ(w.windowTitle(), "ORVANTIS  Aerivo Economical Calculation");
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  struct Caption {
    const char* name;
    const char* text;
  };
  const Caption captions[] = {
      {"Label1(9)", "Pay Back"},
      {"Label2(21)", "Energy saving by Aerivo (Annual)"},
      {"Label1(20)", "Heating (Winter)"},
      {"Label1(21)", "Cooling (Summer)"},
      {"Label2(17)", "Money saved"},
      {"Label2(15)", "Recovered load"},
      {"Label2(0)", "(kW)"},
      {"Label2(11)", "Price"},
      {"Label2(19)", "Annual electric. Cost"},
      {"Label2(7)", "Aerivo"},
      {"Label2(8)", "Sensible heat exchanger"},
      {"Label2(9)", "Conventional Vent."},
      {"Label2(27)", "Bonus"},
      {"Label8(0)", "Some possible bonuses"},
      {"Label8(1)", "1. "},
      {"Label8(3)", "2. "},
      {"Label9(3)", "Can Not PayBack"},
      // The price list's symbol.
      {"Label2(2)", "($)"},
      {"Label2(10)", "($)"},
      {"Label10", "($)"},
      {"Label7(0)", "$"},
  };
  for (const Caption& c : captions) {
    const QLabel* label = w.findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->text(), c.text) << c.name;
  }
  // isVisibleTo(&w) judges visibility relative to the window, so it works before the window is
  // ever shown.
  for (const char* hidden : {"Label5(2)", "Label3(2)", "Label4(0)", "Label4(1)", "Label4(2)"})
    EXPECT_FALSE(w.findChild<QLabel*>(hidden)->isVisibleTo(&w)) << hidden;
  // Only their presence is checked here, because their texts come from the calculation and are
  // compared in the next test.
  for (const char* name : {"Label5(0)", "Label5(1)", "Label3(0)", "Label3(1)", "Label7(1)", "Label7(2)",
                           "Label7(3)", "Label6(0)", "Label6(1)", "Label6(2)", "Label5(3)", "Label8(2)", "Label8(4)"})
    EXPECT_NE(w.findChild<QLabel*>(name), nullptr) << name;
  ASSERT_NE(w.findChild<QCheckBox*>("Check1"), nullptr);
  EXPECT_EQ(w.findChild<QCheckBox*>("Check1")->accessibleName(), "Bonus");
  ASSERT_NE(w.findChild<NumericField*>("Text1"), nullptr);
  EXPECT_EQ(w.findChild<NumericField*>("Text1")->text(), "0");
  EXPECT_NE(w.findChild<QWidget*>("Picture1"), nullptr);
  EXPECT_NE(w.findChild<QWidget*>("ctlGraphicButton1"), nullptr);
  // The units dialog does not exist yet; the price entry waits for its dialog.
  EXPECT_FALSE(w.findChild<QAction*>("mnuUnits")->isEnabled());
  // It stays disabled until OnPrice supplies a handler, as OptionMenuAndClose shows.
  EXPECT_FALSE(w.findChild<QAction*>("mnuPrice")->isEnabled());
}

TEST_F(PayBackWindowTest, ShowsTheTextsOfTheLastCalculation) {
  Window();
  // The rows below keep references into this result, so they hold the texts from the moment the
  // window opened. After the recalculation, the test reads Texts() again instead of reusing them.
  const PayBackTexts& t = screen->PayBack().Texts();
  // Guards against comparing empty texts, which a window that never refreshed would also match.
  ASSERT_FALSE(t.prices[0].empty());
  struct Row {
    const char* name;
    const std::string& text;
  };
  const Row rows[] = {{"Label3(0)", t.recoveredLoad[0]}, {"Label3(1)", t.recoveredLoad[1]},
                      {"Label4(2)", t.operatingHours[2]}, {"Label5(0)", t.moneySaved[0]},
                      {"Label5(1)", t.moneySaved[1]},     {"Label7(1)", t.prices[0]},
                      {"Label7(3)", t.prices[2]},         {"Label6(0)", t.annualCosts[0]},
                      {"Label6(2)", t.annualCosts[2]}};
  for (const Row& r : rows) EXPECT_EQ(Text(r.name).toStdString(), r.text) << r.name;

  // A later recalculation reaches the window through the screen's redraw.
  const QString oldPrice = Text("Label7(1)");
  // A new Aerivo price must change the shown price text once the screen recalculates.
  env.prices[1].AerivoPrice = 1200;
  screen->Recalculate();
  EXPECT_NE(Text("Label7(1)"), oldPrice);
  EXPECT_EQ(Text("Label7(1)").toStdString(), screen->PayBack().Texts().prices[0]);
}

TEST_F(PayBackWindowTest, TheGraphIsPaintedAndTheMessageShownWhenTheUnitsCannotPayBack) {
  PayBackWindow& w = Window();
  // The units must pay back at first, otherwise the message would already be shown and the switch
  // below could not be seen.
  ASSERT_LT(env.calculation.PayBackYear, kCannotPayBack);
  const QLabel* message = w.findChild<QLabel*>("Label9(3)");
  EXPECT_FALSE(message->isVisibleTo(&w));
  const QImage paying = w.GraphImage();
  EXPECT_EQ(paying.size(), w.GraphPicture().size());
  // The pale yellow background fills more than half of the graph. For a 400×300 picture that is
  // over 60,000 pixels.
  EXPECT_GT(CountPixels(paying, QColor(255, 255, 192)), paying.width() * paying.height() / 2);
  EXPECT_GT(CountPixels(paying, QColor(255, 0, 0)), 0);   // the Aerivo line
  EXPECT_GT(CountPixels(paying, QColor(0, 0, 255)), 0);   // the conventional line

  // Aerivo units dearer than anything they could save.
  env.prices[1].AerivoPrice = 1e9;
  screen->Recalculate();
  EXPECT_EQ(env.calculation.PayBackYear, kCannotPayBack);
  EXPECT_TRUE(message->isVisibleTo(&w));
  // The previous graph stays under the message.
  QImage kept(w.GraphPicture().size(), QImage::Format_RGB32);
  w.GraphPicture().render(&kept, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  EXPECT_GT(CountPixels(kept, QColor(255, 0, 0)), 0);
}

// Closing the window drops its bonus: the next opening starts from "0",
// unchecked, and the red line is the price again.
TEST_F(PayBackWindowTest, CloseDropsTheBonus) {
  PayBackWindow& w = Window();
  w.show();
  // Waiting for exposure lets the focus and key clicks reach the field.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* field = w.findChild<NumericField*>("Text1");
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "500");
  w.findChild<QCheckBox*>("Check1")->click();
  const Money price = env.calculation.PriceAerivo;
  // A checked bonus of 500 lowers the Aerivo line's first point by 500. With the price at 1,000
  // the line would start at 500.
  ASSERT_EQ(screen->PayBack().Graph().lines.aerivo.front(), price - *Money::FromDouble(500));

  // Clicking the close button is what drops the bonus. The field, the box and the graph must all
  // return to their defaults.
  QTest::mouseClick(w.findChild<QWidget*>("ctlGraphicButton1"), Qt::LeftButton);
  EXPECT_EQ(screen->PayBack().BonusText(), "0");
  EXPECT_FALSE(screen->PayBack().BonusChecked());
  EXPECT_EQ(screen->PayBack().Graph().lines.aerivo.front(), price);
  EXPECT_EQ(field->text(), "0");
  EXPECT_FALSE(w.findChild<QCheckBox*>("Check1")->isChecked());
}

TEST_F(PayBackWindowTest, BonusFieldAndBox) {
  PayBackWindow& w = Window();
  auto* field = w.findChild<NumericField*>("Text1");
  auto* box = w.findChild<QCheckBox*>("Check1");
  w.show();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "5a0.0");  // digits only
  EXPECT_EQ(field->text(), "500");
  EXPECT_EQ(screen->PayBack().BonusText(), "500");
  // Typing in the field marks the settings as modified before the box is touched.
  EXPECT_TRUE(env.settingsModified);
  const Money before = screen->PayBack().Graph().lines.aerivo.back();
  box->click();
  EXPECT_TRUE(screen->PayBack().BonusChecked());
  // The line's last point also drops by the full 500, so the bonus is not applied to the first
  // year only.
  EXPECT_EQ(before - screen->PayBack().Graph().lines.aerivo.back(), *Money::FromDouble(500));

  // Above the Aerivo price (1,000): the field shows the price after Enter.
  field->selectAll();
  QTest::keyClicks(field, "99999999");
  QTest::keyClick(field, Qt::Key_Return);
  // The 99999999 typed is clamped to the 1,000 price once Return confirms it.
  EXPECT_EQ(field->text(), "1000");

  // An emptied field becomes "0" on the box's click.
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  // Backspace leaves the bonus text empty. Only the box's click turns it into "0" and leaves the
  // box unchecked.
  EXPECT_EQ(screen->PayBack().BonusText(), "");
  box->click();
  EXPECT_FALSE(screen->PayBack().BonusChecked());
  EXPECT_EQ(field->text(), "0");
}

TEST_F(PayBackWindowTest, OptionMenuAndClose) {
  PayBackWindow& w = Window();
  int prices = 0;
  // The handler changes the price as a price dialog would. Triggering the menu must run it once
  // and then recalculate.
  w.OnPrice([&] {
    ++prices;
    env.prices[1].AerivoPrice = 1100;
  });
  QAction* price = w.findChild<QAction*>("mnuPrice");
  ASSERT_TRUE(price->isEnabled());
  price->trigger();
  EXPECT_EQ(prices, 1);
  // The recalculation uses the price the handler set, 1,100, instead of the starting 1,000.
  EXPECT_EQ(env.calculation.PriceAerivo, *Money::FromDouble(1100));  // recalculated after the dialog
  EXPECT_EQ(Text("Label7(1)").toStdString(), screen->PayBack().Texts().prices[0]);

  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The outer size is kept, frame and title bar included.
  const QRect outer = w.frameGeometry();
  // The frame must be taller than the client area, or outer and inner sizes could not be told
  // apart.
  ASSERT_GT(outer.height(), w.height());
  auto* close = w.findChild<QWidget*>("ctlGraphicButton1");
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  std::int32_t height = 0, width = 0;
  LoadWindowSize(SettingsPath(dir.path().string() + "/"), "Form9", height, width, '.');
  // The stored height is the outer height in twips. At 96 dpi, a 400-pixel frame is kept as 6,000.
  EXPECT_EQ(height, PixelsToTwips(w, outer.height()));
  EXPECT_EQ(width, PixelsToTwips(w, outer.width()));
}

TEST(LoadBarChartPicture, NamedPerSeasonAndPaintedOnItsBackground) {
  test::QtApp();
  struct Case {
    Season season;
    const char* name;
    QColor background;
  };
  const Case cases[] = {{Season::Heating, "Picture1(0)", QColor(255, 192, 192)},
                        {Season::Cooling, "Picture1(1)", QColor(192, 255, 255)}};
  for (const Case& c : cases) {
    LoadBarTexts loads;
    loads.aerivo = "0.56";
    loads.sensible = "1.12";
    loads.conventional = "2.34";
    // The loads are captured by reference, so the picture asks the lambda for its texts at each
    // Refresh.
    LoadBarChartPicture picture(c.season, [&] { return loads; }, "Arial");
    picture.resize(picture.sizeHint());
    // Refresh is called after the resize so the picture and its description are built at the size
    // that is grabbed.
    picture.Refresh();
    EXPECT_EQ(picture.objectName(), c.name);
    // The description must carry the conventional load's text, so a screen reader hears the
    // numbers.
    EXPECT_TRUE(picture.accessibleDescription().contains("2.34")) << c.name;
    const QImage image = picture.grab().toImage();
    // The corner pixel shows the season's background: pink for heating, light cyan for cooling.
    EXPECT_EQ(image.pixelColor(1, 1), c.background) << c.name;
    EXPECT_GT(CountPixels(image, QColor(0, 0, 255)), 0) << c.name;  // the bars
  }
}

TEST(LoadBarChartPicture, CategoryNamesStayClearAtItsSize) {
  test::QtApp();
  LoadBarTexts loads;
  loads.aerivo = "1";
  loads.sensible = "2";
  loads.conventional = "3";
  LoadBarChartPicture picture(Season::Heating, [&] { return loads; }, "Arial");
  // The chart is drawn at the smallest size the picture asks for, where its names have the least
  // room.
  QImage image(picture.minimumSizeHint(), QImage::Format_RGB32);
  QPainter painter(&image);
  QtChartCanvas qt(painter);
  test::RecordingCanvas canvas(qt);
  DrawLoadBarChart(canvas, Season::Heating, loads);
  // Upwards from the lowest bar: each name's bottom at or above the top of the one below.
  double below = -1e9;
  for (const char* name : {"Aerivo", "exchanger", "Sensible heat", "ventilator", "Conventional"}) {
    const test::DrawOp* op = canvas.FindText(name);
    ASSERT_NE(op, nullptr) << name;
    // Every name must end left of x = 0 in chart units, clear of the bars.
    EXPECT_LT(op->x1 + canvas.TextWidth(name), 0) << name;
    EXPECT_GE(op->y1 - canvas.TextHeight(name), below - 1e-9) << name;
    // The next name up is measured against this one's y1.
    below = op->y1;
  }
}

}  // namespace
}  // namespace vs
