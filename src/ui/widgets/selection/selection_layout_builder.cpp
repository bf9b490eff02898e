// The layout helper of the selection screen (see selection_layout_builder.h).
#include "ui/widgets/selection/selection_layout_builder.h"

#include "controls/graphic_spin.h"
#include "controls/picture_style.h"
#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_result_rows.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/form_parts.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/common/option_circles.h"

namespace vs {

using namespace layout;

// The scale is the form's logical dpi over 96. At 144 dpi it is 1.5, so S(19) = int(28.5 + 0.5) =
// 29.
SelectionLayoutBuilder::SelectionLayoutBuilder(FormBackground* form)
    : form_(form), scale_(form->logicalDpiX() / 96.0) {
  c_.form = form;
}

QLabel* SelectionLayoutBuilder::Label(std::string_view name, QRect r, Look look) {
  auto* label = new QLabel(form_);
  // The explicit length is needed because a string_view need not end in a null character.
  label->setObjectName(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  label->setGeometry(r);
  StyleLabel(*label, *form_, look, S(3));
  // Only names that SelectionDesignCaption accepts are added to the captions the binder fills.
  if (SelectionDesignCaption(name)) c_.captions.push_back({name, label});
  return label;
}

void SelectionLayoutBuilder::Panel(int x, int y, int w, int h, bool heading) {
  // The heading band is kHeading scaled, or 0 for a panel without a heading.
  form_->AddPanel({R(x, y, w, h), heading ? S(kHeading) : 0});
}

void SelectionLayoutBuilder::Heading(std::string_view name, int x, int y, int w) {
  Label(name, R(x + 8, y, w, kHeading), Look::Heading);
}

void SelectionLayoutBuilder::FieldRow(int x, int y, std::string_view caption, SelField field, std::string_view unit) {
  // An empty caption or unit makes no label, but the field is always made.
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
  const FieldWithSpin made = MakeFieldWithSpin(form_, def.textName, def.spinName, R(x, y, kFieldW, kFieldH),
                                               QSize(S(kSpinSize.width()), S(kSpinSize.height())), S(1));
  f.text = made.text;
  f.spin = made.spin;
  // Fields wait here until Finish puts them in table order.
  pending_.push_back(f);
}

void SelectionLayoutBuilder::Result(std::string_view control, QRect r) {
  const ResultRow* row = nullptr;
  // The loop does not stop at a match, so the last row whose control matches is used. With no
  // match, no label is made at all.
  for (const vs::ResultRow& candidate : SelectionResultRows())
    if (candidate.control == control) row = &candidate;
  if (!row) return;
  QLabel* label = Label(control, r, Look::Result);
  form_->AddWell(label, FormBackground::Well::Result);
  c_.results.push_back({row, label});
}

OptionCircles* SelectionLayoutBuilder::Options(const QString& part) { return new OptionCircles(part, form_); }

void SelectionLayoutBuilder::Place(OptionCircles* group, int index, int x, int y, int labelWidth) {
  // The circle's centre lies 16 design px right of x and half a field height below the row top. At
  // scale 1, y 100 gives 100 + 19 / 2 = 109.
  group->Place(index, QPoint(S(x + 16), S(y) + S(kFieldH) / 2), S(kCircle), S(labelWidth));
}

SelectionControls SelectionLayoutBuilder::Finish() {
  // The fields in the field table's order, which is also the tab order.
  for (const FieldDef& def : SelectionFieldTable())
    for (const FieldControls& f : pending_)
      if (static_cast<int>(f.field) == def.index) c_.fields.push_back(f);
  // Each field's box is placed after the previous one in the tab chain.
  for (std::size_t i = 1; i < c_.fields.size(); ++i) QWidget::setTabOrder(c_.fields[i - 1].text, c_.fields[i].text);
  // The caller gets a copy, and the builder keeps its own.
  return c_;
}

}  // namespace vs
