// The pictures of the picture controls, drawn in code: a flat, light
// grey-blue look with a one-pixel border. Every picture is made at the given
// device pixel ratio, so it stays sharp on high-density screens while its
// size in device-independent pixels is the one asked for.
#pragma once

#include <QPixmap>
#include <QSize>

namespace vs {

class ctlGraphicButton;
class ctlGraphicCombo;
class ctlGraphicSpin;

struct ButtonPictures {
  QPixmap normal, focused, pressed;
};
struct SpinPictures {
  QPixmap normal, upPressed, downPressed;
};
struct DropDownPictures {
  QPixmap normal, pressed;
};

// The spinner's usual size: a narrow up/down pair beside a text field.
inline constexpr QSize kSpinSize{17, 22};
// The drop-down button's usual width; its height follows the text field.
inline constexpr int kDropDownWidth = 17;

// A push button: at rest, with a focus ring, and darker while pressed.
ButtonPictures MakeButtonPictures(QSize size, qreal dpr);
// An up arrow over a down arrow; the pressed half darker.
SpinPictures MakeSpinPictures(QSize size, qreal dpr);
// A down arrow; darker while the list is open.
DropDownPictures MakeDropDownPictures(QSize size, qreal dpr);

// Give a control the drawn pictures of `size`, at the control's own pixel ratio.
void ApplyButtonPictures(ctlGraphicButton& button, QSize size);
void ApplySpinPictures(ctlGraphicSpin& spin, QSize size = kSpinSize);
void ApplyDropDownPictures(ctlGraphicCombo& combo, QSize size);

}  // namespace vs
