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
#include <algorithm>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/picture_style.h"
#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_result_rows.h"
#include "ui/widgets/selection/diagram_marker.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/selection/selection_controls.h"
#include "ui/widgets/selection/selection_layout_builder.h"
#include "ui/widgets/selection/unit_diagram.h"

namespace vs {
namespace {

using namespace layout;

void InletHeaterAndPowerSupply(SelectionLayoutBuilder& b) {
  const int x = kLeft, y = 42;
  b.Panel(x, y, kPanelW, 56);
  b.Heading("lblInletHeater", x, y, 160);
  b.Heading("Frequency(0)", x + 192, y, 140);
  const int row = y + kHeading + 8;
  b.Controls().inletHeater = b.Options("InletHeater");
  b.Label("lblInletHeaterOption(0)", b.R(x + kCaptionX, row, 70, kFieldH));
  b.Label("lblInletHeaterOption(1)", b.R(x + 104 + kCaptionX - 16, row, 80, kFieldH));
  b.Place(b.Controls().inletHeater, 0, x, row, 74);
  b.Place(b.Controls().inletHeater, 1, x + 88, row, 84);

  auto* combo = new ctlGraphicCombo(b.Form());
  combo->setObjectName("ctlFrequencyCbo");
  // The combo sets its own height: its text field's, the list below it
  // showing only while open.
  combo->move(b.S(x + 200), b.S(row - 1));
  combo->resize(b.S(138), combo->height());
  combo->setAccessibleName("Power Supply");
  b.Controls().frequency = combo;
  // The combo's entries carry their unit ("230V 50Hz"); the caption "Hz"
  // is kept for the report's power-supply line.
  b.Label("Label5(7)", b.R(x + 200, row, 30, kFieldH), Look::Unit)->hide();
}

void RoomConditions(SelectionLayoutBuilder& b) {
  const int x = kLeft, y = 104;
  b.Panel(x, y, kPanelW, kHeading + 6 + 3 * kRow + 2);
  b.Heading("lblRoomConditions", x, y);
  int row = y + kHeading + 6;
  b.Controls().roomConditions = b.Options("RoomConditions");
  b.FieldRow(x, row, "lblAirflowPerPerson", SelField::AirflowPerPerson, "Label5(2)");
  b.Place(b.Controls().roomConditions, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "lblPersons", SelField::Persons, "");
  row += kRow;
  b.FieldRow(x, row, "Label30(2)", SelField::TotalAir, "Label5(6)");
  b.Place(b.Controls().roomConditions, 1, x, row, kCaptionW - 10);
}

void OutdoorAir(SelectionLayoutBuilder& b) {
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
  b.Form()->findChild<QLabel*>("Label13(4)")->hide();
  row += kRow + 6;

  // The pre-heater: power given, or outlet temperature given.
  b.Controls().preHeater = b.Options("PreHeater");
  b.FieldRow(x, row, "Label13(17)", SelField::PreHeaterPower, "Label13(18)");
  b.Place(b.Controls().preHeater, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "lblPreHeaterDryBulb", SelField::PreHeaterTemp, "Label13(14)");
  b.Place(b.Controls().preHeater, 1, x, row, kCaptionW - 10);
  row += kRow;
  b.ResultLine(x, row, "lblPreHeaterHumidity", "Label16(5)", "lblPreHeaterHumidityUnit");
  row += kRow;
  b.ResultLine(x, row, "lblPreHeaterEnthalpy", "Label17(9)", "Label10(10)");
}

void RoomAir(SelectionLayoutBuilder& b) {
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

// Shortens the list to the whole rows of its font that its design height
// holds, so that the last row shown is never cut through.
void FitToWholeRows(QListWidget* list) {
  list->addItem(QStringLiteral("Xg"));
  const int row = list->sizeHintForRow(0);
  delete list->takeItem(0);
  if (row <= 0) return;
  const int frame = 2 * list->frameWidth();
  const int rows = std::max(1, (list->height() - frame) / row);
  list->resize(list->width(), rows * row + frame);
}

void ModelList(SelectionLayoutBuilder& b) {
  const int x = kRight, y = 42, w = 300;
  b.Panel(x, y, w, 244);
  b.Heading("lblModelList", x, y, w - 16);
  auto* list = new QListWidget(b.Form());
  list->setObjectName("List1");
  list->setGeometry(b.R(x + 8, y + kHeading + 6, w - 16, 92));
  FitToWholeRows(list);
  b.Controls().list1 = list;
  // The model list comes ordered from the selection computation; the
  // design's sorting helper list stays empty and hidden.
  auto* sorted = new QListWidget(b.Form());
  sorted->setObjectName("List2");
  sorted->setSortingEnabled(true);
  sorted->hide();
  b.Controls().list2 = sorted;

  // The fan-speed classes, two by two.
  const char* captions[4] = {"Label1(4)", "Label1(1)", "Label1(2)", "Label1(3)"};
  for (int i = 0; i < 4; ++i) {
    const int cx = x + 10 + (i % 2) * 140, cy = y + kHeading + 104 + (i / 2) * 21;
    auto* box = new QCheckBox(b.Form());
    box->setObjectName(QString("Check1(%1)").arg(i));
    box->setGeometry(b.R(cx, cy, 18, kFieldH));
    QLabel* caption = b.Label(captions[i], b.R(cx + 20, cy, 110, kFieldH));
    caption->setBuddy(box);
    b.Controls().fanSpeeds[static_cast<std::size_t>(i)] = box;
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

void Diagram(SelectionLayoutBuilder& b) {
  const int x = kRight + 308, y = 42, w = kRightW - 308, h = 244;
  b.Panel(x, y, w, h, false);
  const QRect area = b.R(x + 6, y + 26, w - 12, h - 52);
  for (int i = 0; i < 2; ++i) {
    auto* d = new UnitDiagram(i == 0, b.Form());
    d->setObjectName(QString("AerivoImage(%1)").arg(i));
    d->setGeometry(area);
    b.Controls().diagrams[static_cast<std::size_t>(i)] = d;
  }
  const int marker = b.S(17);
  for (int i = 0; i < 7; ++i) {
    auto* m = new DiagramMarker(UnitDiagram::MarkerNumber(i), b.Form());
    m->setObjectName(QString("NoImage(%1)").arg(i));
    const QPointF c = UnitDiagram::MarkerCentre(QRectF(area), i);
    m->setGeometry(static_cast<int>(c.x()) - marker / 2, static_cast<int>(c.y()) - marker / 2, marker, marker);
    b.Controls().markers[static_cast<std::size_t>(i)] = m;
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

void Comparison(SelectionLayoutBuilder& b) {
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
  for (const ResultLabel& r : b.Controls().results)
    if (r.row->name.starts_with("exhaust.")) r.label->hide();
}

void AfterHeater(SelectionLayoutBuilder& b) {
  const int x = kRight, y = 540;
  b.Panel(x, y, kPanelW, 4 * kRow + 12, false);
  int row = y + 6;
  b.Controls().afterHeater = b.Options("AfterHeater");
  b.FieldRow(x, row, "Label13(19)", SelField::AfterHeaterPower, "Label13(20)");
  b.Place(b.Controls().afterHeater, 0, x, row, kCaptionW - 10);
  row += kRow;
  b.FieldRow(x, row, "Label13(15)", SelField::AfterHeaterTemp, "Label13(16)");
  b.Place(b.Controls().afterHeater, 1, x, row, kCaptionW - 10);
  row += kRow;
  b.ResultLine(x, row, "Label6(20)", "Label16(6)", "Label6(21)");
  row += kRow;
  b.ResultLine(x, row, "Label13(24)", "Label17(10)", "Label10(11)");
}

void Notes(SelectionLayoutBuilder& b) {
  const int x = kRight + kPanelW + 8, y = 540, w = kRightW - kPanelW - 8;
  b.Label("lblNote(0)", b.R(x + 4, y + 4, w - 8, 40), Look::Note);
  b.Label("lblNote(1)", b.R(x + 4, y + 48, w - 8, 54), Look::Note);
}

void Buttons(SelectionLayoutBuilder& b) {
  // Along the bottom in the order 3, 2, 0, 1.
  b.Controls().buttons = PlaceButtonRow(b.Form(), {3, 2, 0, 1}, QSize(b.S(230), b.S(30)), b.S(12),
                                        b.S(kLeft + 1005 / 2), b.S(654), [](const QString& name) {
                                          return ShownCaption(*SelectionDesignCaption(name.toStdString()));
                                        });
}

}  // namespace

SelectionControls BuildSelectionControls(FormBackground* form) {
  SelectionLayoutBuilder b(form);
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
