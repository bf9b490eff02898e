// Pieces both main screens' layouts make the same way: how a label looks,
// a number field with its spin beside it, and the row of four picture
// buttons along the bottom. Positions are in pixels of the form's screen.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string_view>

class QWidget;

namespace vs {

class ctlGraphicButton;
class ctlGraphicSpin;
class FormBackground;
class NumericField;

// How a label looks.
enum class LabelLook { Caption, Heading, ColumnHead, Unit, Result, Note, Title };

// Gives `label` the look's font (from `form`), colour and alignment; a
// result keeps `resultMargin` pixels free at its right.
void StyleLabel(QLabel& label, const QWidget& form, LabelLook look, int resultMargin);

struct FieldWithSpin {
  NumericField* text = nullptr;
  ctlGraphicSpin* spin = nullptr;  // null when the field has none
};

// The text box `textName` at `box`, in an input well of the form; with a `spinName`, its spin of `spinSize`
// just right of it, centred on its height. The spin steps by the mouse and
// the arrow keys once clicked; Tab and Enter go from field to field.
FieldWithSpin MakeFieldWithSpin(FormBackground* form, std::string_view textName, std::string_view spinName, QRect box,
                                QSize spinSize, int spinGap);

// The four picture buttons `ctlGraphicButton1(i)` along the bottom, placed
// left to right in `order`, each `size` with `gap` between, the row centred
// on `centre` at height `top`; `caption` gives each button's caption from its
// name.
std::array<ctlGraphicButton*, 4> PlaceButtonRow(QWidget* form, const std::array<int, 4>& order, QSize size,
                                                int gap, int centre, int top,
                                                const std::function<QString(const QString& name)>& caption);

}  // namespace vs
