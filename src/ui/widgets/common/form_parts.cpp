/*
 * Builds the common pieces of a form: labels styled by their look from the form's font, a numeric
 * field with its input well and an optional spin beside it, and a centred row of four graphic
 * buttons. Each factory creates children of the given form and gives them object names.
 */
#include "ui/widgets/common/form_parts.h"

#include "controls/graphic_button.h"
#include "controls/graphic_spin.h"
#include "controls/picture_style.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/numeric_field.h"

namespace vs {
namespace {

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<int>(name.size())); }

}  // namespace

// Each look starts from the form's own font, so a factor such as 1.6 for titles always scales the
// form's size and is never applied twice.
void StyleLabel(QLabel& label, const QWidget& form, LabelLook look, int resultMargin) {
  QFont f = form.font();
  label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  switch (look) {
    case LabelLook::Title:
      f.setPointSizeF(f.pointSizeF() * 1.6);
      f.setBold(true);
      label.setStyleSheet("color: rgb(28, 52, 96);");
      break;
    case LabelLook::Heading:
      f.setBold(true);
      label.setStyleSheet("color: rgb(28, 52, 96);");
      break;
    case LabelLook::ColumnHead:
      // Regular weight: the longest head fills its column.
      label.setStyleSheet("color: rgb(28, 52, 96);");
      break;
    case LabelLook::Unit:
      label.setStyleSheet("color: rgb(70, 80, 96);");
      break;
    case LabelLook::Result:
      label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label.setContentsMargins(0, 0, resultMargin, 0);
      label.setTextInteractionFlags(Qt::TextSelectableByMouse);
      break;
    case LabelLook::Note:
      f.setPointSizeF(f.pointSizeF() * 0.9);
      label.setWordWrap(true);
      label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label.setStyleSheet("color: rgb(70, 80, 96);");
      break;
    case LabelLook::Caption:
      break;
  }
  label.setFont(f);
}

FieldWithSpin MakeFieldWithSpin(FormBackground* form, std::string_view textName, std::string_view spinName, QRect box,
                                QSize spinSize, int spinGap) {
  FieldWithSpin made;
  made.text = new NumericField(form);
  made.text->setObjectName(Name(textName));
  made.text->setGeometry(box);
  form->AddWell(made.text, FormBackground::Well::Input);
  // With no spin name the field is returned alone, and made.spin stays as FieldWithSpin starts it.
  if (spinName.empty()) return made;
  made.spin = new ctlGraphicSpin(form);
  made.spin->setObjectName(Name(spinName));
  ApplySpinPictures(*made.spin, spinSize);
  // QRect::right() is left plus width minus one, so the spin starts spinGap pixels past the field;
  // vertically centred, a 20-high spin beside a field at top 10 and 24 high sits at 12.
  made.spin->move(box.right() + 1 + spinGap, box.top() + (box.height() - made.spin->height()) / 2);
  made.spin->setFocusPolicy(Qt::ClickFocus);
  return made;
}

std::array<ctlGraphicButton*, 4> PlaceButtonRow(QWidget* form, const std::array<int, 4>& order, QSize size,
                                                int gap, int centre, int top,
                                                const std::function<QString(const QString& name)>& caption) {
  std::array<ctlGraphicButton*, 4> buttons{};
  // For four buttons 80 wide with a gap of 10, the row spans 350, so left is centre minus 175.
  const int left = centre - (4 * size.width() + 3 * gap) / 2;
  for (std::size_t k = 0; k < order.size(); ++k) {
    auto* button = new ctlGraphicButton(form);
    const QString name = QString("ctlGraphicButton1(%1)").arg(order[k]);
    button->setObjectName(name);
    ApplyButtonPictures(*button, size);
    button->move(left + static_cast<int>(k) * (size.width() + gap), top);
    button->setPCaption(caption(name));
    // Buttons are placed left to right in the sequence of order but stored by their own index, so
    // buttons[i] is ctlGraphicButton1(i) wherever it stands.
    buttons[static_cast<std::size_t>(order[k])] = button;
  }
  return buttons;
}

}  // namespace vs
