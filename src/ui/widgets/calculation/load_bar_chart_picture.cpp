// The calculation window's bar chart pictures (see load_bar_chart_picture.h).
#include "ui/widgets/calculation/load_bar_chart_picture.h"

#include "ui/widgets/common/window_language.h"

#include <QPainter>

#include "paint/calculation_pictures.h"

namespace vs {
namespace {

QColor Q(ChartColour c) { return QColor(c.red, c.green, c.blue); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

LoadBarChartPicture::LoadBarChartPicture(Season season, std::function<LoadBarTexts()> loads, QString family,
                                         QWidget* parent)
    : QWidget(parent), season_(season), loads_(std::move(loads)), family_(std::move(family)) {
  setObjectName(ObjectNameFor(season));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  // The picture's own face is the one its texts are drawn in: the language's
  // once the window takes a language.
  QFont face = font();
  face.setFamily(family_);
  setFont(face);
  MarkPictureBox(*this);
  setAccessibleName(season == Season::Heating ? QStringLiteral("Outdoor air load, heating, bar chart")
                                              : QStringLiteral("Outdoor air load, cooling, bar chart"));
}

QString LoadBarChartPicture::ObjectNameFor(Season season) {
  return season == Season::Heating ? QStringLiteral("Picture1(0)") : QStringLiteral("Picture1(1)");
}

void LoadBarChartPicture::Refresh() {
  if (loads_) Describe(loads_());
  update();
}

// The chart spans 112 units upwards, with category names two lines high on
// bars 20 apart: 170 pixels keep a 7.5 point line under 10 units.
QSize LoadBarChartPicture::sizeHint() const { return {330, 170}; }
QSize LoadBarChartPicture::minimumSizeHint() const { return {200, 170}; }

void LoadBarChartPicture::Describe(const LoadBarTexts& loads) {
  // What a screen reader says instead of the picture.
  setAccessibleDescription(Q("Aerivo " + loads.aerivo + " kW, sensible heat exchanger " + loads.sensible +
                             " kW, conventional ventilator " + loads.conventional + " kW"));
}

void LoadBarChartPicture::paintEvent(QPaintEvent*) {
  if (!loads_) {
    const ChartColour background = season_ == Season::Heating ? kHeatingChartBackground : kCoolingChartBackground;
    QPainter(this).fillRect(rect(), Q(background));
    return;
  }
  PaintLoadBarChart(*this, season_, loads_(), font().family());
}

}  // namespace vs
