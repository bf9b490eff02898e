// The form's background is painted from a kept picture of its surface: a
// panel added or a new size must show, as a background painted afresh does.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/qt_app.h"

namespace vs::test {
namespace {

QImage Picture(QWidget& w) {
  QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  w.render(&image);
  return image;
}

// A background built as `kept` ends up, painted afresh.
struct Fresh {
  FormBackground form;
  Fresh(QSize size, int panels, bool well) {
    form.resize(size);
    form.AddPanel({QRect(10, 10, 120, 80), 20});
    if (panels > 1) form.AddPanel({QRect(150, 10, 120, 80), 0});
    if (well) {
      auto* field = new QLabel(&form);
      field->setGeometry(40, 120, 60, 20);
      form.AddWell(field, FormBackground::Well::Input);
    }
  }
  QImage Painted() { return Picture(form); }
};

TEST(FormBackground, KeptSurfaceFollowsPanelsSizeAndWells) {
  QtApp();
  FormBackground kept;
  kept.resize(300, 200);
  kept.AddPanel({QRect(10, 10, 120, 80), 20});
  auto* field = new QLabel(&kept);
  field->setGeometry(40, 120, 60, 20);
  kept.AddWell(field, FormBackground::Well::Input);
  EXPECT_EQ(Picture(kept), Fresh({300, 200}, 1, true).Painted());

  kept.AddPanel({QRect(150, 10, 120, 80), 0});
  EXPECT_EQ(Picture(kept), Fresh({300, 200}, 2, true).Painted());

  kept.resize(320, 220);
  field->hide();
  EXPECT_EQ(Picture(kept), Fresh({320, 220}, 2, false).Painted());
}

}  // namespace
}  // namespace vs::test
