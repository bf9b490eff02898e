// One outdoor-air-load bar chart of the calculation window (Picture1(0) for
// heating, Picture1(1) for cooling): paints the season's chart from the
// load texts it is given whenever it is exposed, on the season's background.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/charts/load_bar_chart.h"

namespace vs {

class LoadBarChartPicture : public QWidget {
  Q_OBJECT
 public:
  // `loads` gives the texts to draw at the moment of painting; `family` is
  // the picture's font family (the design face or the language's).
  LoadBarChartPicture(Season season, std::function<LoadBarTexts()> loads, QString family,
                      QWidget* parent = nullptr);

  // "Picture1(0)" for heating, "Picture1(1)" for cooling.
  static QString ObjectNameFor(Season season);

  Season ChartSeason() const { return season_; }
  // Draws the chart again from the current texts and describes them to
  // assistive tools (after every recalculation).
  void Refresh();

  // Big enough that the two-line category names stay clear of each other.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Describe(const LoadBarTexts& loads);

  Season season_;
  std::function<LoadBarTexts()> loads_;
  QString family_;
};

}  // namespace vs
