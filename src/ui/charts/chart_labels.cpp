// Keeping a chart's texts apart (see chart_labels.h).
#include "ui/charts/chart_labels.h"

#include <algorithm>

namespace vs {
namespace {

// Measured widths and heights carry rounding of the font metrics; boxes
// that meet within this share of a text's height still count as touching.
constexpr double kSlack = 1e-6;

}  // namespace

LabelBox LabelBox::OfText(const ChartCanvas& canvas, double x, double y, std::string_view text) {
  return Between(x, y, x + canvas.TextWidth(text), y - canvas.TextHeight(text));
}

LabelBox LabelBox::Between(double x1, double y1, double x2, double y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool LabelBox::Overlaps(const LabelBox& o) const {
  const double dx = std::max(Width(), o.Width()) * kSlack;
  const double dy = std::max(Height(), o.Height()) * kSlack;
  return left < o.right - dx && o.left < right - dx && bottom < o.top - dy && o.bottom < top - dy;
}

bool LabelBox::Inside(const LabelBox& outer) const {
  const double dx = Width() * kSlack;
  const double dy = Height() * kSlack;
  return left >= outer.left - dx && right <= outer.right + dx && bottom >= outer.bottom - dy &&
         top <= outer.top + dy;
}

bool LabelBoard::Free(const LabelBox& box) const {
  if (!box.Inside(picture_)) return false;
  return std::none_of(taken_.begin(), taken_.end(), [&](const LabelBox& t) { return t.Overlaps(box); });
}

std::optional<TextCorner> LabelBoard::Place(const ChartCanvas& canvas, std::string_view text,
                                            const std::vector<TextCorner>& corners) {
  for (const TextCorner& corner : corners) {
    const LabelBox box = LabelBox::OfText(canvas, corner.x, corner.y, text);
    if (!Free(box)) continue;
    Take(box);
    return corner;
  }
  return std::nullopt;
}

}  // namespace vs
