// The texts of a recorded chart as boxes, and what makes them hard to read:
// two that share an area, or one that leaves the picture. Kept apart from
// the placement code it checks.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/charts/recording_canvas.h"

namespace vs::test {

struct TextBox {
  std::string text;
  double left = 0, bottom = 0, right = 0, top = 0;
};

// Every text drawn, as its box in user units as the canvas measured it.
inline std::vector<TextBox> TextBoxes(const RecordingCanvas& c) {
  std::vector<TextBox> out;
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Text) {
      const double y2 = op.y1 - op.height;  // y grows upwards
      out.push_back({op.text, op.x1, std::min(op.y1, y2), op.x1 + op.width, std::max(op.y1, y2)});
    }
  return out;
}

// One line per fault: "A" overlaps "B", or "A" leaves the picture (the one
// the last scale set). Boxes that only meet at an edge are fine.
inline std::vector<std::string> Illegible(const RecordingCanvas& c) {
  TextBox picture;
  for (const DrawOp& op : c.ops)
    if (op.kind == DrawOp::Scale)
      picture = {"", std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
  // A millionth of the picture absorbs the rounding of measured sizes.
  const double ex = (picture.right - picture.left) * 1e-6;
  const double ey = (picture.top - picture.bottom) * 1e-6;
  const std::vector<TextBox> boxes = TextBoxes(c);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const TextBox& a = boxes[i];
    if (a.left < picture.left - ex || a.right > picture.right + ex || a.bottom < picture.bottom - ey ||
        a.top > picture.top + ey)
      faults.push_back('"' + a.text + "\" leaves the picture");
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const TextBox& b = boxes[j];
      if (a.left < b.right - ex && b.left < a.right - ex && a.bottom < b.top - ey && b.bottom < a.top - ey)
        faults.push_back('"' + a.text + "\" overlaps \"" + b.text + '"');
    }
  }
  return faults;
}

}  // namespace vs::test
