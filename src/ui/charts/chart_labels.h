// Keeping a chart's texts apart: every text is measured on the canvas as a
// box in user units, and a text goes only where its box stays inside the
// picture and overlaps no box taken before it. The paint routines try the
// places they prefer in turn and leave out what fits nowhere (an axis
// number, a curve's percentage), so nothing drawn runs together or is cut.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/charts/chart_canvas.h"

namespace vs {

// A rectangle in user units with left < right and bottom < top.
struct LabelBox {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  // The box of `text` drawn with its upper-left corner at (x, y) on a canvas
  // whose y grows upwards.
  static LabelBox OfText(const ChartCanvas& canvas, double x, double y, std::string_view text);
  // The rectangle between two opposite corners, in any order.
  static LabelBox Between(double x1, double y1, double x2, double y2);

  // True when the two share an area, not merely an edge.
  bool Overlaps(const LabelBox& other) const;
  bool Inside(const LabelBox& outer) const;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
};

// The upper-left corner of a text, in user units.
struct TextCorner {
  double x = 0;
  double y = 0;
};

class LabelBoard {
 public:
  // `picture` is the whole visible picture in user units.
  explicit LabelBoard(LabelBox picture) : picture_(picture) {}

  const LabelBox& Picture() const { return picture_; }
  // True when `box` lies inside the picture and overlaps no box taken.
  bool Free(const LabelBox& box) const;
  void Take(const LabelBox& box) { taken_.push_back(box); }
  // The first of `corners` at which `text` is free; its box is taken.
  std::optional<TextCorner> Place(const ChartCanvas& canvas, std::string_view text,
                                  const std::vector<TextCorner>& corners);

 private:
  LabelBox picture_;
  std::vector<LabelBox> taken_;
};

}  // namespace vs
