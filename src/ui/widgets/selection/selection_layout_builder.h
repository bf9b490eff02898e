// The helper that places the selection screen's controls: rows of caption,
// text box with spin, unit or result, panels and option circles, at pixel
// positions of a 96 dpi design scaled to the form's screen. It collects the
// controls it makes into SelectionControls.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>
#include <vector>

#include "ui/widgets/common/form_parts.h"
#include "ui/widgets/selection/selection_controls.h"

namespace vs {

class FormBackground;

namespace layout {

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

using Look = LabelLook;

}  // namespace layout

class SelectionLayoutBuilder {
 public:
  explicit SelectionLayoutBuilder(FormBackground* form);

  // A design length in pixels of the form's screen.
  int S(int v) const { return static_cast<int>(v * scale_ + 0.5); }
  QRect R(int x, int y, int w, int h) const { return QRect(S(x), S(y), S(w), S(h)); }

  // A label named `name`; one with a design caption joins the captions the
  // binder fills.
  QLabel* Label(std::string_view name, QRect r, layout::Look look = layout::Look::Caption);
  void Panel(int x, int y, int w, int h, bool heading = true);
  void Heading(std::string_view name, int x, int y, int w = 300);
  // A row of a panel at (x, y): caption, text box with spin, unit.
  void FieldRow(int x, int y, std::string_view caption, SelField field, std::string_view unit);
  // A row whose value is a result: caption, result, unit.
  void ResultLine(int x, int y, std::string_view caption, std::string_view control, std::string_view unit);
  void AddField(SelField field, int x, int y);
  // The label of the result row shown by `control`.
  void Result(std::string_view control, QRect r);
  OptionCircles* Options(const QString& part);
  // Option `index` of `group` on the row at (x, y), its label `labelWidth`
  // wide over the caption.
  void Place(OptionCircles* group, int index, int x, int y, int labelWidth);

  FormBackground* Form() const { return form_; }
  SelectionControls& Controls() { return c_; }
  // The controls, with the fields in the field table's (tab) order.
  SelectionControls Finish();

 private:
  FormBackground* form_;
  double scale_;
  SelectionControls c_;
  std::vector<FieldControls> pending_;
};

}  // namespace vs
