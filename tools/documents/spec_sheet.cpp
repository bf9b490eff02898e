/*
 * Paints one specification sheet for a SheetGroup onto a single A4 page: a header, key facts, a
 * fan-speed table, two line charts and a footer. Each section painter takes the y where it may
 * start and returns the y below what it drew, so the sections stack in the order
 * AddSpecificationSheet calls them. The charts are built as LineChart values from the group's rows
 * through CurveAirVolume, ShutOffPressure and ExchangeEfficiency, then painted by PaintLineChart.
 * They split whatever height the sections above leave.
 */
#include "spec_sheet.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "line_chart.h"
#include "page_output.h"
#include "selection/model_performance.h"

namespace docs {
namespace {

constexpr double kMargin = 15 * kPageUnitsPerMm;
const QColor kAccent(0, 94, 140);
// Colours follow a row's position within its supply, and pen styles follow the supply's position;
// both wrap around. For example, the sixth speed of the second supply is drawn in the first colour
// with a dashed line.
const std::array<QColor, 5> kSpeedColours = {QColor(0, 94, 140), QColor(214, 96, 20), QColor(40, 140, 60),
                                             QColor(180, 30, 50), QColor(110, 70, 160)};
const std::array<Qt::PenStyle, 3> kSupplyStyles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Whole(double v) { return Q(vs::WholeText(v)); }

QString FrequencyText(const SheetGroup& g) {
  // A frequency text of "*" marks rows that apply at every frequency.
  return g.frequency == "*" ? QStringLiteral("any frequency") : Q(g.frequency) + QStringLiteral(" Hz");
}

QString SupplyText(const SheetGroup& g, const SheetSupply& s) {
  return QString::number(s.voltage) + QStringLiteral(" V, ") + FrequencyText(g);
}

// Codes 0, 1 and 2 get fixed sentences, and only code 1 mentions the pressure. Any other code is
// shown as it is.
QString TypeText(const std::string& code, double maxPressure) {
  if (code == "0") return QStringLiteral("Standard unit, offered singly or as two units in parallel.");
  if (code == "1")
    return QStringLiteral("Offered up to %1 Pa external static pressure. When no unit meets the required air "
                          "volume within 20 %, the unit with the smallest surplus is offered.")
        .arg(Whole(maxPressure));
  if (code == "2")
    return QStringLiteral("Modular unit: the number of units follows from the air volume above the lowest air "
                          "volume offered.");
  return QStringLiteral("Selection type %1.").arg(Q(code));
}

// Supplies are concatenated in order, so rows come supply by supply, each in catalogue order.
std::vector<const vs::ModelRecord*> AllRows(const SheetGroup& g) {
  std::vector<const vs::ModelRecord*> rows;
  for (const SheetSupply& s : g.supplies) rows.insert(rows.end(), s.rows.begin(), s.rows.end());
  return rows;
}

// Distinct values of a row field, as texts joined by " / ".
template <typename F>
QString Distinct(const std::vector<const vs::ModelRecord*>& rows, F text) {
  // Values are compared after formatting, so numbers that print alike are listed once, in the
  // order first seen.
  QStringList out;
  for (const vs::ModelRecord* r : rows) {
    const QString t = text(*r);
    if (!out.contains(t)) out << t;
  }
  return out.join(QStringLiteral(" / "));
}

// The header fills 66 units: a 16-unit top line, a 36-unit title line from top + 16, and a 2-unit
// accent rule at top + 56. The next section starts 10 units below the rule.
double SheetHeader(QPainter& p, const SheetGroup& g, double top) {
  const double width = kA4Page.width() - 2 * kMargin;
  p.setPen(kAccent);
  p.setFont(PageFont(9, true));
  p.drawText(QRectF(kMargin, top, width, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("AERIVO"));
  p.setPen(QColor(90, 90, 90));
  p.setFont(PageFont(10));
  p.drawText(QRectF(kMargin, top, width, 16), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Specification sheet"));
  p.setPen(Qt::black);
  p.setFont(PageFont(22, true));
  p.drawText(QRectF(kMargin, top + 16, width, 36), Qt::AlignLeft | Qt::AlignVCenter, Q(g.model));
  p.setFont(PageFont(11));
  p.drawText(QRectF(kMargin, top + 16, width, 36), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Heat-recovery ventilator, %1").arg(FrequencyText(g)));
  p.setPen(QPen(kAccent, 2));
  p.drawLine(QPointF(kMargin, top + 56), QPointF(kMargin + width, top + 56));
  return top + 66;
}

double KeyFacts(QPainter& p, const SheetGroup& g, double top) {
  const auto rows = AllRows(g);
  QStringList supplies;
  for (const SheetSupply& s : g.supplies) supplies << SupplyText(g, s);
  // If any row is of type 1, the pressure fact lists the distinct MaxStaticPressure of all rows.
  // Otherwise the text depends on whether any row has a fan-speed code.
  const bool pressureLimited = std::any_of(rows.begin(), rows.end(), [](const vs::ModelRecord* r) {
    return r->TypeCode == "1";
  });
  const bool fanCurves = std::any_of(rows.begin(), rows.end(), [](const vs::ModelRecord* r) {
    return !r->FanSpeedCode.empty();
  });
  const std::pair<QString, QString> facts[] = {
      {QStringLiteral("Power supply"), supplies.join(QStringLiteral("; "))},
      {QStringLiteral("Offered at an air volume"),
       Distinct(rows, [](const vs::ModelRecord& r) {
         return QStringLiteral("above %1 m3/h per unit").arg(Whole(r.AirVolumeThreshold));
       })},
      {QStringLiteral("Highest external static pressure"),
       pressureLimited ? Distinct(rows, [](const vs::ModelRecord& r) {
                           return Whole(r.MaxStaticPressure) + QStringLiteral(" Pa");
                         })
                   : fanCurves ? QStringLiteral("as far as the air-volume curve reaches")
                               : QStringLiteral("not limited (no fan curve)")},
      {QStringLiteral("Selection"),
       Distinct(rows, [](const vs::ModelRecord& r) { return TypeText(r.TypeCode, r.MaxStaticPressure); })},
  };
  const double width = kA4Page.width() - 2 * kMargin;
  const double labelWidth = 235;
  double y = top;
  for (const auto& [label, value] : facts) {
    p.setFont(PageFont(10, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(kMargin, y, labelWidth, 16), Qt::AlignLeft | Qt::AlignTop, label);
    p.setFont(PageFont(10));
    // The value box allows 60 units, but boundingRect measures the wrapped text. So y advances by
    // the text's real height, at least one 16-unit line, plus 3.
    const QRectF valueBox(kMargin + labelWidth, y, width - labelWidth, 60);
    const QRectF used = p.boundingRect(valueBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value);
    p.drawText(valueBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value);
    y += std::max(16.0, used.height()) + 3;
  }
  return y + 8;
}

double FanSpeedTable(QPainter& p, const SheetGroup& g, double top) {
  const double width = kA4Page.width() - 2 * kMargin;
  const std::array<QString, 6> heads = {QStringLiteral("Power supply"),       QStringLiteral("Fan speed"),
                                        QStringLiteral("Code"),               QStringLiteral("Air volume at 0 Pa (m3/h)"),
                                        QStringLiteral("Shut-off pressure (Pa)"), QStringLiteral("Sound level (dB)")};
  // The shares add up to the full body width. A cell's x is the sum of the shares before it, and
  // its text sits 4 units in with 6 spare on the right.
  const std::array<double, 6> share = {0.17, 0.14, 0.08, 0.23, 0.20, 0.18};
  const double rowHeight = 17;
  auto cell = [&](int column, double y, const QString& text, bool bold) {
    double x = kMargin;
    for (int c = 0; c < column; ++c) x += share[static_cast<std::size_t>(c)] * width;
    p.setFont(PageFont(9, bold));
    // The four numeric columns, from air volume on, are right-aligned.
    const int align = column >= 3 ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(QRectF(x + 4, y, share[static_cast<std::size_t>(column)] * width - 10, rowHeight),
               align | Qt::AlignVCenter, text);
  };

  p.setFont(PageFont(11, true));
  p.setPen(kAccent);
  p.drawText(QRectF(kMargin, top, width, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fan speeds"));
  double y = top + 22;
  p.fillRect(QRectF(kMargin, y, width, rowHeight), QColor(226, 236, 242));
  p.setPen(Qt::black);
  for (int c = 0; c < 6; ++c) cell(c, y, heads[static_cast<std::size_t>(c)], true);
  y += rowHeight;
  int line = 0;
  for (const SheetSupply& s : g.supplies) {
    for (const vs::ModelRecord* r : s.rows) {
      // line counts across all supplies, so the light stripe alternates over the whole table and
      // does not restart per voltage. The first body row is unshaded.
      if (line++ % 2) p.fillRect(QRectF(kMargin, y, width, rowHeight), QColor(246, 248, 250));
      p.setPen(Qt::black);
      const bool curve = !r->FanSpeedCode.empty();
      // This is also asked for rows without a curve; they get nullopt and show "-".
      const auto shutOff = ShutOffPressure(*r);
      cell(0, y, QString::number(s.voltage) + QStringLiteral(" V"), false);
      cell(1, y, curve ? Q(r->FanSpeedName) : QStringLiteral("single speed"), false);
      cell(2, y, curve ? Q(r->FanSpeedCode) : QStringLiteral("-"), false);
      cell(3, y, curve ? Whole(CurveAirVolume(*r, 0)) : QStringLiteral("as required"), false);
      cell(4, y, shutOff ? Whole(*shutOff) : QStringLiteral("-"), false);
      // The sound level text is trimmed before it is shown.
      cell(5, y, Q(std::string(vs::Trim(r->SoundLevel))), false);
      y += rowHeight;
    }
  }
  p.setPen(QPen(QColor(160, 160, 160), 0.6));
  p.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
  return y + 12;
}

LineChart AirVolumeChart(const SheetGroup& g) {
  LineChart chart;
  chart.title = QStringLiteral("Air volume against external static pressure (one unit)");
  double topFlow = 0;
  double topPressure = 0;
  for (const vs::ModelRecord* r : AllRows(g)) {
    // The top air volume and pressure come only from rows with curves. If no curve has a shut-off
    // pressure, the pressure axis defaults to 500 Pa.
    if (r->FanSpeedCode.empty()) continue;
    topFlow = std::max(topFlow, CurveAirVolume(*r, 0));
    if (auto s = ShutOffPressure(*r)) topPressure = std::max(topPressure, *s);
  }
  if (topPressure <= 0) topPressure = 500;
  for (std::size_t si = 0; si < g.supplies.size(); ++si) {
    const SheetSupply& s = g.supplies[si];
    for (std::size_t ri = 0; ri < s.rows.size(); ++ri) {
      const vs::ModelRecord& r = *s.rows[ri];
      if (r.FanSpeedCode.empty()) continue;
      ChartSeries series;
      series.label = Q(r.FanSpeedName);
      // The voltage is added to the label only when the sheet has more than one supply.
      if (g.supplies.size() > 1) series.label += QStringLiteral(" at %1 V").arg(s.voltage);
      series.color = kSpeedColours[ri % kSpeedColours.size()];
      series.style = kSupplyStyles[si % kSupplyStyles.size()];
      // Each curve runs from 0 Pa to its own shut-off, or to the chart's top pressure when it has
      // none, in 80 equal steps. For example, a 400 Pa shut-off gives a point every 5 Pa. Points
      // are (air volume, pressure), so pressure is on the y axis.
      const double end = ShutOffPressure(r).value_or(topPressure);
      constexpr int kSteps = 80;
      for (int i = 0; i <= kSteps; ++i) {
        const double pressure = end * i / kSteps;
        series.points.emplace_back(CurveAirVolume(r, pressure), pressure);
      }
      chart.series.push_back(std::move(series));
    }
  }
  // The x axis is at least 0..1, so a sheet whose curves give nothing still gets a valid axis.
  // With no curve rows the series stay empty and PaintLineChart shows the note instead.
  chart.x = NiceAxis(QStringLiteral("Air volume (m3/h)"), 0, std::max(topFlow, 1.0), 8);
  chart.y = NiceAxis(QStringLiteral("External static pressure (Pa)"), 0, topPressure, 6);
  // The limits the selection applies: no row is offered at or below its
  // lowest air volume, and a pressure-limited one not above its pressure.
  std::vector<double> thresholds;
  // Markers come only from rows with curves, and exact duplicates are dropped, so each value is
  // marked once.
  std::vector<double> pressures;
  for (const vs::ModelRecord* r : AllRows(g)) {
    if (r->FanSpeedCode.empty()) continue;
    if (std::find(thresholds.begin(), thresholds.end(), r->AirVolumeThreshold) == thresholds.end())
      thresholds.push_back(r->AirVolumeThreshold);
    if (r->TypeCode == "1" &&
        std::find(pressures.begin(), pressures.end(), r->MaxStaticPressure) == pressures.end())
      pressures.push_back(r->MaxStaticPressure);
  }
  // Lowest air volumes become vertical markers; type-1 pressure limits become horizontal ones.
  for (double t : thresholds)
    chart.markers.push_back({true, t, QStringLiteral("offered above %1 m3/h").arg(Whole(t))});
  for (double m : pressures)
    chart.markers.push_back({false, m, QStringLiteral("highest offered %1 Pa").arg(Whole(m))});
  chart.note = QStringLiteral("No fan curve: the unit delivers the air volume that is asked for, at any external "
                              "static pressure.");
  return chart;
}

LineChart EfficiencyChart(const SheetGroup& g, double rangeTop) {
  const auto rows = AllRows(g);
  // front() needs at least one row; a group from GroupSheets always has one, since each group is
  // created from a row. low is the smallest threshold and high the largest air volume at 0 Pa.
  // When no curve reaches past low (for example, no curves at all, so high stays 0), the range
  // runs to rangeTop, but at least 100 above low.
  double low = rows.front()->AirVolumeThreshold;
  double high = 0;
  for (const vs::ModelRecord* r : rows) {
    low = std::min(low, r->AirVolumeThreshold);
    high = std::max(high, CurveAirVolume(*r, 0));
  }
  if (high <= low) high = std::max(rangeTop, low + 100);

  // Rows of one model usually share their curves; draw each distinct set once.
  std::vector<const vs::ModelRecord*> sets;
  for (const vs::ModelRecord* r : rows) {
    // Rows belong to the same set when all four efficiency fields compare equal. The first such
    // row stands for the whole set.
    const bool known = std::any_of(sets.begin(), sets.end(), [&](const vs::ModelRecord* k) {
      return k->TempEffHeat == r->TempEffHeat && k->TempEffCool == r->TempEffCool && k->EnthEffHeat == r->EnthEffHeat &&
             k->EnthEffCool == r->EnthEffCool;
    });
    if (!known) sets.push_back(r);
  }
  struct Kind {
    vs::EfficiencyCurve curve;
    const char* label;
    QColor colour;
    Qt::PenStyle style;
  };
  const Kind kinds[] = {
      {vs::EfficiencyCurve::HeatingTemperature, "Temperature exchange, heating", QColor(200, 50, 30), Qt::SolidLine},
      {vs::EfficiencyCurve::CoolingTemperature, "Temperature exchange, cooling", QColor(20, 90, 180), Qt::SolidLine},
      {vs::EfficiencyCurve::HeatingEnthalpy, "Enthalpy exchange, heating", QColor(200, 50, 30), Qt::DashLine},
      {vs::EfficiencyCurve::CoolingEnthalpy, "Enthalpy exchange, cooling", QColor(20, 90, 180), Qt::DashLine},
  };
  LineChart chart;
  chart.title = QStringLiteral("Exchange efficiency against air volume (one unit)");
  // Starting at the opposite ends lets the first sample set both bounds.
  double lowest = 100;
  double highest = 0;
  for (const vs::ModelRecord* set : sets) {
    for (const Kind& k : kinds) {
      ChartSeries series;
      series.label = QString::fromLatin1(k.label);
      // Labels name the voltage and fan speed only when there is more than one set to tell apart.
      if (sets.size() > 1)
        series.label += QStringLiteral(" (%1 V %2)").arg(set->Voltage).arg(Q(set->FanSpeedName));
      series.color = k.colour;
      series.style = k.style;
      constexpr int kSteps = 60;
      for (int i = 0; i <= kSteps; ++i) {
        // 60 equal steps from low to high; for example, 100..700 m3/h gives a sample every 10
        // m3/h.
        const double q = low + (high - low) * i / kSteps;
        const double e = vs::ExchangeEfficiency(k.curve, *set, q);
        series.points.emplace_back(q, e);
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
      }
      chart.series.push_back(std::move(series));
    }
  }
  chart.x = NiceAxis(QStringLiteral("Air volume (m3/h)"), low, high, 8);
  // The y axis hugs the samples with 2 points of room on each side, kept within 0..100. For
  // example, samples from 61 to 78 give 59..80, which a step of 5 widens to 55..80.
  chart.y = NiceAxis(QStringLiteral("Efficiency (%)"), std::max(0.0, lowest - 2), std::min(100.0, highest + 2), 5);
  return chart;
}

void Footer(QPainter& p, const SheetGroup& g) {
  const double width = kA4Page.width() - 2 * kMargin;
  // The footer box is 24 units high and ends at the bottom margin. The wrapped note leaves 90
  // units on the right for the model name.
  const QRectF box(kMargin, kA4Page.height() - kMargin - 24, width, 24);
  p.setPen(QPen(QColor(160, 160, 160), 0.6));
  p.drawLine(box.topLeft(), box.topRight());
  p.setPen(QColor(90, 90, 90));
  p.setFont(PageFont(7.5));
  p.drawText(box.adjusted(0, 4, -90, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Figures per unit from the Aerivo product catalogue. Air volumes exclude the pressure "
                            "loss of heaters."));
  p.drawText(box.adjusted(0, 4, 0, 0), Qt::AlignRight | Qt::AlignTop, Q(g.model));
}

}  // namespace

void AddSpecificationSheet(const SheetGroup& group, double efficiencyRangeTop, PageOutput& out) {
  // The lambda runs inside AddPage, again for a preview, so both charts are rebuilt on each call.
  out.AddPage([&](QPainter& p) {
    double y = SheetHeader(p, group, kMargin);
    y = KeyFacts(p, group, y);
    y = FanSpeedTable(p, group, y);
    // The charts share the height from the table's end down to 30 units above the bottom margin,
    // which keeps them clear of the 24-unit footer. Each takes half, less a 6-unit gap. For
    // example, a table ending at y 500 gives charts about 268 units apart.
    const double bottom = kA4Page.height() - kMargin - 30;
    const double chartHeight = (bottom - y) / 2;
    const double width = kA4Page.width() - 2 * kMargin;
    PaintLineChart(p, QRectF(kMargin, y, width, chartHeight - 6), AirVolumeChart(group));
    PaintLineChart(p, QRectF(kMargin, y + chartHeight, width, chartHeight - 6),
                   EfficiencyChart(group, efficiencyRangeTop));
    Footer(p, group);
  });
}

}  // namespace docs
