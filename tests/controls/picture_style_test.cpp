#include "controls/picture_style.h"

#include <gtest/gtest.h>

#include "controls/control_fixtures.h"
#include "controls/graphic_button.h"
#include "controls/graphic_spin.h"

namespace vs {
namespace {

class PictureStyleTest : public test::WidgetTest {};

int Lightness(const QPixmap& picture, QPointF at) {
  const QImage image = picture.toImage();
  return image.pixelColor((at * picture.devicePixelRatio()).toPoint()).lightness();
}

// At a fractional ratio the device pixels cannot match exactly; the size the
// controls take (rounded to whole pixels) must still be the one asked for.
TEST_F(PictureStyleTest, PicturesKeepTheirSizeAtEveryPixelRatio) {
  for (const qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(dpr);
    const ButtonPictures button = MakeButtonPictures({80, 24}, dpr);
    const SpinPictures spin = MakeSpinPictures(kSpinSize, dpr);
    const DropDownPictures dropDown = MakeDropDownPictures({17, 21}, dpr);
    for (const QPixmap* p : {&button.normal, &button.focused, &button.pressed}) {
      EXPECT_EQ(p->deviceIndependentSize().toSize(), QSize(80, 24));
      EXPECT_EQ(p->devicePixelRatio(), dpr);
    }
    for (const QPixmap* p : {&spin.normal, &spin.upPressed, &spin.downPressed}) {
      EXPECT_EQ(p->deviceIndependentSize().toSize(), QSize(17, 22));
    }
    for (const QPixmap* p : {&dropDown.normal, &dropDown.pressed}) {
      EXPECT_EQ(p->deviceIndependentSize().toSize(), QSize(17, 21));
    }
  }
}

TEST_F(PictureStyleTest, PressedIsDarkerAndFocusedShowsARing) {
  const ButtonPictures button = MakeButtonPictures({80, 24}, 2);
  const QPointF middle(40, 12);
  EXPECT_LT(Lightness(button.pressed, middle), Lightness(button.normal, middle));
  EXPECT_EQ(Lightness(button.focused, middle), Lightness(button.normal, middle));
  // The ring runs just inside the border (at 1.5 px, here 3 device pixels).
  EXPECT_NE(button.focused.toImage().pixelColor(3, 24), button.normal.toImage().pixelColor(3, 24));

  // Only the pressed half of the spinner darkens.
  const SpinPictures spin = MakeSpinPictures(kSpinSize, 1);
  const QPointF upper(3, 3), lower(3, 19);
  EXPECT_LT(Lightness(spin.upPressed, upper), Lightness(spin.normal, upper));
  EXPECT_EQ(Lightness(spin.upPressed, lower), Lightness(spin.normal, lower));
  EXPECT_LT(Lightness(spin.downPressed, lower), Lightness(spin.normal, lower));
  EXPECT_EQ(Lightness(spin.downPressed, upper), Lightness(spin.normal, upper));
}

TEST_F(PictureStyleTest, ControlsTakeTheAppliedPictures) {
  ctlGraphicButton button;
  ApplyButtonPictures(button, {90, 26});
  EXPECT_EQ(button.size(), QSize(90, 26));
  EXPECT_FALSE(button.pFocusedPic().isNull());
  EXPECT_FALSE(button.pPressedPic().isNull());
  ctlGraphicSpin spin;  // a new spinner has the drawn pictures already
  EXPECT_EQ(spin.size(), kSpinSize);
  EXPECT_FALSE(spin.pDownPressedPic().isNull());
}

}  // namespace
}  // namespace vs
