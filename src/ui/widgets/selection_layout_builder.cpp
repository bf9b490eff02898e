// The layout helper of the selection screen (see selection_layout_builder.h).
#include "ui/widgets/selection_layout_builder.h"

#include "controls/graphic_spin.h"
#include "controls/picture_style.h"
#include "ui/selection_captions.h"
#include "ui/selection_result_rows.h"
#include "ui/widgets/form_background.h"
#include "ui/widgets/numeric_field.h"
#include "ui/widgets/option_circles.h"

namespace vs {

using namespace layout;

SelectionLayoutBuilder::SelectionLayoutBuilder(FormBackground* form)
    : form_(form), scale_(form->logicalDpiX() / 96.0) {
  // The form is recorded in the controls that Finish returns.
  c_.form = form;
}

QLabel* SelectionLayoutBuilder::Label(std::string_view name, QRect r, Look look) {
  auto* label = new QLabel(form_);
  label->setObjectName(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  label->setGeometry(r);
  QFont f = form_->font();
  // Each look sets the font, colour or text behaviour; the font is applied after the switch.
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
  // Result and Note keep the alignment set in the switch; every other look is forced left and
  // vertically centred, so callers wanting centred text, such as the column heads, set it on the
  // returned label.
  if (look != Look::Result && look != Look::Note) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Only names that have a design caption are collected into the captions list, each paired with
  // its label.
  if (SelectionDesignCaption(name)) c_.captions.push_back({name, label});
  return label;
}

void SelectionLayoutBuilder::Panel(int x, int y, int w, int h, bool heading) {
  // A panel without a heading gets a band height of 0.
  form_->AddPanel({R(x, y, w, h), heading ? S(kHeading) : 0});
}

void SelectionLayoutBuilder::Heading(std::string_view name, int x, int y, int w) {
  Label(name, R(x + 8, y, w, kHeading), Look::Heading);
}

void SelectionLayoutBuilder::FieldRow(int x, int y, std::string_view caption, SelField field, std::string_view unit) {
  // An empty caption or unit skips only that label; the field itself is still built, as for the
  // hidden extract pressure.
  if (!caption.empty()) Label(caption, R(x + kCaptionX, y, kCaptionW, kFieldH));
  AddField(field, x + kFieldX, y);
  if (!unit.empty()) Label(unit, R(x + kUnitX, y, kUnitW, kFieldH), Look::Unit);
}

void SelectionLayoutBuilder::ResultLine(int x, int y, std::string_view caption, std::string_view control,
                                        std::string_view unit) {
  if (!caption.empty()) Label(caption, R(x + kCaptionX, y, kCaptionW, kFieldH));
  Result(control, R(x + kFieldX, y, kFieldW, kFieldH));
  if (!unit.empty()) Label(unit, R(x + kUnitX, y, kUnitW, kFieldH), Look::Unit);
}

void SelectionLayoutBuilder::AddField(SelField field, int x, int y) {
  const FieldDef& def = SelectionFieldDef(field);
  FieldControls f{field};
  f.text = new NumericField(form_);
  f.text->setObjectName(QString::fromUtf8(def.textName.data(), static_cast<int>(def.textName.size())));
  f.text->setGeometry(R(x, y, kFieldW, kFieldH));
  form_->AddWell(f.text, FormBackground::Well::Input);
  f.spin = new ctlGraphicSpin(form_);
  f.spin->setObjectName(QString::fromUtf8(def.spinName.data(), static_cast<int>(def.spinName.size())));
  ApplySpinPictures(*f.spin, QSize(S(kSpinSize.width()), S(kSpinSize.height())));
  // x already includes kFieldX, so the spin lands at the panel's x plus kSpinX: a panel at 10 puts
  // the field at 190 and the spin at 253, centred vertically on the field's height.
  f.spin->move(S(x + kSpinX - kFieldX), S(y) + (S(kFieldH) - f.spin->height()) / 2);
  // The spin steps by the mouse and the arrow keys once clicked; Tab and
  // Enter go from field to field in the table's order.
  f.spin->setFocusPolicy(Qt::ClickFocus);
  // Fields wait here until Finish sorts them into the table's order.
  pending_.push_back(f);
}

void SelectionLayoutBuilder::Result(std::string_view control, QRect r) {
  const ResultRow* row = nullptr;
  for (const vs::ResultRow& candidate : SelectionResultRows())
    if (candidate.control == control) row = &candidate;
  // A name with no result row creates no label at all and leaves nothing in the results.
  if (!row) return;
  QLabel* label = Label(control, r, Look::Result);
  form_->AddWell(label, FormBackground::Well::Result);
  c_.results.push_back({row, label});
}

OptionCircles* SelectionLayoutBuilder::Options(const QString& part) { return new OptionCircles(part, form_); }

void SelectionLayoutBuilder::Place(OptionCircles* group, int index, int x, int y, int labelWidth) {
  // The circle's centre sits 16 pixels right of x, at the middle of the field row's height.
  group->Place(index, QPoint(S(x + 16), S(y) + S(kFieldH) / 2), S(kCircle), S(labelWidth));
}

SelectionControls SelectionLayoutBuilder::Finish() {
  // The fields in the field table's order, which is also the tab order.
  for (const FieldDef& def : SelectionFieldTable())
    for (const FieldControls& f : pending_)
      if (static_cast<int>(f.field) == def.index) c_.fields.push_back(f);
  // Only the text boxes are chained, pair by pair; with zero or one field no order is set.
  for (std::size_t i = 1; i < c_.fields.size(); ++i) QWidget::setTabOrder(c_.fields[i - 1].text, c_.fields[i].text);
  return c_;
}

}  // namespace vs
