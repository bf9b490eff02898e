// Builds the selection screen's controls at their places on the painted
// background. Positions are in pixels at 96 dpi (15 twips each) and scale
// with the screen's logical dpi. Left: inlet heater and power supply, room
// conditions, outdoor air with the static pressure and the pre-heater, room
// air. Right: the model list with the fan-speed classes and the chosen
// entry's efficiencies, the unit diagram, the supply-air comparison, the
// after-heater and the notes. The picture buttons run along the bottom.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"
#include "controls/picture_style.h"
#include "ui/selection_captions.h"
#include "ui/selection_result_rows.h"
#include "ui/widgets/diagram_marker.h"
#include "ui/widgets/form_background.h"
#include "ui/widgets/numeric_field.h"
#include "ui/widgets/option_circles.h"
#include "ui/widgets/selection_controls.h"
#include "ui/widgets/unit_diagram.h"

namespace vs {
namespace {

// Rows and columns of a panel of input rows, at 96 dpi.
constexpr int kRow = 23;        // row pitch
constexpr int kHeading = 22;    // height of a panel's heading band
constexpr int kCircle = 12;     // option circle diameter
constexpr int kCaptionX = 28;   // caption, after the option circles
constexpr int kCaptionW = 150;
constexpr int kFieldX = 180;    // text box or result
constexpr int kFieldW = 62;
constexpr int kFieldH = 19;
constexpr int kSpinX = 243;
constexpr int kUnitX = 264;
constexpr int kUnitW = 76;
constexpr int kPanelW = 346;

// Left and right columns.
constexpr int kLeft = 10;
constexpr int kRight = 366;
constexpr int kRightW = 649;

enum class Look { Caption, Heading, ColumnHead, Unit, Result, Note, Title };

class Builder {
 public:
  explicit Builder(FormBackground* form) : form_(form), s_(form->logicalDpiX() / 96.0) { c_.form = form; }

  int S(int v) const { return static_cast<int>(v * s_ + 0.5); }
  QRect R(int x, int y, int w, int h) const { return QRect(S(x), S(y), S(w), S(h)); }

  QLabel* Label(std::string_view name, QRect r, Look look = Look::Caption) {
    auto* label = new QLabel(form_);
    label->setObjectName(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    label->setGeometry(r);
    QFont f = form_->font();
    switch (look) {
      case Look::Title:
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        label->setStyleSheet("color: rgb(28, 52, 96);");
        break;
      case Look::Heading:
        f.setBold(true);
        label->setStyleSheet("color: rgb(28, 52, 96);");
        break;
      case Look::ColumnHead:
        // Regular weight: the longest head fills its column.
        label->setStyleSheet("color: rgb(28, 52, 96);");
        break;
      case Look::Unit:
        label->setStyleSheet("color: rgb(70, 80, 96);");
        break;
      case Look::Result:
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(0, 0, S(3), 0);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        break;
      case Look::Note:
        f.setPointSizeF(f.pointSizeF() * 0.9);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet("color: rgb(70, 80, 96);");
        break;
      case Look::Caption:
        break;
    }
    label->setFont(f);
    if (look != Look::Result && look != Look::Note) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (SelectionDesignCaption(name)) c_.captions.push_back({name, label});
    return label;
  }

  void Panel(int x, int y, int w, int h, bool heading = true) {
    form_->AddPanel({R(x, y, w, h), heading ? S(kHeading) : 0});
  }
  void Heading(std::string_view name, int x, int y, int w = 300) {
    Label(name, R(x + 8, y, w, kHeading), Look::Heading);
  }

  // A row of a panel at (x, y): caption, text box with spin, unit.
  void FieldRow(int x, int y, std::string_view caption, SelField field, std::string_view unit) {
    if (!caption.empty()) Label(caption, R(x + kCaptionX, y, kCaptionW, kFieldH));
    AddField(field, x + kFieldX, y);
    if (!unit.empty()) Label(unit, R(x + kUnitX, y, kUnitW, kFieldH), Look::Unit);
  }
  // A row whose value is a result: caption, result, unit.
  void ResultLine(int x, int y, std::string_view caption, std::string_view control, std::string_view unit) {
    if (!caption.empty()) Label(caption, R(x + kCaptionX, y, kCaptionW, kFieldH));
    Result(control, R(x + kFieldX, y, kFieldW, kFieldH));
    if (!unit.empty()) Label(unit, R(x + kUnitX, y, kUnitW, kFieldH), Look::Unit);
  }

  void AddField(SelField field, int x, int y) {
    const FieldDef& def = SelectionFieldDef(field);
    FieldControls f{field};
    f.text = new NumericField(form_);
    f.text->setObjectName(QString::fromUtf8(def.textName.data(), static_cast<int>(def.textName.size())));
    f.text->setGeometry(R(x, y, kFieldW, kFieldH));
    form_->AddWell(f.text, FormBackground::Well::Input);
    f.spin = new ctlGraphicSpin(form_);
    f.spin->setObjectName(QString::fromUtf8(def.spinName.data(), static_cast<int>(def.spinName.size())));
    ApplySpinPictures(*f.spin, QSize(S(kSpinSize.width()), S(kSpinSize.height())));
    f.spin->move(S(x + kSpinX - kFieldX), S(y) + (S(kFieldH) - f.spin->height()) / 2);
    // The spin steps by the mouse and the arrow keys once clicked; Tab and
    // Enter go from field to field in the table's order.
    f.spin->setFocusPolicy(Qt::ClickFocus);
    pending_.push_back(f);
  }

  void Result(std::string_view control, QRect r) {
    const ResultRow* row = nullptr;
    for (const vs::ResultRow& candidate : SelectionResultRows())
      if (candidate.control == control) row = &candidate;
    if (!row) return;
    QLabel* label = Label(control, r, Look::Result);
    form_->AddWell(label, FormBackground::Well::Result);
    c_.results.push_back({row, label});
  }

  OptionCircles* Options(const QString& part) { return new OptionCircles(part, form_); }
  void Place(OptionCircles* group, int index, int x, int y, int labelWidth) {
    group->Place(index, QPoint(S(x + 16), S(y) + S(kFieldH) / 2), S(kCircle), S(labelWidth));
  }

  SelectionControls Finish() {
    // The fields in the field table's order, which is also the tab order.
    for (const FieldDef& def : SelectionFieldTable())
      for (const FieldControls& f : pending_)
        if (static_cast<int>(f.field) == def.index) c_.fields.push_back(f);
    for (std::size_t i = 1; i < c_.fields.size(); ++i) QWidget::setTabOrder(c_.fields[i - 1].text, c_.fields[i].text);
    return c_;
  }

  FormBackground* form_;
  double s_;
  SelectionControls c_;
  std::vector<FieldControls> pending_;
};

void InletHeaterAndPowerSupply(Builder& b) {
  const int x = kLeft, y = 42;
  b.Panel(x, y, kPanelW, 56);
  b.Heading("lblInletHeater", x, y, 160);
  b.Heading("Frequency(0)", x + 192, y, 140);
  const int row = y + kHeading + 8;
  b.c_.inletHeater = b.Options("InletHeater");
  b.Label("lblInletHeaterOption(0)", b.R(x + kCaptionX, row, 70, kFieldH));
  b.Label("lblInletHeaterOption(1)", b.R(x + 104 + kCaptionX - 16, row, 80, kFieldH));
  b.Place(b.c_.inletHeater, 0, x, row, 74);
  b.Place(b.c_.inletHeater, 1, x + 88, row, 84);

  auto* combo = new ctlGraphicCombo(b.form_);
  combo->setObjectName("ctlFrequencyCbo");
  // The combo sets its own height: its text field's, the list below it
  // showing only while open.
  combo->move(b.S(x + 200), b.S(row - 1));
  combo->resize(b.S(138), combo->height());
  combo->setAccessibleName("Power Supply");
  b.c_.frequency = combo;
  // The combo's entries carry their unit ("230V 50Hz"); the caption "Hz"
  // is kept for the report's power-supply line.
  b.Label("Label5(7)", b.R(x + 200, row, 30, kFieldH), Look::Unit)->hide();
}

void RoomConditions(Builder& b) {
  const int x = kLeft, y = 104;
  b.Panel(x, y, kPanelW, kHeading + 6 + 3 * kRow + 2);
  b.Heading("lblRoomConditions", x, y);
  int row = y + kHeading + 6;
  b.c_.roomConditions = b.Options("RoomConditions");
  b.FieldRow(x, row, "lblAirflowPerPerson", SelField::AirflowPerPerson, "Label5(2)");
  b.Place(b.c_.roomConditions, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "lblPersons", SelField::Persons, "");
  row += kRow;
  b.FieldRow(x, row, "Label30(2)", SelField::TotalAir, "Label5(6)");
  b.Place(b.c_.roomConditions, 1, x, row, kCaptionW - 10);
}

void OutdoorAir(Builder& b) {
  const int x = kLeft, y = 210;
  const int height = kHeading + 6 + 9 * kRow + 10;
  b.Panel(x, y, kPanelW, height);
  b.Heading("lblOutdoorAir", x, y);
  int row = y + kHeading + 6;
  b.FieldRow(x, row, "Label13(5)", SelField::OutdoorTemp, "Label13(0)");
  row += kRow;
  b.FieldRow(x, row, "Label13(6)", SelField::OutdoorHumidity, "Label13(2)");
  row += kRow;
  b.ResultLine(x, row, "Label13(7)", "Label15(5)", "Label13(1)");
  row += kRow;
  b.ResultLine(x, row, "Label13(8)", "Label17(5)", "Label13(3)");
  row += kRow;
  b.FieldRow(x, row, "Label10(9)", SelField::SupplyPressure, "Label10(4)");
  // The extract static pressure is kept beside it, hidden and disabled.
  b.FieldRow(x, row, "", SelField::ExtractPressure, "Label13(4)");
  b.form_->findChild<QLabel*>("Label13(4)")->hide();
  row += kRow + 6;

  // The pre-heater: power given, or outlet temperature given.
  b.c_.preHeater = b.Options("PreHeater");
  b.FieldRow(x, row, "Label13(17)", SelField::PreHeaterPower, "Label13(18)");
  b.Place(b.c_.preHeater, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "lblPreHeaterDryBulb", SelField::PreHeaterTemp, "Label13(14)");
  b.Place(b.c_.preHeater, 1, x, row, kCaptionW - 10);
  row += kRow;
  b.ResultLine(x, row, "lblPreHeaterHumidity", "Label16(5)", "lblPreHeaterHumidityUnit");
  row += kRow;
  b.ResultLine(x, row, "lblPreHeaterEnthalpy", "Label17(9)", "Label10(10)");
}

void RoomAir(Builder& b) {
  const int x = kLeft, y = 468;
  b.Panel(x, y, kPanelW, kHeading + 6 + 4 * kRow + 2);
  b.Heading("lblRoomAir", x, y);
  int row = y + kHeading + 6;
  b.FieldRow(x, row, "Label10(5)", SelField::RoomTemp, "Label10(0)");
  row += kRow;
  b.FieldRow(x, row, "Label10(7)", SelField::RoomHumidity, "Label10(2)");
  row += kRow;
  b.ResultLine(x, row, "Label10(6)", "Label15(3)", "Label10(1)");
  row += kRow;
  b.ResultLine(x, row, "Label10(8)", "Label17(3)", "Label10(3)");
}

void ModelList(Builder& b) {
  const int x = kRight, y = 42, w = 300;
  b.Panel(x, y, w, 244);
  b.Heading("lblModelList", x, y, w - 16);
  auto* list = new QListWidget(b.form_);
  list->setObjectName("List1");
  list->setGeometry(b.R(x + 8, y + kHeading + 6, w - 16, 92));
  list->setAccessibleName(ShownCaption(*SelectionDesignCaption("lblModelList")));
  b.c_.list1 = list;
  // The model list comes ordered from the selection computation; the
  // design's sorting helper list stays empty and hidden.
  auto* sorted = new QListWidget(b.form_);
  sorted->setObjectName("List2");
  sorted->setSortingEnabled(true);
  sorted->hide();
  b.c_.list2 = sorted;

  // The fan-speed classes, two by two.
  const char* captions[4] = {"Label1(4)", "Label1(1)", "Label1(2)", "Label1(3)"};
  for (int i = 0; i < 4; ++i) {
    const int cx = x + 10 + (i % 2) * 140, cy = y + kHeading + 104 + (i / 2) * 21;
    auto* box = new QCheckBox(b.form_);
    box->setObjectName(QString("Check1(%1)").arg(i));
    box->setGeometry(b.R(cx, cy, 18, kFieldH));
    QLabel* caption = b.Label(captions[i], b.R(cx + 20, cy, 110, kFieldH));
    caption->setBuddy(box);
    b.c_.fanSpeeds[static_cast<std::size_t>(i)] = box;
  }

  // The chosen entry's efficiencies and sound level.
  int row = y + kHeading + 152;
  const struct {
    const char* caption;
    const char* result;
    const char* unit;
  } rows[] = {{"Label11(3)", "Label23(0)", "Label11(0)"},
              {"Label11(4)", "Label23(1)", "Label11(1)"},
              {"Label11(5)", "Label23(2)", "Label11(2)"}};
  for (const auto& r : rows) {
    b.Label(r.caption, b.R(x + 10, row, 170, kFieldH));
    b.Result(r.result, b.R(x + 186, row, 62, kFieldH));
    b.Label(r.unit, b.R(x + 254, row, 40, kFieldH), Look::Unit);
    row += kRow;
  }
}

void Diagram(Builder& b) {
  const int x = kRight + 308, y = 42, w = kRightW - 308, h = 244;
  b.Panel(x, y, w, h, false);
  const QRect area = b.R(x + 6, y + 26, w - 12, h - 52);
  for (int i = 0; i < 2; ++i) {
    auto* d = new UnitDiagram(i == 0, b.form_);
    d->setObjectName(QString("AerivoImage(%1)").arg(i));
    d->setGeometry(area);
    b.c_.diagrams[static_cast<std::size_t>(i)] = d;
  }
  const int marker = b.S(17);
  for (int i = 0; i < 7; ++i) {
    auto* m = new DiagramMarker(UnitDiagram::MarkerNumber(i), b.form_);
    m->setObjectName(QString("NoImage(%1)").arg(i));
    const QPointF c = UnitDiagram::MarkerCentre(QRectF(area), i);
    m->setGeometry(static_cast<int>(c.x()) - marker / 2, static_cast<int>(c.y()) - marker / 2, marker, marker);
    b.c_.markers[static_cast<std::size_t>(i)] = m;
  }
  // The stream captions at the four corners: outdoor and room air in at the
  // top, exhaust and supply air out at the bottom.
  const int half = (w - 16) / 2;
  b.Label("lblInOut(3)", b.R(x + 8, y + 4, half, 20), Look::Heading);
  b.Label("lblInOut(2)", b.R(x + 8 + half, y + 4, half, 20), Look::Heading)->setAlignment(Qt::AlignRight |
                                                                                         Qt::AlignVCenter);
  b.Label("lblInOut(1)", b.R(x + 8, y + h - 24, half, 20), Look::Heading);
  b.Label("lblInOut(0)", b.R(x + 8 + half, y + h - 24, half, 20), Look::Heading)->setAlignment(Qt::AlignRight |
                                                                                             Qt::AlignVCenter);
}

void Comparison(Builder& b) {
  const int x = kRight, y = 294, pitch = 19;
  const auto& rows = SelectionComparisonRows();
  b.Panel(x, y, kRightW, kHeading + 6 + static_cast<int>(rows.size()) * pitch + 4);
  b.Heading("lblSupplyAir", x, y, 200);
  const int colW = 142;
  const int colX[3] = {x + 214, x + 214 + colW, x + 214 + 2 * colW};
  const char* heads[3] = {"lblAerivo", "lblSensible", "lblConventional"};
  for (int c = 0; c < 3; ++c)
    b.Label(heads[c], b.R(colX[c], y, colW, kHeading), Look::ColumnHead)->setAlignment(Qt::AlignCenter);

  // The captions of the rows, with their unit labels, in the table's order.
  const char* captions[11][2] = {
      {"Label6(11)", "Label6(0)"},
      {"Label6(12)", "Label6(1)"},
      {"Label6(13)", "Label6(2)"},
      {"Label6(14)", "Label6(3)"},
      {"lblEnthalpyKcal", "lblEnthalpyKcalUnit"},
      {"lblHeatRecovered(0)", "lblHeatRecoveredUnit(0)"},
      {"lblHeatRecovered(1)", "lblHeatRecoveredUnit(1)"},
      {"lblOutdoorLoad(0)", "lblOutdoorLoadUnit(0)"},
      {"lblOutdoorLoad(1)", "lblOutdoorLoadUnit(1)"},
      {"lblOutdoorLoadRatio", "lblOutdoorLoadRatioUnit"},
      {"lblRealAirVolume", "Label6(10)"},
  };
  int row = y + kHeading + 6;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    b.Label(captions[r][0], b.R(x + 10, row, 140, pitch - 1));
    b.Label(captions[r][1], b.R(x + 152, row, 60, pitch - 1), Look::Unit);
    for (int c = 0; c < 3; ++c) {
      const ResultRow* result = FindSelectionResultRow(rows[r].cells[static_cast<std::size_t>(c)]);
      if (result) b.Result(result->control, b.R(colX[c] + 24, row, colW - 48, pitch - 2));
    }
    row += pitch;
  }

  // The exhaust air's results and captions exist but are not shown.
  const char* exhaust[5] = {"Label14(4)", "Label15(4)", "Label16(4)", "Label17(4)", "Label22(3)"};
  for (const char* name : exhaust) b.Result(name, b.R(x + 10, y, 60, pitch));
  for (const ResultLabel& r : b.c_.results)
    if (r.row->name.starts_with("exhaust.")) r.label->hide();
}

void AfterHeater(Builder& b) {
  const int x = kRight, y = 540;
  b.Panel(x, y, kPanelW, 4 * kRow + 12, false);
  int row = y + 6;
  b.c_.afterHeater = b.Options("AfterHeater");
  b.FieldRow(x, row, "Label13(19)", SelField::AfterHeaterPower, "Label13(20)");
  b.Place(b.c_.afterHeater, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "Label13(15)", SelField::AfterHeaterTemp, "Label13(16)");
  b.Place(b.c_.afterHeater, 1, x, row, kCaptionW - 10);
  row += kRow;
  b.ResultLine(x, row, "Label6(20)", "Label16(6)", "Label6(21)");
  row += kRow;
  b.ResultLine(x, row, "Label13(24)", "Label17(10)", "Label10(11)");
}

void Notes(Builder& b) {
  const int x = kRight + kPanelW + 8, y = 540, w = kRightW - kPanelW - 8;
  b.Label("lblNote(0)", b.R(x + 4, y + 4, w - 8, 40), Look::Note);
  b.Label("lblNote(1)", b.R(x + 4, y + 48, w - 8, 54), Look::Note);
}

void Buttons(Builder& b) {
  // Along the bottom in the order 3, 2, 0, 1.
  const int order[4] = {3, 2, 0, 1};
  const int w = 230, h = 30, gap = 12, y = 654;
  const int x0 = kLeft + (1005 - (4 * w + 3 * gap)) / 2;
  for (int k = 0; k < 4; ++k) {
    const int index = order[k];
    auto* button = new ctlGraphicButton(b.form_);
    const QString name = QString("ctlGraphicButton1(%1)").arg(index);
    button->setObjectName(name);
    ApplyButtonPictures(*button, QSize(b.S(w), b.S(h)));
    button->move(b.S(x0 + k * (w + gap)), b.S(y));
    button->setPCaption(ShownCaption(*SelectionDesignCaption(name.toStdString())));
    button->setAccessibleName(button->pCaption());
    b.c_.buttons[static_cast<std::size_t>(index)] = button;
  }
}

}  // namespace

QString ShownCaption(std::string_view caption) {
  QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
  text.replace("&&", "&");
  return text;
}

SelectionControls BuildSelectionControls(FormBackground* form) {
  Builder b(form);
  b.Label("lblTitle", b.R(kLeft + 2, 6, 300, 30), Look::Title);
  InletHeaterAndPowerSupply(b);
  RoomConditions(b);
  OutdoorAir(b);
  RoomAir(b);
  ModelList(b);
  Diagram(b);
  Comparison(b);
  AfterHeater(b);
  Notes(b);
  Buttons(b);
  return b.Finish();
}

}  // namespace vs
