#include "reports/pdf_pages.h"

#include <algorithm>

namespace vs {

std::vector<PdfPage> SplitIntoPages(const std::vector<double>& bottoms,
                                    const std::vector<std::pair<double, double>>& pictures, double pageHeight) {
  std::vector<PdfPage> pages;
  if (bottoms.empty() || pageHeight <= 0) return pages;
  const double end = *std::max_element(bottoms.begin(), bottoms.end());
  double top = 0;
  while (top < end) {
    const double limit = top + pageHeight;
    if (limit >= end) {
      pages.push_back({top, end});
      break;
    }
    // The last row edge on the page...
    double cut = top;
    for (double b : bottoms)
      if (b > top && b <= limit) cut = std::max(cut, b);
    // ... moved up above a picture it would cut, when the picture starts on
    // this page below its top (a picture taller than a page is cut).
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& [from, to] : pictures) {
        if (from > top && from < cut && to > cut) {
          double above = top;
          for (double b : bottoms)
            if (b > top && b <= from) above = std::max(above, b);
          if (above > top) {
            cut = above;
            moved = true;
          }
        }
      }
    }
    if (cut <= top) cut = limit;  // nothing to cut at: a full page
    pages.push_back({top, cut});
    top = cut;
  }
  return pages;
}

}  // namespace vs
